// Every screen as a screen reader and the keyboard meet it. The accessible tree
// walked from the main window: a control that takes the focus has a name saying what
// it is, a picture has a description, and every text shown is readable against what
// lies under it (its colours read from the palettes, not from pixels). The texts
// that appear are announced; Tab stays inside a frame that is open; the focus is
// ringed.

#include "constructions/ecrans/tableau.h"
#include "core/contraste.h"
#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "core/hasard.h"
#include "core/horloge.h"
#include "core/navigation.h"
#include "investigations/ecrans/dessinsobjets.h"
#include "investigations/ecrans/peintremetafichier.h"
#include "session/sequenceur.h"
#include "problems/ecrans/feuille4.h"
#include "shell/ecrans/cadrefocus.h"
#include "shell/ecrans/cercle.h"
#include "shell/ecrans/echelonner.h"
#include "shell/ecrans/ecranactivite.h"
#include "app/ecrans/assemblage.h"
#include "shell/ecrans/mdi1.h"

#include "support/clavier.h"
#include "support/dossiertemporaire.h"
#include "support/feuille4test.h"
#include "support/messagerietest.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QMenuBar>
#include <QRegularExpression>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleOption>
#include <QtTest/QtTest>

namespace {

QString chemin(const QWidget *w)
{
    QStringList noms;
    for (const QWidget *p = w; p; p = p->parentWidget())
        if (!p->objectName().isEmpty())
            noms.prepend(p->objectName());
    return noms.join(QLatin1Char('/'));
}

bool peintFond(const QWidget *w)
{
    return w->autoFillBackground() || w->testAttribute(Qt::WA_StyledBackground) || dynamic_cast<const Cercle *>(w);
}

// The colour under the middle of a widget: the topmost sibling below it (or below
// one of its parents) that paints a background there, else the nearest parent that
// does.
QColor fondSous(const QWidget *w)
{
    const QWidget *enfant = w;
    for (const QWidget *parent = w->parentWidget(); parent; enfant = parent, parent = parent->parentWidget()) {
        const QPoint centre = enfant->mapTo(parent, enfant->rect().center());
        const QObjectList &freres = parent->children();
        for (qsizetype i = freres.indexOf(const_cast<QWidget *>(enfant)) - 1; i >= 0; --i) {
            const auto *f = qobject_cast<const QWidget *>(freres.at(i));
            if (f && f->isVisible() && !f->isWindow() && peintFond(f) && f->geometry().contains(centre))
                return f->palette().color(f->backgroundRole());
        }
        if (peintFond(parent))
            return parent->palette().color(parent->backgroundRole());
    }
    return Qt::white;
}

// What assistive technology was told: each description announced, with the name
// of the control that carries it.
struct Annonce {
    QString controle;
    QString texte;
};
QList<Annonce> *annonces = nullptr;

void ecouter(QAccessibleEvent *e)
{
    if (!annonces || e->type() != QAccessible::Alert)
        return;
    QAccessibleInterface *i = e->accessibleInterface();
    if (!i)
        return;
    annonces->append({i->text(QAccessible::Name), i->text(QAccessible::Description)});
}

// True when an announcement holds the text, with the control's name holding nom.
bool annonce(const QList<Annonce> &liste, const QString &texte, const QString &nom = QString())
{
    for (const Annonce &a : liste)
        if (a.texte.contains(texte.simplified()) && a.controle.contains(nom))
            return true;
    return false;
}

QString lister(const QList<Annonce> &liste)
{
    QStringList l;
    for (const Annonce &a : liste)
        l << QStringLiteral("[%1] %2").arg(a.controle, a.texte);
    return l.join(QLatin1Char('\n'));
}

struct Fautes {
    QStringList liste;
    void ajouter(const QString &f) { liste << f; }
};

// The accessible tree: every control shown that takes the focus has a name, with
// neither a stray "&" nor padding blanks; every picture is a graphic with a name and
// a description.
void parcourir(QAccessibleInterface *i, Fautes &fautes)
{
    if (!i || !i->isValid() || i->state().invisible)
        return;
    const QString nom = i->text(QAccessible::Name);
    auto *w = qobject_cast<QWidget *>(i->object());
    const QString ou = w ? chemin(w) : QStringLiteral("?");
    if (i->state().focusable && w && w->isEnabled() && w->focusPolicy() != Qt::NoFocus
        && i->role() != QAccessible::MenuBar && i->role() != QAccessible::Client && i->role() != QAccessible::Window) {
        // A combo box's name is its text on this platform: the name it is given is
        // what it says it is.
        QString etiquette = qobject_cast<QComboBox *>(w) ? w->accessibleName() : QString();
        for (const auto &r : i->relations(QAccessible::Label))
            etiquette += r.first->text(QAccessible::Name);
        if (nom.trimmed().isEmpty() && etiquette.trimmed().isEmpty())
            fautes.ajouter(QStringLiteral("sans nom : %1").arg(ou));
        else if (nom.contains(QLatin1Char('&')) || nom != nom.trimmed())
            fautes.ajouter(QStringLiteral("nom mal formé « %1 » : %2").arg(nom, ou));
    }
    if (i->role() == QAccessible::Graphic
        && (nom.trimmed().isEmpty() || i->text(QAccessible::Description).trimmed().isEmpty()))
        fautes.ajouter(QStringLiteral("image sans description : %1").arg(ou));
    for (int k = 0; k < i->childCount(); ++k)
        parcourir(i->child(k), fautes);
}

void verifierImages(const QWidget *racine, Fautes &fautes)
{
    QList<QWidget *> images;
    // The pictures painted by hand (not every one of their classes is a QObject of
    // its own, so they are told apart by their C++ type).
    for (QWidget *w : racine->findChildren<QWidget *>())
        if (dynamic_cast<Cercle *>(w) || dynamic_cast<Tableau *>(w) || dynamic_cast<FlechesRotation *>(w)
            || dynamic_cast<ImageMetafichier *>(w) || dynamic_cast<ImageDessinee *>(w))
            images << w;
    for (QWidget *w : images) {
        if (!w->isVisible())
            continue;
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
        if (!i || i->role() != QAccessible::Graphic)
            fautes.ajouter(QStringLiteral("image sans rôle d'image : %1").arg(chemin(w)));
    }
}

// Texts: labels and frame captions against what lies under them, box texts against
// the box.
void verifierContrastes(const QWidget *racine, Fautes &fautes)
{
    const auto juger = [&fautes](const QWidget *w, const QColor &encre, const QColor &fond) {
        const double r = contraste::ratioRGB(encre.rgb() & 0xFFFFFF, fond.rgb() & 0xFFFFFF);
        if (r < contraste::texte - 1e-9)
            fautes.ajouter(QStringLiteral("contraste %1 (%2 sur %3) : %4")
                               .arg(r, 0, 'f', 2)
                               .arg(encre.name(), fond.name(), chemin(w)));
    };
    for (const QLabel *e : racine->findChildren<QLabel *>()) {
        if (!e->isVisible() || e->text().trimmed().isEmpty() || !e->isEnabled())
            continue;
        const QColor fond = e->autoFillBackground() ? e->palette().color(e->backgroundRole()) : fondSous(e);
        juger(e, e->palette().color(e->foregroundRole()), fond);
    }
    for (const QGroupBox *g : racine->findChildren<QGroupBox *>()) {
        if (!g->isVisible() || g->title().isEmpty())
            continue;
        juger(g, g->palette().color(QPalette::WindowText),
              peintFond(g) ? g->palette().color(QPalette::Window) : fondSous(g));
    }
    for (const QLineEdit *l : racine->findChildren<QLineEdit *>()) {
        if (!l->isVisible() || !l->isEnabled())
            continue;
        juger(l, l->palette().color(QPalette::Text), l->palette().color(QPalette::Base));
    }
}

// Check and option buttons: their boxes grow with the screen like their captions.
void verifierCoches(const QWidget *racine, Fautes &fautes)
{
    for (const QAbstractButton *b : racine->findChildren<QAbstractButton *>()) {
        const bool coche = qobject_cast<const QCheckBox *>(b);
        if (!b->isVisible() || (!coche && !qobject_cast<const QRadioButton *>(b)))
            continue;
        QStyleOptionButton option;
        option.initFrom(b);
        const QRect boite = b->style()->subElementRect(
            coche ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, b);
        if (boite.width() != pixels(195))
            fautes.ajouter(QStringLiteral("case de %1 pixels au lieu de %2 : %3")
                               .arg(boite.width())
                               .arg(pixels(195))
                               .arg(chemin(b)));
    }
}

} // namespace

class TestAccessibilite : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ecran_data();
    void ecran();
    void identificationEntendue();
    void problemeEntendu();
    void enqueteEntendue();
    void constructionEntendue();
    void tabResteDansLeCadre();
    void tabDansLeBilan();
    void finDesCalculsAuClavier();
    void anneauDuFocus();

private:
    void eleveAuTravail(const QString &activites, int lecon);
    QWidget *ouvrirEcran();

    std::unique_ptr<DossierTemporaire> m_dossier;
    std::unique_ptr<MessagerieTest> m_messages;
    HorlogeManuelle m_horloge;
    QPointer<MDI1> m_fenetre;
    QList<Annonce> m_annonces;
};

void TestAccessibilite::initTestCase()
{
    // What a screen reader does when it starts: the platform's accessibility goes on,
    // and the events the screens raise are delivered.
    QPlatformAccessibility *a = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(a);
    a->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void TestAccessibilite::init()
{
    m_annonces.clear();
    annonces = &m_annonces;
    QAccessible::installUpdateHandler(ecouter);
    m_dossier = std::make_unique<DossierTemporaire>();
    for (const QString &nom : QDir(qEnvironmentVariable("QUENDRAL_DONNEES")).entryList(QDir::Files))
        m_dossier->copierDonnee(nom);
    m_messages = std::make_unique<MessagerieTest>();
    installerHorloge(&m_horloge);
    hasard::semer(7);
    etatsession &s = session();
    s.reglages.dossiereleves = m_dossier->chemin();
    s.dossierdonnees = m_dossier->chemin();
    m_fenetre = new MDI1(assemblage());
    m_fenetre->resize(1024, 768);
    m_fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_fenetre.data()));
    m_fenetre->ouvrir(ecran::identification);
}

void TestAccessibilite::cleanup()
{
    QAccessible::installUpdateHandler(nullptr);
    annonces = nullptr;
    if (MDI1 *m = MDI1::instance())
        delete m;
    delete m_fenetre.data();
    installerHorloge(nullptr);
    m_messages.reset();
    m_dossier.reset();
}

void TestAccessibilite::eleveAuTravail(const QString &activites, int lecon)
{
    etatsession &s = session();
    const QString groupe = m_dossier->chemin() + QStringLiteral("QUEND05/");
    QDir().mkpath(groupe);
    s.eleve.prenom = QStringLiteral("LIAM");
    s.eleve.nom = QStringLiteral("NGUYEN");
    s.eleve.activiteseleve = activites;
    nouvellefiche(lecon);
    s.dossiergroupe = groupe;
    s.fichiercourant = groupe + QStringLiteral("LIAMNGUYEN.FKN");
    s.aenregistrer = true;
    suiteactivite();
    // As the identification screen does when it hands over to the sequencer.
    m_fenetre->fermer(ecran::identification);
}

void TestAccessibilite::ecran_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("activites");
    QTest::addColumn<qint32>("couleurfond");
    QTest::newRow("identification") << ecran::identification << QString() << 0xC0C000;
    QTest::newRow("choix des leçons") << ecran::choixlecons << QString() << 0xC0C000;
    for (const auto &[nom, couleur] : std::initializer_list<std::pair<const char *, qint32>>{
             {"bleu", 0xC0C000}, {"gris foncé", 0x808080}, {"blanc", 0xFFFFFF}, {"rouge", 0x0000FF},
             {"violet", 0x800080}, {"turquoise", 0x808000}}) {
        QTest::newRow(qPrintable(QStringLiteral("problèmes sur %1").arg(QString::fromUtf8(nom))))
            << ecran::problemes << QStringLiteral("0") << couleur;
        QTest::newRow(qPrintable(QStringLiteral("enquêtes sur %1").arg(QString::fromUtf8(nom))))
            << ecran::enquetes << QStringLiteral("1") << couleur;
        QTest::newRow(qPrintable(QStringLiteral("constructions sur %1").arg(QString::fromUtf8(nom))))
            << ecran::constructions << QStringLiteral("2") << couleur;
    }
    QTest::newRow("impression") << ecran::impression << QString() << 0xC0C000;
    QTest::newRow("éditeur") << ecran::editeur << QString() << 0xC0C000;
    QTest::newRow("inscriptions") << ecran::inscription << QString() << 0xC0C000;
    QTest::newRow("paramètres") << ecran::parametres << QString() << 0xC0C000;
    QTest::newRow("mots de passe") << ecran::motsdepasse << QString() << 0xC0C000;
    QTest::newRow("guide") << ecran::guide << QString() << 0xC0C000;
    QTest::newRow("bilan") << ecran::bilan << QString() << 0xC0C000;
}

QWidget *TestAccessibilite::ouvrirEcran()
{
    QFETCH(int, numero);
    QFETCH(QString, activites);
    QFETCH(qint32, couleurfond);
    if (!activites.isEmpty()) {
        eleveAuTravail(activites, 3);
        session().eleve.couleurfond = couleurfond;
    } else if (numero == ecran::choixlecons) {
        m_fenetre->lecons();
    } else if (numero == ecran::bilan) {
        eleveAuTravail(QStringLiteral("0"), 3);
        // The pupil's screen has taken the focus before the card opens over it.
        QTest::qWait(200);
        m_fenetre->bilan();
    } else if (numero != ecran::identification) {
        m_fenetre->fermer(ecran::identification);
        m_fenetre->ouvrir(numero);
    }
    QWidget *e = nullptr;
    for (int essai = 0; essai < 100 && !e; ++essai) {
        QTest::qWait(10);
        e = numero == ecran::bilan ? m_fenetre->findChild<QWidget *>(QStringLiteral("resultat"))
                                   : m_fenetre->ecran(numero);
    }
    if (!e)
        return nullptr;
    if (auto *a = dynamic_cast<EcranActivite *>(e))
        a->changercouleur(couleurfond, 0);
    // The screen's first tick has run: the problem written, the situation shown.
    QTest::qWait(50);
    return e;
}

void TestAccessibilite::ecran()
{
    QVERIFY(ouvrirEcran());
    Fautes fautes;
    parcourir(QAccessible::queryAccessibleInterface(m_fenetre.data()), fautes);
    verifierImages(m_fenetre.data(), fautes);
    verifierContrastes(m_fenetre->centralWidget(), fautes);
    verifierCoches(m_fenetre->centralWidget(), fautes);
    fautes.liste.removeDuplicates();
    QVERIFY2(fautes.liste.isEmpty(), qPrintable(QLatin1Char('\n') + fautes.liste.join(QLatin1Char('\n'))));
}

// The card's notices: an empty field, an unknown pupil and the spelling notice after
// "Non", each heard with the control that has the focus.
void TestAccessibilite::identificationEntendue()
{
    m_fenetre->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fenetre.data()));
    QDir().mkpath(m_dossier->chemin() + QStringLiteral("QUEND05"));
    QWidget *e = m_fenetre->ecran(ecran::identification);
    auto *groupe = e->findChild<QLineEdit *>(QStringLiteral("élève_0"));
    QTRY_VERIFY(groupe->hasFocus());
    QTest::keyClick(groupe, Qt::Key_Return);
    QVERIFY2(annonce(m_annonces, QStringLiteral("Écris le numéro de ton groupe."), QStringLiteral("Numéro du groupe")),
             qPrintable(lister(m_annonces)));
    // The notice goes with the next key, and what was heard with it.
    taper(groupe, QStringLiteral("5"));
    QVERIFY(QAccessible::queryAccessibleInterface(groupe)->text(QAccessible::Description).isEmpty());
    QTest::keyClick(groupe, Qt::Key_Return);
    const char *valeurs[2] = {"LIAM", "NGUYEN"};
    for (int i = 1; i < 3; ++i) {
        auto *b = e->findChild<QLineEdit *>(QStringLiteral("élève_%1").arg(i));
        taper(b, QString::fromUtf8(valeurs[i - 1]));
        QTest::keyClick(b, Qt::Key_Return);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(e->findChild<QWidget *>(QStringLiteral("Cadre2"))->isVisible());
    QVERIFY2(annonce(m_annonces, QStringLiteral("Nouvelle inscription ? Dans le groupe 5, personne ne s'appelle LIAM NGUYEN."),
                     QStringLiteral("Oui")),
             qPrintable(lister(m_annonces)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N);
    QTRY_VERIFY(groupe->hasFocus());
    QVERIFY2(annonce(m_annonces, QStringLiteral("Corrige le numéro du groupe ou l'orthographe de ton nom."),
                     QStringLiteral("Numéro du groupe")),
             qPrintable(lister(m_annonces)));
    qInfo().noquote() << "Entendu :\n" + lister(m_annonces);
}

// A written problem heard from start to verdict: the text and the question when
// they are written, "Écris la réponse finale.", the verdict with the circles.
void TestAccessibilite::problemeEntendu()
{
    eleveAuTravail(QStringLiteral("0"), 3);
    QTRY_VERIFY(m_fenetre->ecran(ecran::problemes));
    auto *e = static_cast<Feuille4 *>(m_fenetre->ecran(ecran::problemes));
    feuille4test::attendrePresentation(e);
    const QString premiereligne = e->findChild<QLabel *>(QStringLiteral("Etiquette1_0"))->text();
    QVERIFY(!premiereligne.trimmed().isEmpty());
    QVERIFY2(annonce(m_annonces, premiereligne), qPrintable(premiereligne + QStringLiteral(" :: ") + lister(m_annonces)));
    feuille4test::resoudre(e);
    QVERIFY2(annonce(m_annonces, QStringLiteral("Écris la réponse finale."), QStringLiteral("Réponse finale")),
             qPrintable(lister(m_annonces)));
    const QString verdict = e->findChild<QLabel *>(QStringLiteral("Etiquette3_0"))->text();
    QVERIFY2(annonce(m_annonces, verdict, QStringLiteral("Continuer")), qPrintable(lister(m_annonces)));
    QVERIFY2(annonce(m_annonces, QStringLiteral("cercles sur 20")), qPrintable(lister(m_annonces)));
    qInfo().noquote() << "Entendu :\n" + lister(m_annonces);
}

// An investigation: the instruction and the clues when the cards come, the message
// after "Vérifier", the clues to correct named as such.
void TestAccessibilite::enqueteEntendue()
{
    eleveAuTravail(QStringLiteral("1"), 3);
    QTRY_VERIFY(m_fenetre->ecran(ecran::enquetes));
    QWidget *e = m_fenetre->ecran(ecran::enquetes);
    QTRY_VERIFY(e->findChild<QLineEdit *>(QStringLiteral("Texte1_0"))->isVisible());
    const QString consigne = e->findChild<QLabel *>(QStringLiteral("Etiquette10"))->text();
    QVERIFY2(annonce(m_annonces, consigne), qPrintable(lister(m_annonces)));
    QVERIFY2(annonce(m_annonces, e->findChild<QLabel *>(QStringLiteral("Etiquette8_0"))->text()),
             qPrintable(lister(m_annonces)));
    for (QLineEdit *b : e->findChildren<QLineEdit *>())
        if (b->isVisible())
            taper(b, QStringLiteral("999"));
    QTest::mouseClick(e->findChild<QPushButton *>(QStringLiteral("Commande1_0")), Qt::LeftButton);
    const QString message = e->findChild<QLabel *>(QStringLiteral("Etiquette13"))->text();
    QVERIFY2(annonce(m_annonces, message, QStringLiteral("Continuer")), qPrintable(lister(m_annonces)));
    QVERIFY2(annonce(m_annonces, QStringLiteral("cercles sur 10")), qPrintable(lister(m_annonces)));
    bool acorriger = false;
    for (const QLabel *l : e->findChildren<QLabel *>())
        if (l->isVisible() && l->font().underline()) {
            acorriger = true;
            QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<QLabel *>(l))->text(QAccessible::Description),
                     QStringLiteral("Indice à corriger"));
        }
    QVERIFY(acorriger);
    qInfo().noquote() << "Entendu :\n" + lister(m_annonces);
}

// A construction: the model told as commands when the drawing comes, the turtle
// after each command, the commands read back on the pupil's board.
void TestAccessibilite::constructionEntendue()
{
    eleveAuTravail(QStringLiteral("2"), 3);
    QTRY_VERIFY(m_fenetre->ecran(ecran::constructions));
    QWidget *e = m_fenetre->ecran(ecran::constructions);
    auto *commande = e->findChild<QLineEdit *>(QStringLiteral("Texte1"));
    QTRY_VERIFY(commande->isVisible() && commande->isEnabled());
    QVERIFY2(annonce(m_annonces, QStringLiteral("Départ :"), QStringLiteral("Commande")),
             qPrintable(lister(m_annonces)));
    taper(commande, QStringLiteral("AV"));
    QVERIFY2(annonce(m_annonces, e->findChild<QLabel *>(QStringLiteral("Etiquette3"))->text()),
             qPrintable(lister(m_annonces)));
    taper(commande, QStringLiteral(" 10"));
    QTest::keyClick(commande, Qt::Key_Return);
    QVERIFY2(annonce(m_annonces, QStringLiteral("La tortue est à"), QStringLiteral("Commande")),
             qPrintable(lister(m_annonces)));
    QWidget *tableau = e->findChild<QWidget *>(QStringLiteral("Image1_1"));
    QVERIFY(QAccessible::queryAccessibleInterface(tableau)->text(QAccessible::Description)
                .contains(QStringLiteral("Tes commandes : AV 10.")));
    qInfo().noquote() << "Entendu :\n" + lister(m_annonces);
}

namespace {

// The control that holds the focus after n presses of Tab (or Shift+Tab).
QStringList parcoursTab(int n, bool arriere = false)
{
    QStringList vus;
    for (int k = 0; k < n; ++k) {
        QWidget *f = QApplication::focusWidget();
        if (!f)
            break;
        QTest::keyClick(f, arriere ? Qt::Key_Backtab : Qt::Key_Tab, arriere ? Qt::ShiftModifier : Qt::NoModifier);
        vus << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    }
    return vus;
}

} // namespace

// The frames "Nouvelle inscription ?" and the starting lesson keep Tab inside them.
void TestAccessibilite::tabResteDansLeCadre()
{
    m_fenetre->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fenetre.data()));
    QDir().mkpath(m_dossier->chemin() + QStringLiteral("QUEND05"));
    QWidget *e = m_fenetre->ecran(ecran::identification);
    QTRY_VERIFY(e->findChild<QLineEdit *>(QStringLiteral("élève_0"))->hasFocus());
    const char *valeurs[3] = {"5", "LIAM", "NGUYEN"};
    for (int i = 0; i < 3; ++i) {
        auto *b = e->findChild<QLineEdit *>(QStringLiteral("élève_%1").arg(i));
        taper(b, QString::fromUtf8(valeurs[i]));
        QTest::keyClick(b, Qt::Key_Return);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    auto *cadre2 = e->findChild<QWidget *>(QStringLiteral("Cadre2"));
    QTRY_VERIFY(cadre2->isVisible());
    for (const QString &nom : parcoursTab(5) + parcoursTab(5, true))
        QVERIFY2(nom.startsWith(QStringLiteral("Commande5_")), qPrintable(nom));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    auto *cadre1 = e->findChild<QWidget *>(QStringLiteral("Cadre1"));
    QTRY_VERIFY(cadre1->isVisible());
    QTRY_VERIFY(e->findChild<QLineEdit *>(QStringLiteral("Texte1"))->hasFocus());
    const QStringList vus = parcoursTab(6);
    for (const QString &nom : vus)
        QVERIFY2(nom == QStringLiteral("Texte1") || nom.startsWith(QStringLiteral("Commande4_")), qPrintable(nom));
    QVERIFY(vus.contains(QStringLiteral("Commande4_1")));
    // Once the frame is gone, Tab goes round the card again.
    QTest::keyClick(e->findChild<QWidget *>(QStringLiteral("Commande4_1")), Qt::Key_Space);
    QTRY_VERIFY(!cadre1->isVisible());
    QVERIFY(parcoursTab(4).contains(QStringLiteral("élève_1")));
}

// The results card over a pupil's screen keeps Tab on its buttons: leaving it
// would close it.
void TestAccessibilite::tabDansLeBilan()
{
    m_fenetre->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fenetre.data()));
    eleveAuTravail(QStringLiteral("2"), 3);
    QTRY_VERIFY(m_fenetre->ecran(ecran::constructions));
    QTRY_VERIFY(m_fenetre->ecran(ecran::constructions)->findChild<QLineEdit *>(QStringLiteral("Texte1"))->hasFocus());
    m_fenetre->bilan();
    QTRY_VERIFY(m_fenetre->findChild<QWidget *>(QStringLiteral("resultat")));
    QPointer<QWidget> carte = m_fenetre->findChild<QWidget *>(QStringLiteral("resultat"));
    QTRY_VERIFY(QApplication::focusWidget() && carte->isAncestorOf(QApplication::focusWidget()));
    parcoursTab(4);
    QVERIFY(carte);
    QVERIFY(carte->isVisible());
    QVERIFY(carte->isAncestorOf(QApplication::focusWidget()));
}

// "Fin des calculs" is reached with Tab from the tape and pressed with the space bar.
void TestAccessibilite::finDesCalculsAuClavier()
{
    m_fenetre->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fenetre.data()));
    eleveAuTravail(QStringLiteral("0"), 3);
    QTRY_VERIFY(m_fenetre->ecran(ecran::problemes));
    auto *e = static_cast<Feuille4 *>(m_fenetre->ecran(ecran::problemes));
    feuille4test::attendrePresentation(e);
    if (feuille4test::visible(e, QStringLiteral("Texte2"))) {
        const enonce &en = session().tableenonces[static_cast<size_t>(e->activite().numero() - 1)];
        taper(feuille4test::reponse(e), en.reponseestimation.left(1));
    }
    QTRY_VERIFY(e->findChild<QLineEdit *>(QStringLiteral("Texte1_0"))->hasFocus());
    QVERIFY(parcoursTab(1).contains(QStringLiteral("Commande1_16")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTRY_VERIFY(feuille4test::reponse(e)->hasFocus());
    QVERIFY(e->findChild<QLabel *>(QStringLiteral("Etiquette5"))->text().contains(QStringLiteral("réponse finale")));
}

// The ring follows the focus, 3 pixels around the control, its outer line standing
// out from the background and its inner line from the control.
void TestAccessibilite::anneauDuFocus()
{
    m_fenetre->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fenetre.data()));
    QWidget *e = m_fenetre->ecran(ecran::identification);
    auto *groupe = e->findChild<QLineEdit *>(QStringLiteral("élève_0"));
    auto *prenom = e->findChild<QLineEdit *>(QStringLiteral("élève_1"));
    for (QLineEdit *b : {groupe, prenom}) {
        b->setFocus();
        QTRY_VERIFY(b->hasFocus());
        CadreFocus *c = CadreFocus::installer();
        QVERIFY(c);
        QTRY_COMPARE(c->cible(), b);
        QVERIFY(c->isVisible());
        QCOMPARE(c->parentWidget(), b->parentWidget());
        QVERIFY(CadreFocus::exterieur >= 2);
        QCOMPARE(c->geometry(), b->geometry().adjusted(-3, -3, 3, 3));
        const auto rgb = [](const QColor &k) { return k.rgb() & 0xFFFFFF; };
        QVERIFY(contraste::ratioRGB(rgb(c->couleurExterieure()), rgb(fondSous(b))) >= contraste::trait);
        QVERIFY(contraste::ratioRGB(rgb(c->couleurInterieure()), rgb(b->palette().color(QPalette::Base)))
                >= contraste::trait);
    }
}

QTEST_MAIN(TestAccessibilite)
#include "tst_accessibilite.moc"
