/*
 * Builds the identification card, where a pupil types a group number, a first name and a surname.
 * OK runs identifier, which checks the three fields in order, resolves the group folder and asks
 * identification::chercher about the pupil. A known pupil goes straight to confier, which hands
 * the session to the sequencer and closes the screen. An unknown pupil gets the frame "Nouvelle
 * inscription ?": Oui opens the lesson frame through a one-shot timer, and leconOk registers the
 * pupil and calls confier. The event filter drives focus and keys for the fields and both frames,
 * and m_groupe and m_nomproche carry the typed group and any close name from identifier to the
 * frame's text.
 */
#include "session/ecrans/feuille1.h"

#include "core/dossier.h"
#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "core/menus.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "core/verrou.h"
#include "session/identification.h"
#include "session/sequenceur.h"
#include "shell/ecrans/accessibilite.h"
#include "shell/ecrans/champfiltre.h"
#include "shell/ecrans/echelonner.h"
#include "shell/ecrans/forme.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace {

const QString arial = QStringLiteral("Arial");

// A frame of the card: red, with a darker border and its caption in yellow at the top
// left inside it. The red is a little darker and the caption's yellow lighter than
// pure red and yellow-brown, only as far as a reader needs: yellow on it reads at 4.5
// to 1, the white text at 4.8. The frame paints itself, as the shapes do
// (shell/ecrans/forme.h), without a style sheet.
class Cadre final : public QGroupBox {
public:
    // The palette holds the fill (Window) and the caption colour (WindowText) that paintEvent
    // reads back.
    Cadre(const QString &legende, QWidget *parent) : QGroupBox(legende, parent)
    {
        setAttribute(Qt::WA_StyledBackground);
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(0xE5, 0x00, 0x00));
        p.setColor(QPalette::WindowText, QColor(0xFF, 0xFF, 0x00));
        setPalette(p);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        constexpr int bord = 2;
        // The whole rectangle is filled with the border colour, then the inside is filled again,
        // inset by bord on each side, which leaves a border two pixels wide.
        p.fillRect(rect(), QColor(0x80, 0x00, 0x00));
        p.fillRect(rect().adjusted(bord, bord, -bord, -bord), palette().color(QPalette::Window));
        const QRect legende = rect().adjusted(bord + pixels(120), bord + pixels(45), -bord, -bord);
        // TextShowMnemonic makes an & in the title underline the next letter instead of being
        // printed.
        style()->drawItemText(&p, legende, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, palette(),
                              isEnabled(), title(), QPalette::WindowText);
    }
};

QGroupBox *cadre(QWidget *parent, const QString &nom, const QString &legende)
{
    auto *c = new Cadre(legende, parent);
    c->setObjectName(nom);
    c->setFont(policeEcran(arial, 9, true));
    // Frames start hidden; only inconnu and the timer show them.
    c->hide();
    return c;
}

QLabel *etiquette(QWidget *parent, const QString &nom, const QString &texte, double points)
{
    auto *e = new QLabel(texte, parent);
    e->setObjectName(nom);
    e->setFont(policeEcran(arial, points, true));
    return e;
}

QPushButton *bouton(QWidget *parent, const QString &nom, const QString &texte, double points)
{
    auto *b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    b->setFont(policeEcran(arial, points, true));
    return b;
}

} // namespace

Feuille1::Feuille1(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Feuille1"));
    etatsession &s = session();
    s.ecrancourant = ecran::identification;
    echelonner(this);
    // The card's widgets are created only after the background and font are set on the screen.
    fond(this, 0xFFFF80);
    setFont(policeDesign(arial, 9, true));
    construire();
    navigation().titre(QStringLiteral("QUENDRAL"));
    regleMenus();
    s.bilaneleve = true;
    // The focus call is deferred to the event loop, so the group field takes the focus once the
    // screen has been shown.
    QTimer::singleShot(0, this, [this] { m_eleve[0]->setFocus(); });
}

void Feuille1::construire()
{
    QWidget *page = pagecentree(this);
    m_forme1 = Forme::encadree(page, QStringLiteral("Forme1"), 0xC0C0C0, 0x000000, 45, pixels(300));
    placer(m_forme1, 1920, 600, 5655, 3855);

    m_etiquette2[3] = etiquette(page, QStringLiteral("etiquette2_3"), QStringLiteral("Fiche d'identification"), 12);
    placer(m_etiquette2[3], 3600, 840, 3000, 400);
    m_etiquette2[0] = etiquette(page, QStringLiteral("etiquette2_0"),
                                QStringLiteral("Le numéro de ton groupe : (un nombre entre 0 et 99)"), 9.75);
    m_etiquette2[0]->setWordWrap(true);
    placer(m_etiquette2[0], 2040, 1440, 2772, 492);
    m_etiquette2[2] = etiquette(page, QStringLiteral("etiquette2_2"), QStringLiteral("Ton prénom :"), 9);
    m_etiquette2[2]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    placer(m_etiquette2[2], 2160, 2160, 1440, 300);
    m_etiquette2[1] = etiquette(page, QStringLiteral("etiquette2_1"), QStringLiteral("Ton nom :"), 9);
    m_etiquette2[1]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    placer(m_etiquette2[1], 2400, 2760, 1200, 300);

    // Rows follow the field index: 0 is the group, 1 the first name, 2 the surname. The group
    // field allows two characters, for 0 to 99, and each name field allows 24.
    const double geometrie[3][4] = {{4920, 1480, 495, 360}, {3720, 2070, 3615, 360}, {3720, 2680, 3615, 360}};
    const int longueurs[3] = {2, 24, 24};
    for (int i = 0; i < 3; ++i) {
        auto *e = new QLineEdit(page);
        e->setObjectName(QStringLiteral("élève_%1").arg(i));
        RegleSaisie regle;
        // The converter gets the field index and whether the box is still empty, so
        // identification::filtrer can treat the first character apart from the rest.
        regle.convertir = [i](QChar c, const QString &texte, int) {
            return identification::filtrer(i, c, texte.isEmpty());
        };
        regle.longueurmax = longueurs[i];
        filtrer(e, regle);
        e->setFont(policeEcran(arial, 9, true));
        placer(e, geometrie[i][0], geometrie[i][1], geometrie[i][2], geometrie[i][3]);
        // With this filter installed, eventFilter sees the field's focus and key events before the
        // box does.
        e->installEventFilter(this);
        m_eleve[static_cast<size_t>(i)] = e;
    }
    // Each box says what it is to a screen reader; its label stays its visible caption.
    const char *const noms[3] = {"Numéro du groupe", "Prénom", "Nom"};
    // Maps each field to its label: field 1 (first name) pairs with etiquette2[2] and field 2
    // (surname) with etiquette2[1].
    const int legendes[3] = {0, 2, 1};
    for (int i = 0; i < 3; ++i) {
        m_eleve[static_cast<size_t>(i)]->setAccessibleName(QString::fromUtf8(noms[i]));
        m_etiquette2[static_cast<size_t>(legendes[i])]->setBuddy(m_eleve[static_cast<size_t>(i)]);
    }
    fond(m_eleve[0], 0xC0C0C0);
    QPalette grise = m_eleve[0]->palette();
    // Base is the colour a QLineEdit paints behind its text, so the group field is grey inside as
    // well as around.
    grise.setColor(QPalette::Base, couleurBGR(0xC0C0C0));
    m_eleve[0]->setPalette(grise);

    m_commande1 = bouton(page, QStringLiteral("Commande1"), QStringLiteral("&OK"), 12);
    placer(m_commande1, 3480, 3600, 855, 495);
    m_commande1->setDefault(true);
    // OK stays disabled until the surname field takes the focus or gets a key (champFocus and
    // toucheChamp with i equal to 2).
    m_commande1->setEnabled(false);
    connect(m_commande1, &QPushButton::clicked, this, &Feuille1::identifier);
    m_commande2 = bouton(page, QStringLiteral("Commande2"), QStringLiteral("&Corriger"), 12);
    placer(m_commande2, 4800, 3600, 1335, 495);
    // Corriger disables OK again and sends the pupil back to the group field, where OK stays
    // disabled.
    connect(m_commande2, &QPushButton::clicked, this, [this] {
        m_commande1->setEnabled(false);
        m_eleve[0]->setFocus();
    });

    m_etiquette4 = new QLabel(page);
    m_etiquette4->setObjectName(QStringLiteral("Etiquette4"));
    m_etiquette4->setFont(policeEcran(arial, 9, true));
    m_etiquette4->setAlignment(Qt::AlignCenter);
    m_etiquette4->setWordWrap(true);
    m_etiquette4->setFrameShape(QFrame::Box);
    fond(m_etiquette4, 0x0000FF);
    encre(m_etiquette4, 0x000000);
    // The notice label stays hidden until afficheravis or avisorthographe shows it; the next key
    // typed in any field hides it again.
    m_etiquette4->hide();

    m_cadre2 = cadre(page, QStringLiteral("Cadre2"), QStringLiteral("Nouvelle inscription ?"));
    placer(m_cadre2, 120, 3000, 4815, 2535);
    m_etiquette3_1 = etiquette(m_cadre2, QStringLiteral("Etiquette3_1"), QString(), 9);
    m_etiquette3_1->setWordWrap(true);
    m_etiquette3_1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    encre(m_etiquette3_1, 0xFFFFFF);
    placer(m_etiquette3_1, 120, 480, 4575, 1335);
    m_commande5[0] = bouton(m_cadre2, QStringLiteral("Commande5_0"), QStringLiteral("&Oui"), 9);
    placer(m_commande5[0], 960, 1920, 975, 375);
    m_commande5[1] = bouton(m_cadre2, QStringLiteral("Commande5_1"), QStringLiteral("&Non"), 9);
    placer(m_commande5[1], 2880, 1920, 975, 375);
    for (QPushButton *b : m_commande5) {
        b->setEnabled(false);
        // Oui and Non stay disabled until inconnu opens their frame; the filter lets the O and N
        // keys answer the frame.
        b->installEventFilter(this);
    }
    connect(m_commande5[0], &QPushButton::clicked, this, &Feuille1::oui);
    connect(m_commande5[1], &QPushButton::clicked, this, &Feuille1::non);

    m_cadre1 = cadre(page, QStringLiteral("Cadre1"), QStringLiteral("Choix de la leçon de départ"));
    placer(m_cadre1, 6000, 3000, 3495, 2415);
    m_etiquette3_0 = etiquette(m_cadre1, QStringLiteral("Etiquette3_0"),
                               QStringLiteral("Écrire le numéro de la leçon où tu vas commencer."), 9);
    m_etiquette3_0->setWordWrap(true);
    m_etiquette3_0->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    encre(m_etiquette3_0, 0xFFFFFF);
    placer(m_etiquette3_0, 120, 360, 3255, 600);
    m_texte1 = new QLineEdit(m_cadre1);
    m_texte1->setObjectName(QStringLiteral("Texte1"));
    filtrer(m_texte1, saisie::chiffres(3));
    m_texte1->setFont(policeEcran(arial, 9, true));
    placer(m_texte1, 1500, 1080, 495, 360);
    m_texte1->setAccessibleName(QStringLiteral("Numéro de la leçon de départ"));
    m_etiquette3_0->setBuddy(m_texte1);
    m_texte1->installEventFilter(this);
    m_commande4[0] = bouton(m_cadre1, QStringLiteral("Commande4_0"), QStringLiteral("&OK"), 9);
    placer(m_commande4[0], 480, 1800, 975, 375);
    m_commande4[1] = bouton(m_cadre1, QStringLiteral("Commande4_1"), QStringLiteral("&Annuler"), 9);
    placer(m_commande4[1], 2070, 1800, 975, 375);
    for (QPushButton *b : m_commande4)
        b->setEnabled(false);
    connect(m_commande4[0], &QPushButton::clicked, this, &Feuille1::leconOk);
    connect(m_commande4[1], &QPushButton::clicked, this, &Feuille1::leconAnnuler);

    m_minuterie1 = new QTimer(this);
    m_minuterie1->setObjectName(QStringLiteral("Minuterie1"));
    // oui only starts the timer, so the lesson frame opens after the current click or key event
    // has finished.
    m_minuterie1->setSingleShot(true);
    m_minuterie1->setInterval(1);
    connect(m_minuterie1, &QTimer::timeout, this, [this] {
        m_cadre1->show();
        m_cadre1->raise();
        // The buttons come with the frame: the lesson box may already hold the focus,
        // and then no focus event would enable them.
        for (QPushButton *b : m_commande4)
            b->setEnabled(true);
        m_commande4[0]->setDefault(true);
        m_texte1->setFocus();
    });

    // The two frames hold the keyboard while they are open.
    garderTab(m_cadre2);
    garderTab(m_cadre1);

    // Tab goes group, first name, surname, OK, Corriger.
    setTabOrder(m_eleve[0], m_eleve[1]);
    setTabOrder(m_eleve[1], m_eleve[2]);
    setTabOrder(m_eleve[2], m_commande1);
    setTabOrder(m_commande1, m_commande2);
}

void Feuille1::regleMenus()
{
    const etatsession &s = session();
    // The Lessons menu follows reglages.leconsaumenu, and the report menu is active only when
    // indexlecon is not 0.
    declarermenus({{Menu::quitte, EtatMenu::actif},
                   {Menu::redemarrer, EtatMenu::actif},
                   {Menu::quitterlogiciel, EtatMenu::actif},
                   {Menu::lecons, s.reglages.leconsaumenu ? EtatMenu::actif : EtatMenu::inactif},
                   {Menu::bilan, s.eleve.indexlecon != 0 ? EtatMenu::actif : EtatMenu::inactif},
                   {Menu::couleur, EtatMenu::inactif},
                   {Menu::gestionnaire, EtatMenu::actif},
                   {Menu::guide, EtatMenu::actif},
                   {Menu::aide, EtatMenu::actif},
                   {Menu::info, EtatMenu::actif}});
}

void Feuille1::masquerfiche()
{
    for (QWidget *w : {static_cast<QWidget *>(m_commande1), static_cast<QWidget *>(m_commande2),
                       static_cast<QWidget *>(m_forme1)})
        w->hide();
    for (QLabel *e : m_etiquette2)
        e->hide();
    // The fields are disabled as well as hidden; the two frames and the notice label are left as
    // they are.
    for (QLineEdit *e : m_eleve) {
        e->hide();
        e->setEnabled(false);
    }
}

void Feuille1::afficheravis(const QString &texte, QWidget *controle)
{
    // Measured in the screen's own font, which is not scaled.
    const QFontMetrics mesure(policeDesign(arial, 9, true));
    // The width is the text's advance in twips plus 200, and the label is centred on 7700.
    // Example: a text 3000 twips wide gives largeur 3200 and a left edge at 6100.
    const double largeur = twipsDesign(mesure.horizontalAdvance(texte)) + 200;
    // The line breaks before and after the text leave an empty line above and below it inside the
    // box.
    m_etiquette4->setText(session().sautligne + texte + session().sautligne);
    m_etiquette4->setFixedWidth(pixels(largeur));
    // The height comes from heightForWidth at the fixed width, so a wrapped text still fits.
    m_etiquette4->setFixedHeight(m_etiquette4->heightForWidth(m_etiquette4->width()));
    placer(m_etiquette4, 7700 - largeur / 2, 840);
    m_etiquette4->show();
    m_etiquette4->raise();
    annoncer(controle, texte);
}

void Feuille1::avisorthographe()
{
    const QString &n = session().sautligne;
    const QString premiere = QStringLiteral("Corrige le numéro du groupe");
    const QString seconde = QStringLiteral("ou l'orthographe de ton nom.");
    m_etiquette4->setText(n + premiere + n + seconde + n);
    // The screen reader hears both lines joined by a space, without the line breaks the label
    // shows.
    annoncer(m_eleve[0], premiere + QLatin1Char(' ') + seconde);
    m_etiquette4->setFixedWidth(pixels(3285));
    m_etiquette4->setFixedHeight(m_etiquette4->heightForWidth(m_etiquette4->width()));
    placer(m_etiquette4, 6120, 840);
    m_etiquette4->show();
    m_etiquette4->raise();
}

// On failure the notice is attached to the failing field, but the focus is not moved; callers do
// that.
bool Feuille1::verifierchamp(int i)
{
    if (identification::champvalide(i, m_eleve[static_cast<size_t>(i)]->text()))
        return true;
    afficheravis(identification::avischamp(i), m_eleve[static_cast<size_t>(i)]);
    return false;
}

void Feuille1::champFocus(int i)
{
    // Entering any field closes both frames. The group field disables OK, the surname field
    // enables it, and the first-name field leaves it as it was.
    m_cadre1->hide();
    m_cadre2->hide();
    m_commande2->setEnabled(true);
    m_commande1->setDefault(true);
    if (i == 0)
        m_commande1->setEnabled(false);
    else if (i == 2)
        m_commande1->setEnabled(true);
}

// The keys of a card field; true when the key is consumed.
bool Feuille1::toucheChamp(int i, QKeyEvent *k)
{
    // Any key in a field first removes the notice and its announcement from all three fields.
    if (m_etiquette4->isVisible()) {
        m_etiquette4->hide();
        for (QLineEdit *e : m_eleve)
            retirerAnnonce(e);
    }
    if (i == 2)
        m_commande1->setEnabled(true);
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        // Return, Enter and Down move on only when the field is valid; otherwise the focus stays
        // and the notice shows. The key is consumed either way, so the box never receives it.
        if (verifierchamp(i)) {
            if (i < 2)
                m_eleve[static_cast<size_t>(i + 1)]->setFocus();
            else
                m_commande1->setFocus();
        }
        return true;
    case Qt::Key_Up:
        // Up moves back one field; on the group field it is consumed and does nothing.
        if (i > 0)
            m_eleve[static_cast<size_t>(i - 1)]->setFocus();
        return true;
    default:
        break;
    }
    return false; // the box's filter takes what the key types
}

bool Feuille1::eventFilter(QObject *objet, QEvent *evenement)
{
    const QEvent::Type type = evenement->type();
    // For the three fields only focus-in and key presses are handled; every other event goes to
    // the base class.
    for (int i = 0; i < 3; ++i) {
        if (objet != m_eleve[static_cast<size_t>(i)])
            continue;
        if (type == QEvent::FocusIn)
            champFocus(i);
        else if (type == QEvent::KeyPress)
            return toucheChamp(i, static_cast<QKeyEvent *>(evenement));
        return QWidget::eventFilter(objet, evenement);
    }
    if (objet == m_commande5[0] || objet == m_commande5[1]) {
        if (type == QEvent::FocusIn) {
            // When a close name was found the default is Non, otherwise Oui; the frame's text is
            // rebuilt on each focus.
            m_commande5[m_nomproche.isEmpty() ? 0 : 1]->setDefault(true);
            texteCadre2();
        } else if (type == QEvent::KeyPress) {
            const auto *k = static_cast<QKeyEvent *>(evenement);
            if (k->key() == Qt::Key_O) {
                oui();
                return true;
            }
            if (k->key() == Qt::Key_N) {
                non();
                return true;
            }
        }
    } else if (objet == m_texte1) {
        if (type == QEvent::FocusIn) {
            // Focus in the lesson box enables its OK and Annuler, and Return or Enter there clicks
            // OK.
            for (QPushButton *b : m_commande4)
                b->setEnabled(true);
            m_commande4[0]->setDefault(true);
        } else if (type == QEvent::KeyPress) {
            const auto *k = static_cast<QKeyEvent *>(evenement);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                m_commande4[0]->click();
                return true;
            }
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

void Feuille1::identifier()
{
    for (int i = 0; i < 3; ++i) {
        // Fields are checked in order 0, 1, 2, and the first invalid one takes the focus.
        if (!verifierchamp(i)) {
            m_eleve[static_cast<size_t>(i)]->setFocus();
            return;
        }
    }
    etatsession &s = session();
    // The session is cleared before the new names are stored, and the report menu is turned off.
    effacersession();
    activermenu(Menu::bilan, false);
    s.eleve.prenom = m_eleve[1]->text().trimmed();
    s.eleve.nom = m_eleve[2]->text().trimmed();
    m_groupe = m_eleve[0]->text().trimmed();
    const QString groupe = dossierdugroupe(s.reglages.dossiereleves, m_groupe);
    // No pupil file is ever looked for outside a group folder.
    if (groupe.isEmpty()) {
        afficheravis(identification::avischamp(0), m_eleve[0]);
        m_eleve[0]->setFocus();
        return;
    }
    switch (identification::chercher(groupe)) {
    case identification::Trouve::Connu:
        confier();
        return;
    case identification::Trouve::Inconnu:
        // Corriger is disabled for an unknown pupil and for the Abime and Occupe results; after
        // Annule it stays enabled.
        m_commande2->setEnabled(false);
        inconnu();
        return;
    case identification::Trouve::Abime:
    case identification::Trouve::Occupe:
        m_commande2->setEnabled(false);
        m_eleve[0]->setFocus();
        return;
    case identification::Trouve::Annule:
        m_eleve[0]->setFocus();
        return;
    }
}

void Feuille1::inconnu()
{
    const etatsession &s = session();
    // When registration is refused, no close name is looked for, so Oui (shown as Continuer) is
    // the one that takes the focus.
    m_nomproche = s.reglages.inscriptionrefusee
                      ? QString()
                      : identification::nomproche(s.dossiergroupe, s.eleve.prenom, s.eleve.nom);
    if (s.reglages.inscriptionrefusee) {
        // Refused registration leaves a single button: Non is hidden, Oui becomes Continuer and is
        // widened and recentred, and oui then behaves as non.
        m_commande5[1]->hide();
        m_commande5[0]->setText(QStringLiteral("&Continuer"));
        placer(m_commande5[0], 1700, 1920, 1500, 375);
        m_cadre2->setTitle(QStringLiteral("Utilisateur inconnu"));
    }
    texteCadre2();
    m_cadre2->show();
    m_cadre2->raise();
    for (QPushButton *b : m_commande5)
        b->setEnabled(true);
    // The lesson frame's buttons are disabled while this frame is open.
    for (QPushButton *b : m_commande4)
        b->setEnabled(false);
    QPushButton *choix = m_commande5[m_nomproche.isEmpty() ? 0 : 1];
    QString titre = m_cadre2->title();
    // The announcement adds a full stop unless the title ends with '?': "Utilisateur inconnu"
    // becomes "Utilisateur inconnu." while "Nouvelle inscription ?" stays as it is.
    if (!titre.endsWith(QLatin1Char('?')))
        titre += QLatin1Char('.');
    annoncer(choix, titre + QLatin1Char(' ') + m_etiquette3_1->text());
    choix->setFocus();
}

void Feuille1::texteCadre2()
{
    const etatsession &s = session();
    const QString &n = s.sautligne;
    QString t = QStringLiteral("Dans le groupe ") + m_groupe + QStringLiteral(",  personne ne s'appelle ")
                + s.eleve.prenom + QStringLiteral(" ") + s.eleve.nom + QStringLiteral(".") + n + n;
    t += s.reglages.inscriptionrefusee ? QStringLiteral("Vérifie la fiche d'identication.")
                                      : QStringLiteral("Est-ce une NOUVELLE inscription?");
    // A close name adds a warning line under the question, and the frame's default then moves to
    // Non.
    if (!m_nomproche.isEmpty())
        t += n + QStringLiteral("Attention : ") + m_nomproche + QStringLiteral(" est déjà inscrit dans ce groupe.");
    m_etiquette3_1->setText(t);
}

void Feuille1::oui()
{
    // With registration refused, Continuer leads back to the card, just as Non does.
    if (session().reglages.inscriptionrefusee) {
        non();
        return;
    }
    m_cadre2->hide();
    for (QPushButton *b : m_commande5)
        b->setEnabled(false);
    // The frame is closed and its buttons disabled before the timer fires and opens the lesson
    // frame.
    m_minuterie1->start();
}

void Feuille1::non()
{
    // Calls verroueleve::liberer before sending the pupil back to correct the card.
    verroueleve::liberer();
    m_cadre2->hide();
    for (QPushButton *b : m_commande5)
        b->setEnabled(false);
    avisorthographe();
    m_eleve[0]->setFocus();
}

void Feuille1::leconAnnuler()
{
    // Cancelling the lesson choice also calls verroueleve::liberer and returns to the group field.
    verroueleve::liberer();
    m_etiquette4->hide();
    m_cadre1->hide();
    m_eleve[0]->setFocus();
}

void Feuille1::leconOk()
{
    m_etiquette4->hide();
    bool ok = false;
    const int lecon = m_texte1->text().toInt(&ok);
    // An empty or non-numeric text fails toInt, and 0 or 151 fail the range check; each shows the
    // notice and keeps the focus in the box.
    if (!ok || lecon < 1 || lecon > 150) {
        afficheravis(QStringLiteral("Écris un numéro entre 1 et 150."), m_texte1);
        m_texte1->setFocus();
        return;
    }
    m_cadre1->hide();
    // The pupil is registered with the chosen starting lesson, and then the work begins as it does
    // for a known pupil.
    identification::inscrire(lecon);
    confier();
}

// The pupil's work begins: the sequencer takes over and this screen closes.
void Feuille1::confier()
{
    // The menus are locked and aenregistrer set before the sequencer runs.
    verrouillermenus();
    suiteactivite();
    etatsession &s = session();
    // When the sequencer leaves coderetour at -97 and ecrancourant still names this screen, a new
    // identification screen is opened after this one closes.
    const bool fini = s.coderetour == -97;
    navigation().fermer(ecran::identification);
    if (fini && s.ecrancourant == ecran::identification)
        navigation().ouvrir(ecran::identification);
}

void Feuille1::verrouillermenus()
{
    // Setting aenregistrer marks this run as one to be written.
    session().aenregistrer = true;
    declarermenus({{Menu::gestionnaire, EtatMenu::inactif},
                   {Menu::guide, EtatMenu::inactif},
                   {Menu::lecons, EtatMenu::inactif}});
}

void Feuille1::mousePressEvent(QMouseEvent *e)
{
    // Any click or double-click on the screen calls fermerbilan before the usual handling.
    fermerbilan();
    QWidget::mousePressEvent(e);
}

void Feuille1::mouseDoubleClickEvent(QMouseEvent *e)
{
    fermerbilan();
    QWidget::mouseDoubleClickEvent(e);
}
