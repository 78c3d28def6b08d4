/*
 * Runs one screen for four jobs picked by the session's modeecran: registering pupils (0),
 * changing a registration (1), deleting registrations (2) and choosing pupils whose results to
 * show (3). construire makes the controls once, and disposer places them and shows those the mode
 * needs. Two one-shot timers move the screen through its steps after the current event ends:
 * listergroupes resets it to choosing a group, then choisirgroupe reads that group's registrations
 * into the session and preparer sets up the form or the list. The session's inscriptionsgroupe,
 * the list rows and m_entree stay in step, and the button rows commande3 and commande4 act by
 * index according to the mode.
 */
#include "management/ecrans/inscription.h"

#include "core/consignes.h"
#include "core/dossier.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "core/texte.h"
#include "shell/ecrans/cochesactivites.h"
#include "management/ficheinscription.h"
#include "management/inscriptions.h"
#include "shell/ecrans/champfiltre.h"
#include "shell/ecrans/echelonner.h"

#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <algorithm>


namespace {

const QString arial = QStringLiteral("Arial");

// The screen draws its group grid in its own scale: 9600 x 7050 units over the
// 9600 x 6645 twips of its page.
double enTwipsDessin(double unites)
{
    // Example: a grid coordinate of 420 units becomes 420 x 6645 / 7050, about 395.9 twips.
    return unites * 6645.0 / 7050.0;
}

// The registration boxes go through the shared filter (keys, paste, drag and
// drop, input methods alike), in place of a validator of this screen's own.
// A first name or a surname: the registration form's conversion at each place.
RegleSaisie reglenom()
{
    RegleSaisie r;
    r.convertir = [](QChar c, const QString &, int position) { return ficheinscription::convertirnom(c, position); };
    r.longueurmax = ficheinscription::longueurnom;
    return r;
}

// The label gets the screen's Arial font, bold unless told otherwise.
QLabel *etiquette(QWidget *parent, const QString &nom, const QString &texte, double points, bool gras = true)
{
    auto *e = new QLabel(texte, parent);
    e->setObjectName(nom);
    e->setFont(policeEcran(arial, points, gras));
    return e;
}

QPushButton *bouton(QWidget *parent, const QString &nom)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(nom);
    b->setAutoDefault(true);
    return b;
}

// Places a label that sizes itself to its caption, and gives its width.
void placerAjuste(QLabel *e, double x, double y, double hauteur)
{
    // The width is the caption's measured width in twips plus 60; callers then read the placed
    // width back to put a box just after the label.
    const double largeur = twips(QFontMetrics(e->font()).horizontalAdvance(e->text())) + 60;
    placer(e, x, y, largeur, hauteur);
}

// The captions of one mode; an empty string stands for a button that mode hides.
struct LegendesMode {
    const char *titre;
    const char *etiquette2;
    const char *commande3[5];
    const char *commande4[2];
};

// Indexed by m_mode; the & marks each button's keyboard mnemonic.
const LegendesMode legendes[4] = {
    {"Inscrire des utilisateurs",
     "Numéro du groupe (0 à 99) : ",
     {"Inscription &suivante", "&Corriger", "Changer de &groupe", "&Annuler", "&Quitter"},
     {"", ""}},
    {"Modifier des inscriptions",
     "Numéro du groupe désiré : ",
     {"Choisir un autre &nom", "&Corriger", "Changer de &groupe", "&Annuler", "&Quitter"},
     {"&Choisir", "&Annuler"}},
    {"Supprimer des inscriptions",
     "Numéro du groupe : ",
     {"&Supprimer les inscriptions choisies", "Supprimer &tout ce groupe", "Choisir un &autre groupe", "&Quitter", ""},
     {"Supprimer tous les groupes", ""}},
    {"Afficher les résultats",
     "Numéro du groupe : ",
     {"Visualiser les inscriptions &choisies", "Visualiser &tout le groupe", "Choisir un &autre groupe", "&Quitter", ""},
     {"", ""}},
};

} // namespace

inscription::inscription(QWidget *parent)
    : QWidget(parent)
{
    etatsession &s = session();
    setObjectName(QStringLiteral("inscription"));
    // Clamping keeps a stray modeecran inside the four entries of legendes; m_decalage then shifts
    // the group grid or its numbers left, by 2600 twips in mode 2 and 1400 in mode 3.
    m_mode = std::clamp(s.modeecran, 0, 3);
    m_decalage = m_mode == 2 ? 2600 : (m_mode == 3 ? 1400 : 0);
    echelonner(this);
    cochesAEchelle(this);
    fond(this, 0xC0C000);
    // construire must run before poser, which works on the boxes it creates; the defaults from the
    // settings tick the activities of a new form in mode 0 only.
    construire();
    s.ecrancourant = ecran::inscription;
    s.inscriptionsgroupe.clear();
    if (m_mode == 0) {
        const QString &a = s.reglages.activitesdefaut;
        m_coches->poser(a.contains(QLatin1Char('0')), a.contains(QLatin1Char('1')), a.contains(QLatin1Char('2')));
    }
    inscriptions::creerdossiers();
    disposer();
    navigation().titre(QStringLiteral("QUENDRAL -- ") + QString::fromUtf8(legendes[m_mode].titre));
    // The results screen reports back through this callback; the destructor clears it, since the
    // callback captures this.
    inscriptions::surretourbilan([this](inscriptions::RetourBilan r) { retourbilan(static_cast<int>(r)); });
    // Groups are listed after the constructor returns, on the timer's first tick.
    m_minuterie1->start();
}

inscription::~inscription()
{
    inscriptions::surretourbilan({});
}

void inscription::construire()
{
    m_page = pagecentree(this);
    const LegendesMode &l = legendes[m_mode];
    // Three grey panels: the group choice, the registration form and the list of names or
    // registrations.
    for (int i = 0; i < 3; ++i) {
        auto *f = new QFrame(m_page);
        f->setObjectName(QStringLiteral("Forme1_%1").arg(i));
        fond(f, 0xE0E0E0);
        f->setFrameShape(QFrame::Box);
        m_forme1[static_cast<size_t>(i)] = f;
    }
    m_grille = new QFrame(m_page);
    m_grille->setObjectName(QStringLiteral("grille"));
    fond(m_grille, 0xD8D8D8);

    m_etiquette1[0] = etiquette(m_page, QStringLiteral("Etiquette1_0"), QStringLiteral("Liste  des groupes déjà créés"), 9.75);
    m_etiquette1[0]->setAlignment(Qt::AlignCenter);
    m_etiquette1[1] = etiquette(m_page, QStringLiteral("Etiquette1_1"), QString(), 9.75);
    m_etiquette2 = etiquette(m_page, QStringLiteral("Etiquette2"), QString::fromUtf8(l.etiquette2), 9.75);
    m_etiquette3 = etiquette(m_page, QStringLiteral("Etiquette3"), QString(), 9.75);
    // The hint differs by mode: one name to pick in mode 1, one or more registrations in modes 2
    // and 3.
    m_etiquette4 = etiquette(m_page, QStringLiteral("Etiquette4"),
                             m_mode == 1 ? QStringLiteral("Choisir un des noms de la liste.")
                                         : QStringLiteral("Choisir une ou plusieurs inscriptions."),
                             m_mode == 1 ? 9 : 10, false);
    m_etiquette4->setWordWrap(true);
    encre(m_etiquette4, 0x800000);
    m_aucun = etiquette(m_page, QStringLiteral("aucungroupe"), QStringLiteral("Aucun groupe n'a été créé."), 12, false);
    // Red a little darker than pure red, so that it reads on the grey at 4.5 to 1.
    encre(m_aucun, 0x0000C1);

    const char *infos[3] = {"Prénom", "Nom", "Numéro de la leçon de départ : "};
    for (int i = 0; i < 3; ++i)
        m_info[static_cast<size_t>(i)] = etiquette(m_page, QStringLiteral("info_%1").arg(i), QString::fromUtf8(infos[i]), 9.75);
    // Box 0 takes the group number, 1 the first name, 2 the surname and 3 the starting lesson;
    // eventFilter handles their Enter and arrow keys.
    for (int i = 0; i < 4; ++i) {
        auto *e = new QLineEdit(m_page);
        e->setObjectName(QStringLiteral("élève_%1").arg(i));
        e->setFont(policeEcran(arial, 9.75, true));
        e->installEventFilter(this);
        m_eleve[static_cast<size_t>(i)] = e;
    }
    // The group number takes at most two digits, matching its caption of 0 to 99.
    filtrer(m_eleve[0], saisie::chiffres(2));
    filtrer(m_eleve[1], reglenom());
    filtrer(m_eleve[2], reglenom());
    filtrer(m_eleve[3], saisie::chiffres(ficheinscription::longueurlecon));
    const char *const noms[4] = {"Numéro du groupe", "Prénom", "Nom", "Numéro de la leçon de départ"};
    for (int i = 0; i < 4; ++i)
        m_eleve[static_cast<size_t>(i)]->setAccessibleName(QString::fromUtf8(noms[i]));
    // Links each caption to the box it names, boxes 1 to 3.
    for (int i = 0; i < 3; ++i)
        m_info[static_cast<size_t>(i)]->setBuddy(m_eleve[static_cast<size_t>(i + 1)]);

    m_cadre1 = new QGroupBox(QStringLiteral("Activités choisies"), m_page);
    m_cadre1->setObjectName(QStringLiteral("Cadre1"));
    m_cadre1->setFont(policeEcran(arial, 9.75, true));
    const char *coches[4] = {"Toutes les activités", "Problèmes écrits", "Agent Tazmir", "Constructions géo."};
    for (int i = 0; i < 4; ++i) {
        auto *c = new QCheckBox(QString::fromUtf8(coches[i]), m_cadre1);
        c->setObjectName(QStringLiteral("Coche1_%1").arg(i));
        c->setFont(policeEcran(arial, 9, false));
        // The "all" box sits at the top; the three activity boxes are indented below it, 350 twips
        // apart from y 680.
        placer(c, i == 0 ? 200 : 500, i == 0 ? 330 : 330 + 350 * i, 3600, 300);
        m_coche1[static_cast<size_t>(i)] = c;
    }
    // The four boxes are kept in step from here on; m_coche1 is still read directly when saving.
    m_coches = new CochesActivites(m_coche1[0], {m_coche1[1], m_coche1[2], m_coche1[3]}, this);

    for (int i = 0; i < 3; ++i) {
        auto *liste = new QListWidget(m_page);
        liste->setObjectName(QStringLiteral("Liste%1").arg(i + 1));
        liste->setFont(policeEcran(arial, 9, true));
        liste->installEventFilter(this);
        // Clicks arrive at the viewport, so it is filtered too.
        liste->viewport()->installEventFilter(this);
        m_liste[static_cast<size_t>(i)] = liste;
    }
    // Named as the heading above them names them.
    m_liste[0]->setAccessibleName(QStringLiteral("Nom des élèves"));
    m_liste[1]->setAccessibleName(QStringLiteral("Nom des élèves"));
    m_liste[2]->setAccessibleName(QStringLiteral("Liste des inscriptions"));
    // List 0 only shows the names registered in mode 0, sorted and not selectable; list 1 picks
    // one name in mode 1; list 2 serves modes 2 and 3.
    m_liste[0]->setSortingEnabled(true);
    m_liste[0]->setSelectionMode(QAbstractItemView::NoSelection);
    m_liste[1]->setSelectionMode(QAbstractItemView::SingleSelection);
    // Several choices, in two columns that fill downwards.
    m_liste[2]->setSelectionMode(QAbstractItemView::MultiSelection);
    m_liste[2]->setFlow(QListView::TopToBottom);
    m_liste[2]->setWrapping(true);
    m_liste[2]->setResizeMode(QListView::Adjust);

    m_commande1 = bouton(m_page, QStringLiteral("Commande1"));
    m_commande1->setText(QStringLiteral("&OK"));
    m_commande2 = bouton(m_page, QStringLiteral("Commande2"));
    m_commande2->setText(QStringLiteral("&Quitter"));
    for (QPushButton *b : {m_commande1, m_commande2})
        b->setFont(policeEcran(arial, 9.75, true));
    // Row 3 holds the five buttons along the bottom, row 4 the two beside the name list or the
    // delete-all button.
    rangee(m_commande3, QStringLiteral("Commande3"), l.commande3, 8.25, &inscription::commande3);
    rangee(m_commande4, QStringLiteral("Commande4"), l.commande4, 9, &inscription::commande4);
    connect(m_commande1, &QPushButton::clicked, this, &inscription::choisirgroupe);
    connect(m_commande2, &QPushButton::clicked, this, &inscription::quitter);

    // Timer 1 lists the groups, timer 2 prepares a chosen group.
    m_minuterie1 = minuterie(QStringLiteral("Minuterie1"), &inscription::listergroupes);
    m_minuterie2 = minuterie(QStringLiteral("Minuterie2"), &inscription::preparer);
}

// A row of buttons on the page, named nom_0, nom_1…, each calling action with its index.
template <size_t N>
void inscription::rangee(std::array<QPushButton *, N> &boutons, const QString &nom, const char *const (&textes)[N],
                         double points, void (inscription::*action)(int))
{
    for (int i = 0; i < static_cast<int>(N); ++i) {
        QPushButton *b = bouton(m_page, nom + QStringLiteral("_%1").arg(i));
        b->setText(QString::fromUtf8(textes[i]));
        b->setFont(policeEcran(arial, points, true));
        // Each button's index is captured by value, so one handler serves the whole row.
        connect(b, &QPushButton::clicked, this, [this, action, i] { (this->*action)(i); });
        boutons[static_cast<size_t>(i)] = b;
    }
}

// A timer that calls action once, 1 ms after it is started.
QTimer *inscription::minuterie(const QString &nom, void (inscription::*action)())
{
    auto *t = new QTimer(this);
    t->setObjectName(nom);
    t->setSingleShot(true);
    // Running the action from the event loop lets the current handler, such as the constructor or
    // a click, finish first.
    t->setInterval(1);
    connect(t, &QTimer::timeout, this, action);
    return t;
}

// The places of the controls in the mode of the screen.
void inscription::disposer()
{
    // Modes 0 and 1 show the form; modes 2 and 3 show a large list instead.
    const bool fiche = m_mode <= 1;
    const double d = m_decalage;
    // The grid spans the page from x 250 in mode 2 and starts at 3050 - m_decalage otherwise: 3050
    // in modes 0 and 1, 1650 in mode 3.
    m_grille->setGeometry(rectEcran(m_mode == 2 ? 250 : 3050 - d, enTwipsDessin(420),
                                    m_mode == 2 ? 9100 : 6250, enTwipsDessin(1570 - 420)));

    if (fiche) {
        placer(m_forme1[0], 200, 240, 9200, 1915);
        placer(m_etiquette1[0], 4575, 0, 3200, 240);
        // Left of the grid: the caption in a smaller font leaves room for the box,
        // which holds two digits and stays clear of the grid at every scale (the
        // caption's measured width grows a little faster than the scale).
        m_etiquette2->setFont(policeEcran(arial, 8.25, true));
        placerAjuste(m_etiquette2, 250, 560, 300);
        constexpr double largeurcase = 420;
        const double bordgrille = 3050 - 40;
        // The box follows its caption but is pulled back to end 40 twips short of the grid: x is
        // at most 3010 - 420 = 2590.
        const double x = std::min(250 + twips(m_etiquette2->width()), bordgrille - largeurcase);
        placer(m_eleve[0], x, 520, largeurcase, 330);
        placer(m_commande1, 450, 1250, 1100, 360);
        placer(m_commande2, 1700, 1250, 1100, 360);

        placer(m_forme1[1], 200, 2230, 5000, 3950);
        placer(m_etiquette1[1], 400, 2330, 4000, 300);
        placer(m_info[0], 400, 2770, 1050, 300);
        placer(m_eleve[1], 1500, 2730, 3400, 330);
        placer(m_info[1], 400, 3220, 1050, 300);
        placer(m_eleve[2], 1500, 3180, 3400, 330);
        placerAjuste(m_info[2], 400, 3670, 300);
        // The lesson box starts right after its measured caption.
        placer(m_eleve[3], 400 + twips(m_info[2]->width()), 3630, 600, 330);
        placer(m_cadre1, 400, 4110, 4600, 1900);

        placer(m_forme1[2], 5400, 2230, 4000, 3950);
        placer(m_etiquette3, 5500, 2290, 3800, 280);
        m_etiquette3->setAlignment(Qt::AlignCenter);
        for (int i = 0; i < 2; ++i)
            placer(m_liste[static_cast<size_t>(i)], 5550, 2600, 3700, m_mode == 1 ? 2900 : 3450);
        placer(m_etiquette4, 5550, 5530, 3700, 280);
        placer(m_commande4[0], 5700, 5830, 1550, 330);
        placer(m_commande4[1], 7550, 5830, 1550, 330);
        for (int i = 0; i < 5; ++i)
            placer(m_commande3[static_cast<size_t>(i)], 200 + 1860 * i, 6270, 1760, 330);
    } else {
        const bool suppression = m_mode == 2;
        placer(m_forme1[0], suppression ? 200 : 1500, 240, suppression ? 9200 : 6500, 1915);
        placer(m_etiquette1[0], 3200, 0, 3200, 240);
        placerAjuste(m_etiquette2, suppression ? 450 : 1700, 1760, 300);
        // As in the form modes, the group box starts where its measured caption ends.
        placer(m_eleve[0], (suppression ? 450 : 1700) + twips(m_etiquette2->width()), 1720, 500, 330);
        placer(m_commande1, suppression ? 3200 : 4800, 1720, 900, 360);
        placer(m_commande2, suppression ? 8250 : 6850, 1720, 900, 360);
        placer(m_commande4[0], 5050, 1720, 3100, 360);

        placer(m_forme1[2], 200, 2230, 9200, 4600 - 200);
        placer(m_etiquette3, 3750, 2280, 6000 - 400, 260);
        m_etiquette3->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The hint goes to the left of the list's title, inside the list's panel,
        // where it covers nothing.
        placer(m_etiquette4, 300, 2260, 3400, 280);
        placer(m_liste[2], 300, 2550, 8970, 3770);
        // Only four buttons in these modes; their positions and widths differ slightly between
        // modes 2 and 3.
        const double xs[4] = {350, suppression ? 3610.0 : 3580.0, suppression ? 6100.0 : 6010.0, 8400};
        const double ls[4] = {suppression ? 3150.0 : 3100.0, suppression ? 2400.0 : 2300.0,
                              suppression ? 2200.0 : 2250.0, 800};
        for (int i = 0; i < 4; ++i)
            placer(m_commande3[static_cast<size_t>(i)], xs[i], 6350, ls[i], 285);
    }
    // Two columns in the list of modes 2 and 3.
    const QFontMetrics fm(m_liste[2]->font());
    // Each cell is half the list's width less 60 twips, so two columns fit; with top-to-bottom
    // flow and wrapping, names fill the first column before the second.
    m_liste[2]->setGridSize(QSize(m_liste[2]->width() / 2 - pixels(60), fm.height() + pixels(30)));

    m_forme1[1]->setVisible(fiche);
    m_cadre1->setVisible(fiche);
    for (int i = 0; i < 3; ++i) {
        m_info[static_cast<size_t>(i)]->setVisible(fiche);
        m_eleve[static_cast<size_t>(i + 1)]->setVisible(fiche);
    }
    m_etiquette1[1]->setVisible(false);
    m_liste[0]->setVisible(m_mode == 0);
    m_liste[1]->setVisible(m_mode == 1);
    m_liste[2]->setVisible(!fiche);
    m_commande3[4]->setVisible(fiche);
    m_commande4[0]->setVisible(m_mode == 1 || m_mode == 2);
    m_commande4[1]->setVisible(m_mode == 1);
    m_etiquette4->setVisible(false);
    // The panels go to the back so the controls on them stay visible, and the grid goes above the
    // panels.
    m_forme1[0]->lower();
    m_forme1[1]->lower();
    m_forme1[2]->lower();
    m_grille->raise();
}

QListWidget *inscription::liste() const
{
    // Modes 2 and 3 share list 2.
    return m_liste[static_cast<size_t>(std::min(m_mode, 2))];
}

void inscription::defaut(QPushButton *b)
{
    // At most one button is the default; nullptr clears them all. eventFilter clicks m_defaut when
    // Enter is pressed in the group box or a list.
    for (QPushButton *p : {m_commande1, m_commande2, m_commande3[0], m_commande3[1], m_commande3[2], m_commande3[3],
                           m_commande3[4], m_commande4[0], m_commande4[1]})
        p->setDefault(p == b);
    m_defaut = b;
}

void inscription::listergroupes()
{
    etatsession &s = session();
    // Back to choosing a group: lists, boxes and buttons are reset, and the session's
    // registrations, m_entree and m_groupe are forgotten.
    m_etiquette3->setText(m_mode >= 2 ? QStringLiteral("Liste des inscriptions") : QStringLiteral("Nom des élèves"));
    for (QListWidget *l : m_liste)
        l->clear();
    for (QPushButton *b : m_commande3)
        b->setEnabled(false);
    m_eleve[0]->clear();
    for (int i = 1; i < 4; ++i) {
        m_eleve[static_cast<size_t>(i)]->clear();
        m_eleve[static_cast<size_t>(i)]->setEnabled(false);
    }
    m_commande4[0]->setVisible(m_mode == 1 || m_mode == 2);
    m_commande4[1]->setVisible(m_mode == 1);
    for (QPushButton *b : m_commande4)
        b->setEnabled(false);
    m_etiquette1[1]->setVisible(false);
    m_etiquette4->setVisible(false);
    s.inscriptionsgroupe.clear();
    m_entree = -1;
    m_groupe = -1;

    affichergroupes();
    const bool aucun = m_groupesaffiches.isEmpty();

    m_commande1->setEnabled(true);
    m_commande2->setEnabled(true);
    defaut(m_commande1);
    // Deleting all groups needs access level 2 and at least one group.
    if (m_mode == 2 && !aucun)
        m_commande4[0]->setEnabled(s.niveauacces == 2);
    // With no group, only mode 0 can go on, since typing a new number creates one; the other modes
    // make Quitter the default.
    if (aucun && m_mode != 0) {
        m_commande1->setEnabled(false);
        defaut(m_commande2);
    }
    m_eleve[0]->setEnabled(true);
    m_eleve[0]->setFocus();
}

// The grid of the groups that hold files, or "Aucun groupe n'a été créé.".
void inscription::affichergroupes()
{
    // The group labels are rebuilt on each call, the old ones deleted first.
    qDeleteAll(m_numeros);
    m_numeros.clear();
    m_groupesaffiches = inscriptions::listergroupes();
    const double c = m_mode == 2 ? 435 : 310;
    for (int k = 0; k < m_groupesaffiches.size(); ++k) {
        const int g = m_groupesaffiches[k];
        // Single-digit numbers get a leading space to line up with two-digit ones.
        auto *e = etiquette(m_page, QStringLiteral("groupe_%1").arg(g), g < 10 ? QStringLiteral(" %1").arg(g) : QString::number(g),
                            8.25, false);
        // Twenty numbers per row, in cells of 435 twips in mode 2 and 310 otherwise. Example: the
        // 24th group (k = 23) in mode 0 sits in column 3 of the second row, at x 3080 + 930 =
        // 4010.
        placer(e, 3080 - m_decalage + c * (k % 20), enTwipsDessin(430 + 230 * (k / 20)), c, enTwipsDessin(230));
        e->show();
        m_numeros.append(e);
    }
    placer(m_aucun, m_mode == 2 ? 3300 : 4800 - m_decalage, enTwipsDessin(800), 3400, 360);
    // The notice shows only when no group exists, and stays above the grid.
    m_aucun->setVisible(m_groupesaffiches.isEmpty());
    m_aucun->raise();
}

void inscription::choisirgroupe()
{
    etatsession &s = session();
    const QString saisi = m_eleve[0]->text();
    // An invalid number shows the field's notice and leaves everything else unchanged.
    if (!ficheinscription::champvalide(0, saisi)) {
        ficheinscription::avischamp(0);
        m_eleve[0]->setFocus();
        return;
    }
    m_groupe = saisi.toInt();
    // The group's code and folder go into the session, where the reading and writing of its
    // registrations find them.
    s.codegroupe = inscriptions::codegroupe(m_groupe);
    s.dossiergroupe = inscriptions::dossiergroupe(m_groupe);
    // Only mode 0 creates the folder, so that a new group can be registered; the other modes only
    // read.
    if (m_mode == 0)
        QDir().mkpath(dossier::versChemin(s.dossiergroupe));

    const inscriptions::Lecture lu = inscriptions::lireinscriptions(s.dossiergroupe, s.inscriptionsgroupe);
    // An unreadable group leaves the session empty and asks for a group that exists.
    if (lu == inscriptions::Lecture::Illisible) {
        s.inscriptionsgroupe.clear();
        message(QStringLiteral("Écrire le numéro d'un des groupes déjà créés."));
        m_eleve[0]->clear();
        m_eleve[0]->setFocus();
        return;
    }
    if (m_mode >= 1)
        inscriptions::trierinscriptions(s.inscriptionsgroupe, static_cast<int>(s.inscriptionsgroupe.size()));
    remplirliste();
    s.eleve.prenom.clear();
    s.eleve.nom.clear();
    // OK and Quitter stay disabled until listergroupes; the rows of buttons take over from here.
    m_commande1->setEnabled(false);
    m_commande2->setEnabled(false);
    if (m_mode == 2)
        m_commande4[0]->setEnabled(false);

    const int n = static_cast<int>(s.inscriptionsgroupe.size());
    // A full group can take no more registrations in mode 0, and an empty one has nothing to
    // change, delete or show; both notify and go back to the group choice.
    if (m_mode == 0 && n >= inscriptions::maximumgroupe) {
        inscriptions::groupeplein(m_groupe);
        listergroupes();
        return;
    }
    if (m_mode >= 1 && n == 0) {
        inscriptions::groupevide(m_groupe);
        listergroupes();
        return;
    }
    // The rest waits for timer 2, which calls preparer.
    m_minuterie2->start();
}

void inscription::remplirliste()
{
    QListWidget *l = liste();
    l->clear();
    // Each entry's display name, in the session's order.
    for (const EntreeInscription &e : std::as_const(session().inscriptionsgroupe))
        l->addItem(e.nomaffiche);
}

void inscription::preparer()
{
    const int n = static_cast<int>(session().inscriptionsgroupe.size());
    // The heading carries the count only when there are two pupils or more.
    if (m_mode <= 1)
        m_etiquette3->setText(QStringLiteral("Noms des") + (n > 1 ? texte::nombreMessage(n) : QStringLiteral(" "))
                              + QStringLiteral(" élèves"));
    if (m_mode >= 1)
        m_etiquette4->setVisible(true);
    switch (m_mode) {
    case 0:
        fichesuivante();
        for (QPushButton *b : m_commande3)
            b->setEnabled(true);
        defaut(nullptr);
        for (int i = 1; i < 4; ++i)
            m_eleve[static_cast<size_t>(i)]->setEnabled(true);
        m_eleve[1]->setFocus();
        break;
    case 1:
        retourauxnoms();
        break;
    default:
        for (int i = 0; i < 4; ++i)
            m_commande3[static_cast<size_t>(i)]->setEnabled(true);
        defaut(m_commande3[0]);
        m_liste[2]->setFocus();
        // Row 0 becomes current without being selected, so the keyboard has a place to start but
        // nothing is chosen yet.
        if (m_liste[2]->count() > 0 && !m_liste[2]->currentItem())
            m_liste[2]->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        break;
    }
}

// Mode 0: a blank form numbered after the pupils already in the group.
void inscription::fichesuivante()
{
    const int n = static_cast<int>(session().inscriptionsgroupe.size());
    // A group of n pupils gets form number n + 1.
    m_etiquette1[1]->setText(QStringLiteral("Fiche d'inscription #") + texte::nombreMessage(n + 1));
    m_etiquette1[1]->setVisible(true);
    m_eleve[1]->setFocus();
}

// Mode 1: back to choosing a name in the list.
void inscription::retourauxnoms()
{
    // m_entree -1 means no entry is being edited; eventFilter then lets clicks in the name list
    // through.
    m_entree = -1;
    for (int i = 1; i < 4; ++i) {
        m_eleve[static_cast<size_t>(i)]->clear();
        m_eleve[static_cast<size_t>(i)]->setEnabled(false);
    }
    for (QPushButton *b : m_commande3)
        b->setEnabled(false);
    m_commande4[0]->setEnabled(true);
    m_commande4[1]->setEnabled(true);
    defaut(m_commande4[0]);
    m_liste[1]->setFocus();
    if (m_liste[1]->count() > 0 && !m_liste[1]->currentItem())
        m_liste[1]->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

bool inscription::verifier(int champ)
{
    // A bad field shows its notice and takes the focus.
    if (ficheinscription::champvalide(champ, m_eleve[static_cast<size_t>(champ)]->text()))
        return true;
    ficheinscription::avischamp(champ);
    m_eleve[static_cast<size_t>(champ)]->setFocus();
    return false;
}

// Saves the form; `bouton` may become another button (a write that failed acts as
// "&Corriger", a full group as "&Changer de groupe"). False when the button must
// not act.
bool inscription::enregistrer(int &bouton)
{
    etatsession &s = session();
    // Fields 1 to 3 are checked in order and the first bad one stops the save.
    for (int champ = 1; champ <= 3; ++champ)
        if (!verifier(champ))
            return false;
    const QString activites = ficheinscription::activites(m_coche1[1]->isChecked(), m_coche1[2]->isChecked(),
                                                          m_coche1[3]->isChecked());
    // At least one activity must be ticked; the focus goes to the "all" box.
    if (activites.isEmpty()) {
        ficheinscription::avisactivites();
        m_coche1[0]->setFocus();
        return false;
    }
    const QString prenom = m_eleve[1]->text().trimmed();
    const QString nom = m_eleve[2]->text().trimmed();
    const QString lecon = m_eleve[3]->text().trimmed();
    using ficheinscription::Resultat;
    if (m_mode == 0) {
        // A namesake keeps the form for correction. A failed write turns the button into 1,
        // &Corriger, and the button still acts.
        const Resultat r = ficheinscription::inscrire(prenom, nom, lecon.toInt(), activites);
        if (r == Resultat::Homonyme) {
            m_eleve[1]->setFocus();
            return false;
        }
        if (r == Resultat::Echec) {
            bouton = 1;
            return true;
        }
        // After inscrire, the session's eleve and fichiercourant hold the new pupil, listed
        // surname first and not chosen.
        const QString affiche = s.eleve.nom + QLatin1Char(' ') + s.eleve.prenom;
        m_liste[0]->addItem(affiche);
        s.inscriptionsgroupe.append({s.fichiercourant, affiche, false});
        // The first pupil of a group creates it: the grid shows it at once.
        if (!m_groupesaffiches.contains(m_groupe))
            affichergroupes();
        for (int i = 1; i < 4; ++i)
            m_eleve[static_cast<size_t>(i)]->clear();
        const int n = static_cast<int>(s.inscriptionsgroupe.size());
        m_etiquette3->setText(QStringLiteral("Noms des") + (n > 1 ? texte::nombreMessage(n) : QStringLiteral(" "))
                              + QStringLiteral(" élèves"));
        // Once the group holds maximumgroupe pupils, the notice shows and the button becomes 2,
        // back to the groups.
        if (n > inscriptions::maximumgroupe - 1) {
            inscriptions::groupeplein(m_groupe);
            bouton = 2;
        }
        return true;
    }
    // Mode 1 changes entry m_entree, passing the starting lesson shown when it was chosen.
    const Resultat r = ficheinscription::modifier(s.inscriptionsgroupe, m_entree, prenom, nom, lecon, m_leconmontree,
                                                  activites);
    if (r == Resultat::Homonyme) {
        m_eleve[1]->setFocus();
        return false;
    }
    if (r == Resultat::Echec) {
        bouton = 1;
        return true;
    }
    // A written change refills the list, as the names may have changed.
    if (r == Resultat::Ecrit)
        remplirliste();
    return true;
}

void inscription::commande3(int i)
{
    // Modes 2 and 3 read buttons 0 to 3 as: act on the chosen, act on the whole group, choose
    // another group, quit.
    if (m_mode >= 2) {
        switch (i) {
        case 0: m_mode == 2 ? supprimerchoisies() : visualiser(false); break;
        case 1: m_mode == 2 ? supprimergroupe() : visualiser(true); break;
        case 2: listergroupes(); break;
        default: quitter(); break;
        }
        return;
    }
    int bouton = i;
    // In the form modes, buttons 0, 2 and 4 save first. A blank form lets buttons 2 and 4 leave
    // without saving, but button 0 still goes through enregistrer.
    if (i % 2 == 0) {
        const bool vide = m_eleve[1]->text().isEmpty() && m_eleve[2]->text().isEmpty() && m_eleve[3]->text().isEmpty();
        if (!(vide && i != 0) && !enregistrer(bouton))
            return;
    }
    // Button 0 opens the next form or goes back to the names; 1 returns to the first name; 2 lists
    // the groups; 3 and 4 call quitter.
    switch (bouton) {
    case 0:
        if (m_mode == 0)
            fichesuivante();
        else
            retourauxnoms();
        break;
    case 1: m_eleve[1]->setFocus(); break;
    case 2: listergroupes(); break;
    default: quitter(); break;
    }
}

void inscription::commande4(int i)
{
    // In mode 2 the row's only visible button deletes every group.
    if (m_mode == 2) {
        supprimertout();
        return;
    }
    // In mode 1 button 0 chooses the listed name and button 1 goes back to the groups.
    if (i == 0) {
        choisirnom();
        return;
    }
    m_commande4[0]->setEnabled(false);
    m_commande4[1]->setEnabled(false);
    listergroupes();
}

void inscription::choisirnom()
{
    etatsession &s = session();
    m_etiquette4->setVisible(false);
    const int ligne = m_liste[1]->currentRow();
    // The current row must also be selected and inside the session's entries.
    if (ligne < 0 || !m_liste[1]->currentItem()->isSelected() || ligne >= s.inscriptionsgroupe.size()) {
        consignechoix(QStringLiteral(" nom"), QStringLiteral("le"), QString(), QString());
        m_liste[1]->setFocus();
        return;
    }
    // choisir loads the pupil into the session's eleve and the lesson to show into m_leconmontree;
    // false means the file is damaged.
    if (!ficheinscription::choisir(s.inscriptionsgroupe[ligne], m_leconmontree)) {
        message(QStringLiteral("Le fichier de cet utilisateur est abîmé."));
        m_liste[1]->setFocus();
        return;
    }
    // m_entree marks the entry that enregistrer will change.
    m_entree = ligne;
    m_eleve[1]->setText(s.eleve.prenom);
    m_eleve[2]->setText(s.eleve.nom);
    m_eleve[3]->setText(m_leconmontree);
    cocheractivites(s.eleve.activiteseleve);
    for (int k = 1; k < 4; ++k)
        m_eleve[static_cast<size_t>(k)]->setEnabled(true);
    for (QPushButton *b : m_commande3)
        b->setEnabled(true);
    m_commande4[0]->setEnabled(false);
    m_commande4[1]->setEnabled(false);
    defaut(nullptr);
    m_eleve[1]->setFocus();
}

void inscription::cocheractivites(const QString &activites)
{
    m_coches->poser(activites.contains(QLatin1Char('0')), activites.contains(QLatin1Char('1')),
                    activites.contains(QLatin1Char('2')));
}

void inscription::supprimerchoisies()
{
    etatsession &s = session();
    m_etiquette4->setVisible(false);
    QList<int> choisies;
    // Selected rows are gathered in ascending order.
    for (int k = 0; k < m_liste[2]->count(); ++k)
        if (m_liste[2]->item(k)->isSelected())
            choisies.append(k);
    if (choisies.isEmpty()) {
        consignechoix(QStringLiteral("e inscription"), QStringLiteral("la"), QStringLiteral("e"),
                                    QStringLiteral("On peut effectuer plusieurs choix."));
        m_liste[2]->setFocus();
        return;
    }
    if (message(QStringLiteral("Désirez-vous supprimer ") + QStringLiteral("le(s) inscriptions(s) sélectionnée(s)?"),
                Icone::Question, BoutonOui | BoutonNon)
        != BoutonOui) {
        m_liste[2]->setFocus();
        return;
    }
    // Files are deleted one at a time; the first nonzero coderetour ends the work here.
    for (int k : std::as_const(choisies)) {
        inscriptions::supprimerfichier(s.inscriptionsgroupe[k].chemin);
        if (s.coderetour != 0) {
            if (s.coderetour == 1) // 2: a pupil at work, told already
                message(QStringLiteral("Impossible de supprimer le(s) inscription(s)"));
            m_liste[2]->setFocus();
            return;
        }
    }
    // Removing from the last index down keeps the earlier indices valid: rows 1 and 3 go as 3,
    // then 1.
    for (int j = static_cast<int>(choisies.size()) - 1; j >= 0; --j)
        s.inscriptionsgroupe.removeAt(choisies[j]);
    remplirliste();
    m_liste[2]->setFocus();
}

void inscription::supprimergroupe()
{
    if (message(QStringLiteral("Désirez-vous supprimer ") + QStringLiteral("toutes les inscriptions de ce groupe?"),
                Icone::Question, BoutonOui | BoutonNon)
        != BoutonOui) {
        m_liste[2]->setFocus();
        return;
    }
    // On failure the list stays; on success the screen goes back to the groups.
    if (!inscriptions::supprimergroupe(m_groupe)) {
        message(QStringLiteral("Impossible de supprimer le(s) inscription(s)"));
        m_liste[2]->setFocus();
        return;
    }
    m_liste[2]->clear();
    listergroupes();
}

void inscription::supprimertout()
{
    if (message(QStringLiteral("Cette option permet de détruire tous les groupes.") + session().sautligne
                    + QStringLiteral("Désirez-vous supprimer toutes les inscriptions de tous les groupes?"),
                Icone::Question, BoutonOui | BoutonNon)
        != BoutonOui) {
        m_eleve[0]->setFocus();
        return;
    }
    // Then back to the group choice, with the groups listed afresh.
    inscriptions::supprimertouslesgroupes();
    listergroupes();
}

void inscription::visualiser(bool tout)
{
    etatsession &s = session();
    s.bilaneleve = false;
    if (tout)
        m_liste[2]->selectAll();
    int n = 0;
    // Each entry's choisie flag copies the selection of the same row; k stops at the shorter of
    // the list and the entries.
    for (int k = 0; k < m_liste[2]->count() && k < s.inscriptionsgroupe.size(); ++k) {
        s.inscriptionsgroupe[k].choisie = m_liste[2]->item(k)->isSelected();
        n += s.inscriptionsgroupe[k].choisie ? 1 : 0;
    }
    if (n == 0) {
        consignechoix(QStringLiteral("e inscription"), QStringLiteral("la"), QStringLiteral("e"),
                                    QStringLiteral("On peut effectuer plusieurs choix."));
        m_liste[2]->setFocus();
        return;
    }
    // The results screen is closed, then opened again, with the choisie flags set.
    navigation().fermer(ecran::bilan);
    navigation().ouvrir(ecran::bilan);
}

void inscription::retourbilan(int action)
{
    // The results screen asks either to go back to the group choice or, for any other action, to
    // clear the choice and return to the list.
    if (action == static_cast<int>(inscriptions::RetourBilan::ListerGroupes)) {
        listergroupes();
        return;
    }
    m_liste[2]->clearSelection();
    for (EntreeInscription &e : session().inscriptionsgroupe)
        e.choisie = false;
    m_liste[2]->setFocus();
}

void inscription::quitter()
{
    // The lesson index is reset, and the identification screen is opened before this one closes.
    session().eleve.indexlecon = 0;
    navigation().ouvrir(ecran::identification);
    navigation().fermer(ecran::inscription);
}

bool inscription::eventFilter(QObject *objet, QEvent *evenement)
{
    const QEvent::Type type = evenement->type();
    // In mode 0, a click in the display-only name list sends focus to the group box; clicks in
    // list 1 are swallowed while an entry is being edited, so the choice cannot change under the
    // form.
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)) {
        if (objet == m_liste[0]->viewport() && m_mode == 0) {
            m_eleve[0]->setFocus();
            return true;
        }
        if (objet == m_liste[1]->viewport() && m_entree >= 0) {
            m_eleve[1]->setFocus();
            return true;
        }
        return QWidget::eventFilter(objet, evenement);
    }
    if (type != QEvent::KeyPress)
        return QWidget::eventFilter(objet, evenement);
    auto *k = static_cast<QKeyEvent *>(evenement);
    const bool entree = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    // In the form boxes, Enter or Down checks the field and moves to the next box, or from the
    // lesson box to the first button; Up goes back; any other key goes on to the box.
    for (int i = 1; i < 4; ++i) {
        if (objet != m_eleve[static_cast<size_t>(i)])
            continue;
        if (entree || k->key() == Qt::Key_Down) {
            if (verifier(i)) {
                if (i < 3)
                    m_eleve[static_cast<size_t>(i + 1)]->setFocus();
                else
                    m_commande3[0]->setFocus();
            }
            return true;
        }
        if (k->key() == Qt::Key_Up) {
            if (i > 1)
                m_eleve[static_cast<size_t>(i - 1)]->setFocus();
            return true;
        }
        return false;
    }
    // Enter in the group box or a list clicks the current default button when it is enabled and
    // visible, and is swallowed either way.
    if (entree && (objet == m_eleve[0] || objet == m_liste[0] || objet == m_liste[1] || objet == m_liste[2])) {
        if (m_defaut && m_defaut->isEnabled() && m_defaut->isVisible())
            m_defaut->click();
        return true;
    }
    return QWidget::eventFilter(objet, evenement);
}

void inscription::mousePressEvent(QMouseEvent *e)
{
    // A click on the screen itself calls fermerbilan before the usual handling; a double click
    // below does the same.
    fermerbilan();
    QWidget::mousePressEvent(e);
}

void inscription::mouseDoubleClickEvent(QMouseEvent *e)
{
    fermerbilan();
    QWidget::mouseDoubleClickEvent(e);
}
