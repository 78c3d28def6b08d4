/*
 * Holds the program's one main window: an inner area where each main screen, built by the factory
 * the Assemblage gives for its number, is sized to fill the area, with the password prompt and a
 * curtain label above it. The menu bar is built once. Each entry that leads to a screen is enabled
 * only if that screen can be built. The handlers save and clear the session where needed, set the
 * session's mode and required access level, then open either the password prompt or the chosen
 * screen. Restarting builds a new MDI1 and deletes this one, so the file-level pointer and the
 * installed seams must follow the newest window.
 */
#include "shell/ecrans/mdi1.h"

#include "core/echelle.h"
#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "core/messages.h"
#include "core/sequence.h"
#include "shell/accesmenus.h"
#include "shell/ecrans/echelonner.h"
#include "shell/ecrans/entreebouton.h"
#include "shell/ecrans/cadrefocus.h"
#include "shell/ecrans/mnemoniques.h"
#include "shell/ecrans/ecranactivite.h"
#include "shell/ecrans/motpasrep.h"
#include "shell/ecrans/motpasse.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

namespace {

// The window built last. The destructor unhooks the seams only while it still points to itself, so
// when redemarrer builds a new MDI1 before this one is deleted, the old window's destructor leaves
// the new one installed.
MDI1 *principale = nullptr;

struct EntreeCouleur {
    const char *legende;
    qint32 valeur;
};

// The index is the number that couleurs(i) and changercouleur receive; couleurmenu guards the
// range.
const EntreeCouleur couleursmenu[7] = {
    {"&bleu", 0xC0C000},  {"&gris", 0xC0C0C0},   {"gris &foncé", 0x808080}, {"blan&c", 0xFFFFFF},
    {"&rouge", 0x0000FF}, {"&violet", 0x800080}, {"&turquoise", 0x808000},
};

// Indexed like gestion(i): "-" at 4 becomes a separator, entry 6 becomes a submenu of two
// exercises, and the rest call gestion(i).
const char *legendesgestion[9] = {
    "&Inscrire des utilisateurs", "&Supprimer des inscriptions", "&Modifier des inscriptions",
    "&Afficher les résultats ",   "-",                           "Modifier les &paramètres",
    "Modifier ou créer une &leçon", "Imp&rimer des problèmes",   "Modifier le m&ot de passe",
};

} // namespace

bool MDI1::disponible(int numero) const
{
    // Tests the key, not the factory: a number registered with a null factory counts as available,
    // though ouvrir then builds nothing.
    return m_assemblage.ecrans.contains(numero);
}

MDI1::MDI1(const Assemblage &assemblage)
    : m_assemblage(assemblage)
{
    // The window becomes the navigation, menus and sequence seam before any screen exists, so
    // screens built later reach this window through them.
    principale = this;
    installerNavigation(this);
    installerMenus(this);
    installerSequence(m_assemblage.sequence);
    installerEntreeBouton();
    installerMnemoniques();
    CadreFocus::installer();
    setObjectName(QStringLiteral("MDI1"));
    initialiserdossier();
    const Facteurs f = facteursecran();
    // A display factor the user changed is kept; the pixel ratio is refreshed every time.
    if (!session().affichagechange)
        session().facteurecran = f.facteurecran;
    session().rapportpixels = f.rapportpixels;
    setWindowTitle(QStringLiteral("QUENDRAL"));
    resize(pixels(4680), pixels(3195));
    m_zone = new QWidget(this);
    m_zone->setObjectName(QStringLiteral("zone"));
    fond(m_zone, 0x000000);
    setCentralWidget(m_zone);
    // Child of the inner area and hidden; only lecons shows it.
    m_rideau = new QLabel(m_zone);
    m_rideau->setObjectName(QStringLiteral("Image1"));
    fond(m_rideau, 0xC0C000);
    m_rideau->hide();
    construireMenus();
}

MDI1::~MDI1()
{
    if (principale == this) {
        principale = nullptr;
        installerNavigation(nullptr);
        installerMenus(nullptr);
        installerSequence(nullptr);
    }
}

MDI1 *MDI1::instance()
{
    return principale;
}

qint32 MDI1::couleurmenu(int i)
{
    // An index outside 0..6 falls back to the same value as the first entry, e.g. couleurmenu(7)
    // gives 0xC0C000.
    return (i >= 0 && i < 7) ? couleursmenu[i].valeur : 0xC0C000;
}

void MDI1::construireMenus()
{
    QMenuBar *barre = menuBar();
    auto nommer = [](QAction *a, const QString &nom) {
        a->setObjectName(nom);
        return a;
    };

    QMenu *quitte = barre->addMenu(QStringLiteral("&Quitter"));
    quitte->setObjectName(QStringLiteral("quitte"));
    // appliquer and etat dereference m_menus.value(m) unchecked, so any Menu they receive must
    // have been registered in this method.
    m_menus[Menu::quitte] = quitte->menuAction();
    QAction *a = nommer(quitte->addAction(QStringLiteral("&Redémarrer le logiciel")), QStringLiteral("quitter_0"));
    connect(a, &QAction::triggered, this, [this] { quitter(0); });
    m_menus[Menu::redemarrer] = a;
    a = nommer(quitte->addAction(QStringLiteral("&Quitter le logiciel")), QStringLiteral("quitter_1"));
    connect(a, &QAction::triggered, this, [this] { quitter(1); });
    m_menus[Menu::quitterlogiciel] = a;

    a = nommer(barre->addAction(QStringLiteral("&Leçons")), QStringLiteral("Leçons"));
    connect(a, &QAction::triggered, this, &MDI1::lecons);
    m_menus[Menu::lecons] = a;

    a = nommer(barre->addAction(QStringLiteral("&Bilan")), QStringLiteral("bilan"));
    connect(a, &QAction::triggered, this, &MDI1::bilan);
    m_menus[Menu::bilan] = a;

    QMenu *couleur = barre->addMenu(QStringLiteral("&Couleurs"));
    couleur->setObjectName(QStringLiteral("couleur"));
    m_menus[Menu::couleur] = couleur->menuAction();
    // The colour actions are not kept in m_menus; they follow the Couleurs menu's own action,
    // which enables or disables the whole submenu.
    for (int i = 0; i < 7; ++i) {
        a = nommer(couleur->addAction(QString::fromUtf8(couleursmenu[i].legende)),
                   QStringLiteral("scouleur_%1").arg(i));
        connect(a, &QAction::triggered, this, [this, i] { couleurs(i); });
    }

    QMenu *gestionnaire = barre->addMenu(QStringLiteral("&Gestionnaire"));
    gestionnaire->setObjectName(QStringLiteral("gestionnaire"));
    m_menus[Menu::gestionnaire] = gestionnaire->menuAction();
    for (int i = 0; i < 9; ++i) {
        // The separator also goes into m_gestion, so that m_gestion[i] matches gestion(i) for i
        // from 0 to 8.
        if (i == 4) {
            a = gestionnaire->addSeparator();
        } else if (i == 6) {
            QMenu *sous = gestionnaire->addMenu(QString::fromUtf8(legendesgestion[i]));
            sous->setObjectName(QStringLiteral("gestion_6"));
            a = sous->menuAction();
            const QString legendes[2] = {QStringLiteral("de l'activité «&problèmes écrits»"),
                                         QStringLiteral("de l'activité «l'agent &Tazmir»")};
            for (int k = 0; k < 2; ++k) {
                QAction *e = nommer(sous->addAction(legendes[k]), QStringLiteral("exercice_%1").arg(k));
                connect(e, &QAction::triggered, this, [this, k] { exercice(k); });
                // Both exercises edit through the editor screen, so that screen's availability
                // gates them and their submenu.
                e->setEnabled(disponible(ecran::editeur));
                m_exercice.append(e);
            }
            sous->menuAction()->setEnabled(disponible(ecran::editeur));
        } else {
            a = gestionnaire->addAction(QString::fromUtf8(legendesgestion[i]));
            connect(a, &QAction::triggered, this, [this, i] { gestion(i); });
            a->setEnabled(disponible(accesmenus::ecranpour(i)));
        }
        // Set after the branches, so the separator and the submenu's action are named gestion_4
        // and gestion_6 too.
        a->setObjectName(QStringLiteral("gestion_%1").arg(i));
        m_gestion.append(a);
        // Inserted after entry 3 but kept out of m_gestion, so that list keeps its nine indexes.
        if (i == 3) {
            // The class overview, beside the results and under their access level.
            QAction *v = nommer(gestionnaire->addAction(QStringLiteral("&Vue d'ensemble de la classe")),
                                QStringLiteral("gestion_%1").arg(accesmenus::vueclasse));
            connect(v, &QAction::triggered, this, [this] { gestion(accesmenus::vueclasse); });
            v->setEnabled(disponible(accesmenus::ecranpour(accesmenus::vueclasse)));
        }
    }

    QMenu *info = barre->addMenu(QStringLiteral("&Informations"));
    info->setObjectName(QStringLiteral("info"));
    m_menus[Menu::info] = info->menuAction();
    a = nommer(info->addAction(QStringLiteral("É&diteur")), QStringLiteral("infor_0"));
    connect(a, &QAction::triggered, this, &MDI1::editeur);
    m_menus[Menu::editeur] = a;
    a = nommer(info->addAction(QStringLiteral("&Guide")), QStringLiteral("infor_1"));
    connect(a, &QAction::triggered, this, &MDI1::guide);
    m_menus[Menu::guide] = a;

    a = nommer(barre->addAction(QStringLiteral("&Aide")), QStringLiteral("aide"));
    connect(a, &QAction::triggered, this, &MDI1::aide);
    m_menus[Menu::aide] = a;
}

void MDI1::activerMenu(Menu m, bool actif)
{
    appliquer({{m, actif ? EtatMenu::actif : EtatMenu::inactif}});
}

bool MDI1::menuActif(Menu m) const
{
    return etat(m) == EtatMenu::actif;
}

void MDI1::appliquer(const DeclarationMenus &declaration)
{
    // Entries absent from the declaration keep whatever state they had.
    for (const auto &[m, e] : declaration) {
        QAction *a = m_menus.value(m);
        bool actif = e == EtatMenu::actif;
        // An entry whose screen is not part of this program stays disabled.
        if (m == Menu::bilan)
            actif = actif && disponible(ecran::bilan);
        else if (m == Menu::lecons)
            actif = actif && disponible(ecran::choixlecons);
        else if (m == Menu::guide)
            actif = actif && disponible(ecran::guide);
        // Hidden only for cache; inactif leaves the entry visible but disabled.
        a->setVisible(e != EtatMenu::cache);
        a->setEnabled(actif);
    }
}

EtatMenu MDI1::etat(Menu m) const
{
    const QAction *a = m_menus.value(m);
    // Read back from the action itself, so an entry declared actif but gated off above reports
    // inactif.
    if (!a->isVisible())
        return EtatMenu::cache;
    return a->isEnabled() ? EtatMenu::actif : EtatMenu::inactif;
}

QWidget *MDI1::ecran(int numero) const
{
    return m_ecrans.value(numero).data();
}

void MDI1::ouvrir(int numero)
{
    // An unknown number gives a null factory and nothing happens.
    const FabriqueEcran fabrique = m_assemblage.ecrans.value(numero);
    if (!fabrique)
        return;
    // The new screen is built before the old one of the same number is taken away. oter also
    // closes the password prompt when the number is the identification screen.
    QWidget *w = fabrique(m_zone);
    oter(numero);
    m_ecrans[numero] = w;
    w->show();
    w->raise();
    // The prompt, if still open, stays above the screen just raised.
    if (m_invite)
        m_invite->raise();
    disposer();
}

void MDI1::fermer(int numero)
{
    oter(numero);
}

void MDI1::oter(int numero)
{
    // The password prompt stands over the identification card: whatever takes the
    // card away (the lesson chooser, a pupil's activity, a management screen) leaves
    // the prompt nothing to guard, and a password typed later would open a screen
    // over whatever is then in front.
    if (numero == ecran::identification)
        fermerInvite();
    // The entry leaves the table at once; deletion is deferred so a screen calling this from its
    // own slot can return first. The QPointer is null if the widget is already gone.
    QPointer<QWidget> w = m_ecrans.take(numero);
    if (w) {
        w->hide();
        w->deleteLater();
    }
}

bool MDI1::estOuvert(int numero) const
{
    // False both when the number was never opened and when its widget has since been destroyed,
    // since the QPointer then becomes null.
    return !m_ecrans.value(numero).isNull();
}

void MDI1::titre(const QString &texte)
{
    setWindowTitle(texte);
}

// A main screen standing alone takes the whole inner area; its controls keep their
// scaled places counted from its top left corner.
void MDI1::disposer()
{
    // Every screen still alive, and the curtain, take the whole inner area.
    for (const QPointer<QWidget> &w : std::as_const(m_ecrans))
        if (w)
            w->setGeometry(m_zone->rect());
    m_rideau->setGeometry(0, 0, m_zone->width(), m_zone->height());
}

void MDI1::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    disposer();
}

void MDI1::closeEvent(QCloseEvent *e)
{
    // The flag makes fin run once. redemarrer sets it too, so the window it leaves behind neither
    // ends the program nor quits.
    if (!m_fermetureprogramme) {
        m_fermetureprogramme = true;
        if (m_assemblage.fin)
            m_assemblage.fin();
        // Queued, so the close event finishes before the event loop stops.
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }
    e->accept();
}

void MDI1::quitter(int i)
{
    // The current work is saved on both paths, before closing or restarting.
    enregistrerencours();
    if (i == 1) {
        close();
        return;
    }
    redemarrer();
}

void MDI1::redemarrer()
{
    etatsession &s = session();
    if (m_assemblage.redemarrage)
        m_assemblage.redemarrage();
    // Resets the pupil's colour to the default colour and the access level to 0 before the session
    // is cleared.
    s.eleve.couleurfond = 0xC0C000;
    s.niveauacces = 0;
    effacersession();
    // The window is closed with all its screens and opened again.
    m_fermetureprogramme = true;
    const bool maximisee = isMaximized();
    // The new window copies the geometry and maximised state. Its constructor takes over the
    // file-level pointer and the seams, and opens no screen, so identification is opened here.
    auto *nouvelle = new MDI1(m_assemblage);
    nouvelle->setAttribute(Qt::WA_DeleteOnClose);
    nouvelle->setGeometry(geometry());
    if (maximisee)
        nouvelle->showMaximized();
    else
        nouvelle->show();
    nouvelle->ouvrir(ecran::identification);
    // The old screens are deleted and the table emptied. The old window is hidden and deleted
    // later, and its destructor then finds the pointer no longer its own.
    for (const QPointer<QWidget> &w : std::as_const(m_ecrans))
        if (w)
            w->deleteLater();
    m_ecrans.clear();
    hide();
    deleteLater();
}

void MDI1::lecons()
{
    effacersession();
    activerMenu(Menu::lecons, false);
    activerMenu(Menu::gestionnaire, false);
    activerMenu(Menu::guide, false);
    if (auto *f = dynamic_cast<EcranAvecFiche *>(ecran(ecran::identification)))
        f->masquerfiche();
    // The curtain is raised above the identification screen; ouvrir then raises the chooser above
    // the curtain. The curtain is hidden once identification has been closed.
    m_rideau->show();
    m_rideau->raise();
    ouvrir(ecran::choixlecons);
    fermer(ecran::identification);
    m_rideau->hide();
}

void MDI1::bilan()
{
    session().bilaneleve = true;
    // Closed first, so the previous report is removed before the new one is built. The session
    // flag is set before that build.
    fermer(ecran::bilan);
    ouvrir(ecran::bilan);
}

void MDI1::couleurs(int i)
{
    etatsession &s = session();
    s.eleve.couleurfond = couleurmenu(i);
    // Only an activity screen that is the current screen is recoloured at once; the session keeps
    // the colour in every case.
    if (auto *a = dynamic_cast<EcranActivite *>(ecran(s.ecrancourant)))
        a->changercouleur(s.eleve.couleurfond, i);
}

void MDI1::gestion(int i)
{
    etatsession &s = session();
    enregistrerencours();
    effacersession();
    // 4 and 6 are the separator and the submenu, which are not connected to gestion; they return
    // only after the session was saved and cleared.
    if (i == 4 || i == 6)
        return;
    s.modeecran = i;
    s.niveauexige = accesmenus::niveaurequis(i);
    if (accesmenus::fautdemander())
        ouvrirInvite();
    else
        ouvrirmenu();
}

void MDI1::exercice(int i)
{
    etatsession &s = session();
    // Exercise k becomes mode 9 or 10, after gestion's 0 to 8. Unlike gestion and guide, the
    // session is neither saved nor cleared here.
    s.modeecran = i + 9;
    s.niveauexige = accesmenus::niveaurequis(s.modeecran);
    if (accesmenus::fautdemander())
        ouvrirInvite();
    else
        ouvrirmenu();
}

void MDI1::guide()
{
    etatsession &s = session();
    enregistrerencours();
    effacersession();
    s.modeecran = accesmenus::guide;
    s.niveauexige = accesmenus::niveaurequis(accesmenus::guide);
    if (accesmenus::fautdemander())
        ouvrirInvite();
    else
        ouvrirmenu();
}

void MDI1::ouvrirInvite()
{
    fermerInvite();
    // Shifted right by half of the inner area's width beyond pixels(9600): if that is 9600 and the
    // area is 12000 wide, by 1200; a narrower area gives no shift.
    m_invite = new motpasrep(m_zone);
    // Over the identification card, whose page is centred across the inner area.
    m_invite->move(m_invite->x() + std::max(0, (m_zone->width() - pixels(9600)) / 2), m_invite->y());
    connect(m_invite.data(), &motpasrep::repondu, this, [this](const QString &saisi, bool ok) {
        // The prompt deletes itself later, so closing it from inside its own signal is allowed.
        fermerInvite();
        // A pupil identified while the prompt stood open: a menu now would put the
        // pupil back at the first lesson of the programme.
        if (session().aenregistrer)
            return;
        // Cancel arrives here too, with an empty text and ok false; accesmenus decides what
        // ouvrirmenu then allows.
        accesmenus::verifiermotdepasse(saisi, ok);
        ouvrirmenu();
    });
    m_invite->show();
    m_invite->raise();
    // prendreFocus also clears whatever the field held before.
    m_invite->prendreFocus();
}

void MDI1::fermerInvite()
{
    if (m_invite) {
        m_invite->hide();
        m_invite->deleteLater();
        m_invite = nullptr;
    }
}

void MDI1::ouvrirmenu()
{
    etatsession &s = session();
    // Refused: the message is shown and the identification screen stays open.
    if (!accesmenus::autorise()) {
        message(QStringLiteral("Mot de passe inexact"));
        return;
    }
    // Kept because modeecran is overwritten below, and ecranpour needs the original code.
    const int code = s.modeecran;
    if (auto *f = dynamic_cast<EcranAvecFiche *>(ecran(ecran::identification)))
        f->masquerfiche();
    s.eleve.indexlecon = 0;
    // All these menus are disabled when a chosen screen opens; that screen may declare them again.
    for (Menu m : {Menu::couleur, Menu::bilan, Menu::lecons, Menu::quitte, Menu::gestionnaire, Menu::aide, Menu::guide})
        activerMenu(m, false);
    s.modeecran = accesmenus::modepour(code);
    ouvrir(accesmenus::ecranpour(code));
    // Closed after the new screen opens; through oter this also closes any prompt still open.
    fermer(ecran::identification);
}

void MDI1::editeur()
{
    const etatsession &s = session();
    const QString texte = QStringLiteral("QUENDRAL") + s.sautligne
                          + QStringLiteral("Logiciel d'entraînement à la résolution de problèmes") + s.sautligne
                          + s.sautligne + QStringLiteral("Éditions Quendral") + s.sautligne
                          + QStringLiteral("Service aux écoles") + s.sautligne
                          + QStringLiteral("Courriel : ecoles@quendral.example") + s.sautligne
                          + QStringLiteral("Version ") + QStringLiteral(QUENDRAL_VERSION);
    messagerie().afficher({QStringLiteral("Éditeur"), texte, Icone::Aucune, BoutonOk, 0});
}

void MDI1::aide()
{
    const etatsession &s = session();
    // The identification screen's help text lives here. Any other screen shows help only if it is
    // an EcranAvecAide; otherwise nothing happens.
    if (s.ecrancourant == ecran::identification) {
        const QString &n = s.sautligne;
        message(QStringLiteral("Remplir la fiche en indiquant d'abord") + n
                + QStringLiteral("numéro d'un groupe entre 0 et 99.") + n + n
                + QStringLiteral("Écrire ensuite ton prénom et ton nom.") + n + n
                + QStringLiteral("Après chaque information, appuyer sur") + n
                + QStringLiteral("la touche TAB ou ENTER.") + n);
    } else if (auto *a = dynamic_cast<EcranAvecAide *>(ecran(s.ecrancourant))) {
        a->aide();
    }
}
