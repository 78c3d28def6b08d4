/*
 * Builds the access editor screen: seven strips of three exclusive options, one strip per
 * protected entry, two password fields, a help panel and two buttons. The constructor builds
 * everything, then starts a one-shot timer whose timeout runs remplir, which loads the levels and
 * passwords from the session's access record. Cancel restarts that timer, so the saved state is
 * reloaded over any edits. Save gathers each strip's checked option into a choice and hands it,
 * with the passwords, to editeuracces, which refuses, saves or reports a failed write. Unless a
 * password was refused, the screen then gives way to identification. An event filter on every
 * option and field swaps the help text on focus and makes Enter step from strip to strip, then
 * through the two fields to Save.
 */
#include "shell/ecrans/motpasse.h"

#include "core/etatsession.h"
#include "core/navigation.h"
#include "shell/accesmenus.h"
#include "shell/ecrans/accessibilite.h"
#include "shell/ecrans/champfiltre.h"
#include "shell/editeuracces.h"
#include "shell/ecrans/echelonner.h"
#include "shell/ecrans/entreebouton.h"
#include "shell/ecrans/masquemotdepasse.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

const QString arial = QStringLiteral("Arial");

// Entry names in strip order; each has a leading space that the strip label keeps and the
// accessible group name trims away.
const char *const nomsentrees[editeuracces::entrees] = {
    " Inscrire des utilisateurs", " Supprimer des inscriptions", " Modifier des inscriptions",
    " Afficher des inscriptions", " Modifier les paramètres",    " Modifier ou créer une leçon",
    " Imprimer des problèmes",
};
// The strip of " Afficher des inscriptions", and the other entry of its level.
constexpr int rangresultats = 3;
const char nomvueclasse[] = " Vue d'ensemble de la classe";
// Top of each strip in the units placer takes: strip r is placed at hautsbandes[r].
const double hautsbandes[editeuracces::entrees] = {840, 1260, 1780, 2210, 2730, 3150, 3570};
// Left edges of the Tous, Enseignant and Gestionnaire options, the same on every strip.
const double gauchesoptions[3] = {2640, 3600, 5160};

// The line break is passed in so the help follows the session's sautligne; pourlabel then shortens
// CR LF for the label.
QString aideoptions(const QString &saut)
{
    return QStringLiteral("Indiquer le groupe qui pourra utiliser chaque menu.") + saut + saut
           + QStringLiteral("Choisir «Tous» si vous désirez que tous puissent avoir accès à ce menu "
                            "(sans mot de passe).")
           + saut + saut
           + QStringLiteral("Choisir «Enseignant» si vous désirez que l'enseignant puisse utiliser ce "
                            "menu après avoir écrit son mot de passe.")
           + saut + saut
           + QStringLiteral("Choisir «Gestionnaire» si vous désirez que seulement le gestionnaire des "
                            "ordinateurs ait accès à ce menu après avoir écrit son mot de passe.");
}

QString aidemotsdepasse(const QString &saut)
{
    // The help opens with three breaks, so it starts lower in the panel than the options' help.
    return saut + saut + saut
           + QStringLiteral("Écrire le mot de passe de l'enseignant et du gestionnaire des ordinateurs "
                            "si c'est nécessaire.")
           + saut + saut + QStringLiteral("Chaque mot de passe peut compter jusqu'à douze caractères.")
           + saut + saut
           + QStringLiteral("Les caractères possibles sont les lettres non accentuées et les chiffres.");
}

// A label shows CR LF as two breaks; one is enough.
QString pourlabel(const QString &texte)
{
    // A copy is replaced, so the caller's text is left as it was.
    return QString(texte).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

motpasse::motpasse(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("motpasse"));
    // Enter presses the focused button here as in every window, whoever opens the
    // screen.
    installerEntreeBouton();
    echelonner(this);
    cochesAEchelle(this);
    fond(this, 0xC0C0C0);
    construire();
    navigation().titre(QStringLiteral("QUENDRAL -- Modifier le mot de passe"));
    // Fills the controls once the constructor has returned and events run; m_minuterie1 exists
    // here only because construire created it first.
    m_minuterie1->start();
}

void motpasse::construire()
{
    QWidget *page = pagecentree(this);

    auto *forme1 = new QLabel(page);
    forme1->setObjectName(QStringLiteral("Forme1"));
    fond(forme1, 0x800000);
    placer(forme1, 120, 480, 6735, 420);
    const std::pair<const char *, double> titres[2] = {{"Menus du gestionnaire", 202},
                                                       {"Accessibilité", 3480}};
    for (int k = 0; k < 2; ++k) {
        auto *t = new QLabel(QString::fromUtf8(titres[k].first), page);
        // Titles become Etiquette1_7 and Etiquette1_8, after the strip labels Etiquette1_0 to
        // Etiquette1_6.
        t->setObjectName(QStringLiteral("Etiquette1_%1").arg(7 + k));
        t->setFont(policeEcran(arial, 9.75, true));
        t->setAlignment(Qt::AlignCenter);
        encre(t, 0xE0E0E0);
        // Each title centred over its column: the entries, then the three options.
        placer(t, titres[k].second, 525, k == 0 ? 2490 : 3375, 330);
    }

    const QString legendes[3] = {QStringLiteral("Tous"), QStringLiteral("Enseignant"),
                                 QStringLiteral("Gestionnaire")};
    for (int r = 0; r < editeuracces::entrees; ++r) {
        auto *bande = new QWidget(page);
        bande->setObjectName(QStringLiteral("Image1_%1").arg(r));
        fond(bande, 0xA8A8A8);
        placer(bande, 120, hautsbandes[r], 6735, 435);
        // The strip is announced as a group, for example "Imprimer des problèmes : Tous /
        // Enseignant / Gestionnaire".
        nommerGroupe(bande, QString::fromUtf8(nomsentrees[r]).trimmed() + QStringLiteral(" : ") + legendes[0]
                                + QStringLiteral(" / ") + legendes[1] + QStringLiteral(" / ") + legendes[2]);
        auto *nom = new QLabel(QString::fromUtf8(nomsentrees[r]), bande);
        nom->setObjectName(QStringLiteral("Etiquette1_%1").arg(r));
        nom->setFont(policeEcran(arial, 9, true));
        nom->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        fond(nom, 0x800000);
        encre(nom, 0xC0C000);
        placer(nom, 45, 45, 2490, 315);
        if (r == rangresultats) {
            // The class overview shares this entry's level: its strip names both,
            // on two lines of a smaller font.
            nom->setText(nom->text() + QLatin1Char('\n') + QString::fromUtf8(nomvueclasse));
            nom->setFont(policeEcran(arial, 7.5, true));
            // Raised and made taller so that both lines fit inside the 435-high strip.
            placer(nom, 45, 15, 2490, 405);
        }
        // The three options of a strip share their parent, so they exclude each
        // other and the arrow keys move among them.
        for (int k = 0; k < 3; ++k) {
            auto *o = new QRadioButton(legendes[k], bande);
            // Option k of strip r is number 3 * r + k, so strip 2's Gestionnaire option is
            // Option1_8 and m_option1[8]; selectionnee, enregistrer and eventFilter all rely on
            // this numbering.
            o->setObjectName(QStringLiteral("Option1_%1").arg(3 * r + k));
            o->setFont(policeEcran(arial, 9, false));
            // Gestionnaire, the longest caption, gets the wider box.
            placer(o, gauchesoptions[k], 60, k == 2 ? 1500 : 1300, 315);
            // The filter shows the options' help on focus and turns Enter into a step to the next
            // strip.
            o->installEventFilter(this);
            m_option1[static_cast<size_t>(3 * r + k)] = o;
        }
    }

    const char *const etiquettes[2] = {"Mot de passe de l'enseignant :", "Mot de passe du gestionnaire :"};
    for (int k = 0; k < 2; ++k) {
        auto *e = new QLabel(QString::fromUtf8(etiquettes[k]), page);
        e->setObjectName(QStringLiteral("Etiquette3_%1").arg(k));
        e->setFont(policeEcran(arial, 9.75, true));
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        placer(e, 720, 4320 + 600 * k, 3240, 375);
        auto *t = new QLineEdit(page);
        t->setObjectName(QStringLiteral("Texte1_%1").arg(k));
        t->setFont(policeEcran(arial, 9.75, true));
        masquermotdepasse(t);
        // Capitals, digits, ":" and "\" only, twelve at most, however the text
        // arrives: the password prompt's rule through the shared filter, in place
        // of a validator of this screen's own.
        filtrer(t, accesmenus::reglemotdepasse());
        t->setAccessibleName(e->text());
        e->setBuddy(t);
        placer(t, 4080, 4320 + 600 * k, 2175, 375);
        // Through the filter, focus shows the passwords' help, and Enter moves on to the next
        // field or to Save.
        t->installEventFilter(this);
        m_texte1[static_cast<size_t>(k)] = t;
    }

    // The help panel stays empty until remplir or a focus change fills it.
    m_etiquette4 = new QLabel(page);
    m_etiquette4->setObjectName(QStringLiteral("Etiquette4"));
    m_etiquette4->setFont(policeEcran(arial, 9, false));
    m_etiquette4->setWordWrap(true);
    m_etiquette4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_etiquette4->setFrameShape(QFrame::Panel);
    m_etiquette4->setFrameShadow(QFrame::Sunken);
    m_etiquette4->setMargin(pixels(90));
    fond(m_etiquette4, 0xE0FFFF);
    placer(m_etiquette4, 6960, 480, 2535, 5775);

    const QString boutons[2] = {QStringLiteral("&Enregistrer ces données"),
                                QStringLiteral("&Annuler les modifications")};
    for (int k = 0; k < 2; ++k) {
        auto *b = new QPushButton(boutons[k], page);
        b->setObjectName(QStringLiteral("Commande1_%1").arg(k));
        b->setFont(policeEcran(arial, 9, true));
        // Neither button becomes the default just by taking the focus.
        b->setAutoDefault(false);
        placer(b, k == 0 ? 120 : 3960, 5880, 2895, 375);
        m_commande1[static_cast<size_t>(k)] = b;
    }
    connect(m_commande1[0], &QPushButton::clicked, this, &motpasse::enregistrer);
    // Cancel runs remplir again, so every option and password goes back to what the session holds.
    connect(m_commande1[1], &QPushButton::clicked, this, [this] { m_minuterie1->start(); });

    m_minuterie1 = new QTimer(this);
    m_minuterie1->setObjectName(QStringLiteral("Minuterie1"));
    // Fires once, about a millisecond after each start.
    m_minuterie1->setSingleShot(true);
    m_minuterie1->setInterval(1);
    connect(m_minuterie1, &QTimer::timeout, this, &motpasse::remplir);
}

void motpasse::remplir()
{
    const Acces &a = session().acces;
    m_commande1[0]->setDefault(false);
    // Strip r gets level choix[r]; a digit that is not 0, 1 or 2 gives -1.
    const editeuracces::Choix choix = editeuracces::choixactuels(a.niveauxmenus);
    for (int r = 0; r < editeuracces::entrees; ++r) {
        for (int k = 0; k < 3; ++k) {
            QRadioButton *o = m_option1[static_cast<size_t>(3 * r + k)];
            // A strip whose digit is no level shows no option selected.
            o->setAutoExclusive(false);
            o->setChecked(choix[static_cast<size_t>(r)] == k);
            o->setAutoExclusive(true);
        }
    }
    m_texte1[0]->setText(a.motpasseenseignant);
    m_texte1[1]->setText(a.motpassegestionnaire);
    // The help of the options, even while the window waits to be activated.
    m_etiquette4->setText(pourlabel(aideoptions(session().sautligne)));
    // Strip 0's selected option, or its Gestionnaire option if none is selected, takes the focus,
    // and the filter then shows the options' help.
    selectionnee(0)->setFocus();
}

QRadioButton *motpasse::selectionnee(int r) const
{
    for (int k = 0; k < 3; ++k)
        if (m_option1[static_cast<size_t>(3 * r + k)]->isChecked())
            return m_option1[static_cast<size_t>(3 * r + k)];
    // No option checked: the Gestionnaire option, index 3 * r + 2, stands in for the strip.
    return m_option1[static_cast<size_t>(3 * r + 2)];
}

void motpasse::enregistrer()
{
    editeuracces::Choix choix;
    for (int r = 0; r < editeuracces::entrees; ++r) {
        // -1 stays when nothing on the strip is checked; if several were checked, the last one
        // would win.
        choix[static_cast<size_t>(r)] = -1;
        for (int k = 0; k < 3; ++k)
            if (m_option1[static_cast<size_t>(3 * r + k)]->isChecked())
                choix[static_cast<size_t>(r)] = k;
    }
    const QString enseignant = m_texte1[0]->text();
    const QString gestionnaire = m_texte1[1]->text();
    // The refusal is computed here only to choose which field to focus; editeuracces::enregistrer
    // checks again and shows the message itself.
    const editeuracces::Refus refus = editeuracces::verifier(choix, enseignant, gestionnaire);
    // enregistrer always runs first. A false result with no refusal means the write failed, and
    // that case falls through to leaving the screen.
    if (!editeuracces::enregistrer(choix, enseignant, gestionnaire) && refus != editeuracces::Refus::Aucun) {
        // A refusal points at the missing password and saves nothing.
        m_texte1[refus == editeuracces::Refus::Enseignant ? 0 : 1]->setFocus();
        return;
    }
    // Saved, or the file could not be written (the teacher has been told, the
    // access levels in use are the former ones): back to the identification
    // screen, whose menus are all there again.
    navigation().ouvrir(ecran::identification);
    navigation().fermer(ecran::motsdepasse);
}

bool motpasse::eventFilter(QObject *objet, QEvent *evenement)
{
    const QString &saut = session().sautligne;
    if (evenement->type() == QEvent::FocusIn) {
        if (qobject_cast<QRadioButton *>(objet))
            m_etiquette4->setText(pourlabel(aideoptions(saut)));
        else if (qobject_cast<QLineEdit *>(objet))
            m_etiquette4->setText(pourlabel(aidemotsdepasse(saut)));
    } else if (evenement->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(evenement);
        // Return and Enter on any watched control are consumed here and never reach the control
        // itself.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (objet == m_texte1[0]) {
                m_texte1[1]->setFocus();
            } else if (objet == m_texte1[1]) {
                m_commande1[0]->setFocus();
            } else {
                // The option's strip is i / 3, so Option1_10 is on strip 3 and focus goes to strip
                // 4's selected option; from strip 6, the last one, it goes to the teacher's field.
                for (int i = 0; i < static_cast<int>(m_option1.size()); ++i) {
                    if (m_option1[static_cast<size_t>(i)] != objet)
                        continue;
                    const int r = i / 3;
                    if (r + 1 < editeuracces::entrees)
                        selectionnee(r + 1)->setFocus();
                    else
                        m_texte1[0]->setFocus();
                }
            }
            return true;
        }
    }
    return QWidget::eventFilter(objet, evenement);
}
