/*
 * Shows the settings form, loads it from the session's settings and writes the teacher's choices
 * back to them and to disk. The constructor builds every widget in construire, notes whether the
 * session's screen mode is -99 and then starts a one-shot timer whose timeout runs remplir to load
 * the current values. The Cancel button restarts that same timer, so editing is undone by
 * reloading. The Save button checks the folder and the activities, copies the choices into the
 * settings, writes two settings files and then opens the identification screen in place of this
 * one. An event filter makes Enter walk from one group of choices to the next.
 */
#include "management/ecrans/parametre.h"

#include "core/dossier.h"
#include "core/etatsession.h"
#include "core/menus.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "core/parametres.h"
#include "shell/ecrans/cochesactivites.h"
#include "management/ecrans/reglagelecture.h"
#include "management/parametrage.h"
#include "shell/ecrans/champfiltre.h"
#include "shell/ecrans/echelonner.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

const QString arial = QStringLiteral("Arial");

// A bold 9-point group box, already placed on its parent at the given position and size.
QGroupBox *cadre(QWidget *parent, const QString &nom, const QString &titre, double x, double y, double l, double h)
{
    auto *c = new QGroupBox(titre, parent);
    c->setObjectName(nom);
    c->setFont(policeEcran(arial, 9, true));
    placer(c, x, y, l, h);
    return c;
}

// A word-wrapped 9-point label used for the question text inside each frame.
QLabel *question(QWidget *parent, const QString &nom, const QString &texte, double x, double y, double l, double h)
{
    auto *e = new QLabel(texte, parent);
    e->setObjectName(nom);
    e->setWordWrap(true);
    e->setFont(policeEcran(arial, 9, false));
    placer(e, x, y, l, h);
    return e;
}

} // namespace

parametre::parametre(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("parametre"));
    setWindowTitle(QStringLiteral("paramètre"));
    echelonner(this);
    cochesAEchelle(this);
    fond(this, 0xE0FFFF);
    construire();
    // When the mode is -99 the screen disables most menus below, shows a different intro text and
    // always prepares the student folder on save.
    m_premiere = session().modeecran == -99;
    navigation().titre(QStringLiteral("QUENDRAL -- Modifier les paramètres"));
    declarermenus({{Menu::quitte, EtatMenu::actif}, {Menu::quitterlogiciel, EtatMenu::actif}});
    if (m_premiere)
        declarermenus({{Menu::redemarrer, EtatMenu::inactif},
                       {Menu::gestionnaire, EtatMenu::inactif},
                       {Menu::guide, EtatMenu::inactif},
                       {Menu::bilan, EtatMenu::inactif},
                       {Menu::couleur, EtatMenu::inactif},
                       {Menu::lecons, EtatMenu::inactif},
                       {Menu::aide, EtatMenu::inactif}});
    m_etiquette2->setText(m_premiere
                              ? QStringLiteral("Les options ci-dessous conviennent à la plupart des utilisateurs du logiciel.")
                              : QStringLiteral("Dans le guide, la section «modifier les paramètres» précise chacun des choix."));
    // Filling is left to the timer so that it runs from the event loop once construction is done;
    // Cancel reuses the same path.
    m_minuterie1->start();
}

void parametre::construire()
{
    QWidget *page = pagecentree(this);
    m_etiquette2 = question(page, QStringLiteral("Etiquette2"), QString(), 120, 60, 9360, 300);
    m_etiquette2->setFont(policeEcran(arial, 9.75, true));
    m_etiquette2->setAlignment(Qt::AlignCenter);

    auto *valeur = cadre(page, QStringLiteral("Cadre_6"), QStringLiteral("La valeur des activités"), 120, 420, 9360, 1380);
    question(valeur, QStringLiteral("Etiquette1_6"),
             QStringLiteral("La valeur relative des différentes activités sera la suivante :"), 120, 260, 9120, 260);
    // Each row adds up to 100, and row i labels radio button i, whose id i in group 0 becomes
    // r.ponderation; for example id 2 shows 70 %, 20 % and 10 %.
    const int poids[3][3] = {{80, 20, 0}, {75, 25, 0}, {70, 20, 10}};
    for (int i = 0; i < 3; ++i) {
        const QString texte = QStringLiteral("les problèmes écrits (%1 %) ------ l'agent Tazmir (%2 %) ------ "
                                             "les constructions géométriques (%3 %)")
                                  .arg(poids[i][0])
                                  .arg(poids[i][1])
                                  .arg(poids[i][2]);
        m_option1[static_cast<size_t>(i)] = new QRadioButton(texte, valeur);
        placer(m_option1[static_cast<size_t>(i)], 360, 560 + 260 * i, 8880, 260);
    }

    auto *choix = cadre(page, QStringLiteral("Cadre1"), QStringLiteral("Le choix des activités"), 120, 1860, 4560, 2280);
    question(choix, QStringLiteral("Etiquette3"),
             QStringLiteral("Par défaut, l'utilisateur devra réaliser les activités suivantes à chaque leçon."), 120, 260,
             4320, 520);
    const QString coches[4] = {QStringLiteral("Toutes les activités"), QStringLiteral("Problèmes écrits"),
                               QStringLiteral("Constructions géométriques"), QStringLiteral("Agent Tazmir")};
    // Shown in the order: all, written problems, Tazmir, constructions.
    const double hauts[4] = {860, 1180, 1780, 1480};
    // Box i is placed at hauts[i], so Tazmir (index 3, at 1480) sits above constructions (index 2,
    // at 1780). The "all" box is indented less, at 240 instead of 600.
    for (int i = 0; i < 4; ++i) {
        auto *c = new QCheckBox(coches[i], choix);
        c->setObjectName(QStringLiteral("Coche1_%1").arg(i));
        placer(c, i == 0 ? 240 : 600, hauts[i], 3600, 280);
        m_coche1[static_cast<size_t>(i)] = c;
    }
    // m_coches gets the "all" box and the three activity boxes; remplir sets all four through its
    // poser call.
    m_coches = new CochesActivites(m_coche1[0], {m_coche1[1], m_coche1[2], m_coche1[3]}, this);

    struct Question {
        const char *cadre;
        const char *titre;
        const char *etiquette;
        const char *texte;
        double x, y, l, h;
    };
    // One frame per yes/no question; the third spans the full width and puts its answers on the
    // same line as its text.
    const Question questions[3] = {
        {"Cadre_0", "La modification du choix des activités", "Etiquette1_0",
         "Dans le menu «Leçons», l'utilisateur pourra-t-il modifier le choix des activités?", 4800, 1860, 4680, 1100},
        {"Cadre_1", "Le menu «LEÇONS»", "Etiquette1_1", "Les leçons seront-elles accessibles à partir du menu?", 4800,
         3040, 4680, 1100},
        {"Cadre_3", "L'inscription immédiate", "Etiquette1_3",
         "L'utilisateur pourra-t-il créer son fichier en complétant la fiche d'inscription présentée au départ?", 120,
         4200, 9360, 900},
    };
    // Group 0 holds the three weight buttons with ids 0 to 2, the same as their index in the
    // weight table.
    m_groupes[0] = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i)
        m_groupes[0]->addButton(m_option1[static_cast<size_t>(i)], i);
    for (int q = 0; q < 3; ++q) {
        const Question &d = questions[q];
        auto *c = cadre(page, QString::fromLatin1(d.cadre), QString::fromUtf8(d.titre), d.x, d.y, d.l, d.h);
        const bool large = q == 2;
        question(c, QString::fromLatin1(d.etiquette), QString::fromUtf8(d.texte), 120, 260, large ? 6900 : 4440,
                 large ? 560 : 460);
        m_groupes[static_cast<size_t>(q + 1)] = new QButtonGroup(this);
        for (int k = 0; k < 2; ++k) {
            // The pairs land in m_option1 as q=0 at 4 and 5, q=1 at 6 and 7, q=2 at 8 and 9. "Oui"
            // always takes id 0 and "Non" id 1 in its group, which remplir and enregistrer rely
            // on.
            const int indice = 4 + 2 * q + k;
            auto *o = new QRadioButton(k == 0 ? QStringLiteral("Oui") : QStringLiteral("Non"), c);
            if (large)
                placer(o, 7320 + 1000 * k, 380, 900, 280);
            else
                placer(o, 840 + 1600 * k, 740, 1200, 280);
            m_option1[static_cast<size_t>(indice)] = o;
            m_groupes[static_cast<size_t>(q + 1)]->addButton(o, k);
        }
    }
    // option1(3) is not used: the weights are 0 to 2, the yes/no pairs 4 to 9.
    for (size_t i = 0; i < m_option1.size(); ++i) {
        // Slot 3 is never created, so it is skipped here.
        if (!m_option1[i])
            continue;
        m_option1[i]->setObjectName(QStringLiteral("option1_%1").arg(i));
        m_option1[i]->setFont(policeEcran(arial, 9, false));
        // Every radio button sends its key presses to eventFilter for the Enter navigation.
        m_option1[i]->installEventFilter(this);
    }
    for (QCheckBox *c : m_coche1)
        c->setFont(policeEcran(arial, 9, false));

    auto *fichiers = cadre(page, QStringLiteral("Cadre_5"), QStringLiteral("Le dossier des fichiers"), 120, 5160, 9360, 840);
    question(fichiers, QStringLiteral("Etiquette1_5"),
             QStringLiteral("Les fichiers des élèves sont sauvegardés dans le dossier suivant :"), 120, 250, 4700, 520);
    m_texte1 = new QLineEdit(fichiers);
    m_texte1->setObjectName(QStringLiteral("Texte1"));
    RegleSaisie regle = saisie::texteFichier(80);
#ifdef Q_OS_WIN
    // Folder names are typed in capitals where the file system ignores case.
    regle.convertir = [ansi = regle.convertir](QChar c, const QString &t, int p) { return ansi(c.toUpper(), t, p); };
#endif
    // The input rule from saisie::texteFichier, upper-cased on Windows, is applied to each
    // character typed in the folder field.
    filtrer(m_texte1, regle);
    m_texte1->setFont(policeEcran(arial, 9, true));
    placer(m_texte1, 4920, 320, 4320, 360);
    m_texte1->installEventFilter(this);

    const QString legendes[2] = {QStringLiteral("&Enregistrer ces paramètres"), QStringLiteral("&Annuler les modifications")};
    for (int i = 0; i < 2; ++i) {
        auto *b = new QPushButton(legendes[i], page);
        b->setObjectName(QStringLiteral("Commande1_%1").arg(i));
        b->setFont(policeEcran(arial, 9, true));
        b->setAutoDefault(false);
        // The buttons span 1200–4200 and 5400–8400, leaving the gap where the Voix button
        // (4350–5250) fits.
        placer(b, 1200 + 4200 * i, 6060, 3000, 420);
        m_commande1[static_cast<size_t>(i)] = b;
    }
    connect(m_commande1[0], &QPushButton::clicked, this, &parametre::enregistrer);
    // Cancel reloads everything from session().reglages, which drops any unsaved change on the
    // screen.
    connect(m_commande1[1], &QPushButton::clicked, this, [this] { m_minuterie1->start(); });
    // Reading aloud has a setting of its own, in its own window, reached from the
    // free space between the two buttons.
    auto *voix = new QPushButton(QStringLiteral("&Voix"), page);
    voix->setObjectName(QStringLiteral("CommandeVoix"));
    voix->setFont(policeEcran(arial, 9, true));
    voix->setAutoDefault(false);
    voix->setToolTip(QStringLiteral("La lecture à voix haute des textes des activités"));
    voix->setAccessibleDescription(QStringLiteral("Régler la lecture à voix haute des textes des activités"));
    placer(voix, 4350, 6060, 900, 420);
    connect(voix, &QPushButton::clicked, this, [this] {
        // The reading dialog is opened window-modal and deletes itself when closed, so no pointer
        // to it is kept.
        auto *d = new reglagelecture(this);
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->open();
    });

    m_minuterie1 = new QTimer(this);
    m_minuterie1->setObjectName(QStringLiteral("Minuterie1"));
    m_minuterie1->setSingleShot(true);
    m_minuterie1->setInterval(1);
    connect(m_minuterie1, &QTimer::timeout, this, &parametre::remplir);
}

void parametre::remplir()
{
    const Reglages &r = session().reglages;
    m_commande1[0]->setDefault(false);
    m_texte1->setText(r.dossiereleves);
    // An out-of-range weight falls back to id 1; for example a stored value of 5 selects the
    // 75/25/0 row.
    m_groupes[0]->button(r.ponderation >= 0 && r.ponderation <= 2 ? r.ponderation : 1)->setChecked(true);
    m_groupes[1]->button(r.choixactivites ? 0 : 1)->setChecked(true);
    m_groupes[2]->button(r.leconsaumenu ? 0 : 1)->setChecked(true);
    // Refusing immediate registration is shown as the "Non" answer (id 1) to the third question,
    // the reverse of the two questions above.
    m_groupes[3]->button(r.inscriptionrefusee ? 1 : 0)->setChecked(true);
    // Coche1(2) is the constructions, Coche1(3) the investigations.
    m_coches->poser(r.activitesdefaut.contains(QLatin1Char('0')), r.activitesdefaut.contains(QLatin1Char('2')),
                    r.activitesdefaut.contains(QLatin1Char('1')));
    // Focus starts on the checked weight button, which is where the Enter chain begins.
    if (QRadioButton *o = choisie(0))
        o->setFocus();
}

QRadioButton *parametre::choisie(int groupe) const
{
    // Returns null when the group has no checked button.
    return qobject_cast<QRadioButton *>(m_groupes[static_cast<size_t>(groupe)]->checkedButton());
}

bool parametre::eventFilter(QObject *objet, QEvent *evenement)
{
    if (evenement->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objet, evenement);
    auto *k = static_cast<QKeyEvent *>(evenement);
    const bool entree = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    // In the folder field, Enter jumps to Save and is consumed; every other key goes to the field
    // as usual.
    if (objet == m_texte1) {
        if (entree) {
            m_commande1[0]->setFocus();
            return true;
        }
        return false;
    }
    if (entree) {
        // Enter on a button in group g moves focus to the checked button of group g+1; from the
        // last group it goes to the folder field. The chain is weights, the three questions, the
        // folder, then Save.
        for (int g = 0; g < 4; ++g) {
            if (m_groupes[static_cast<size_t>(g)]->buttons().contains(qobject_cast<QAbstractButton *>(objet))) {
                if (g < 3) {
                    // If the next group has nothing checked, the focus stays put but Enter is
                    // still consumed.
                    if (QRadioButton *o = choisie(g + 1))
                        o->setFocus();
                } else {
                    m_texte1->setFocus();
                }
                return true;
            }
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

void parametre::enregistrer()
{
    etatsession &s = session();
    Reglages &r = s.reglages;
    const QString t = m_texte1->text().trimmed();
    // The first time through, the folder is always prepared; otherwise only a changed name
    // confirmed by the teacher triggers preparation.
    bool etapedossier = m_premiere;
    if (!m_premiere && t != r.dossiereleves) {
        const QString &n = s.sautligne;
        const int reponse = message(QStringLiteral("Le nom du dossier où les fichiers des élèves") + n
                                        + QStringLiteral("seront enregistrés a été modifié.") + n + n
                                        + QStringLiteral("Toutes les inscriptions faites antérieurement") + n
                                        + QStringLiteral("ne pourront plus être utilisées.") + n + n
                                        + QStringLiteral("Voulez-vous toujours modifier le dossier") + n
                                        + QStringLiteral("des fichiers des élèves?"),
                                    Icone::Question, BoutonOui | BoutonNon, BoutonNon);
        // No is the default answer. Choosing it skips preparerdossier, and the other settings are
        // still saved.
        etapedossier = reponse == BoutonOui;
    }
    // If the folder cannot be prepared, nothing is stored and focus returns to the folder field.
    if (etapedossier && !parametrage::preparerdossier(t, r.dossiereleves)) {
        message(QStringLiteral("Impossible de créer le dossier indiqué."));
        m_texte1->setFocus();
        return;
    }
    // The boxes go in as written problems, Tazmir, constructions. An empty result means no
    // activity is ticked, and the save is refused.
    const QString activites = parametrage::activites(m_coche1[1]->isChecked(), m_coche1[3]->isChecked(),
                                                     m_coche1[2]->isChecked());
    if (activites.isEmpty()) {
        message(QStringLiteral("Aucune activité n'a été choisie.") + s.sautligne
                    + QStringLiteral("Placer un  X  dans le carré d'au moins une activité."),
                Icone::Information);
        m_coche1[0]->setFocus();
        return;
    }
    r.activitesdefaut = activites;
    // checkedId is -1 when no weight is checked, which is stored as 0.
    r.ponderation = m_groupes[0]->checkedId() < 0 ? 0 : m_groupes[0]->checkedId();
    r.choixactivites = m_option1[4]->isChecked();
    r.leconsaumenu = m_option1[6]->isChecked();
    // Option 9 is the "Non" answer to immediate registration, matching how remplir shows this
    // setting.
    r.inscriptionrefusee = m_option1[9]->isChecked();
    // Nothing is said saved that is not on disk: the teacher hears of a failure and
    // stays on the screen.
    for (const QString &nom : {QStringLiteral("defaut"), QStringLiteral("defaut1")}) {
        const QString chemin = dossier::fichierFixe(s.dossierdonnees, nom);
        QString erreur;
        ecrirereglages(chemin, &erreur);
        if (s.coderetour != 0) {
            message(QStringLiteral("Les paramètres n'ont pas pu être enregistrés dans le fichier") + s.sautligne
                    + QDir::toNativeSeparators(chemin) + s.sautligne + s.sautligne + erreur);
            return;
        }
    }
    // The code is reset so that the success leaves no return code behind for the next screen.
    s.coderetour = 0;
    // The identification screen is opened before this one is closed.
    navigation().ouvrir(ecran::identification);
    navigation().fermer(ecran::parametres);
}
