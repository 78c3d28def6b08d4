// The teacher's setting of reading aloud, reached from the settings screen: it is
// written to its own file, the settings file untouched; it can be cancelled; a
// failed write is told; an example is heard at the speed chosen.

#include "core/diction.h"
#include "core/etatsession.h"
#include "core/lecturevoix.h"
#include "management/ecrans/parametre.h"
#include "management/ecrans/reglagelecture.h"

#include "support/dossiertemporaire.h"
#include "support/messagerietest.h"
#include "support/navigationtest.h"
#include "support/paroletest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QtTest>

class TestReglageLecture : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void depuisLesParametres();
    void annuler();
    void vitesseEcriteALaMain();
    void ecritureImpossible();
    void exemple();
    void sansVoix();

private:
    reglagelecture *ouvrir();
    // Looks up a named child control under w. A missing name stops the whole run through qFatal
    // rather than failing one check, so a renamed control shows up here at once.
    template <typename T> T *c(QWidget *w, const QString &nom)
    {
        T *t = w->findChild<T *>(nom);
        if (!t)
            qFatal("no control %s", qPrintable(nom));
        return t;
    }

    std::unique_ptr<DossierTemporaire> m_dossier;
    std::unique_ptr<MessagerieTest> m_messages;
    std::unique_ptr<NavigationTest> m_navigation;
    std::unique_ptr<ParoleTest> m_voix;
    std::unique_ptr<parametre> m_ecran;
};

// Each test gets a fresh temporary folder and fresh message, navigation and speech doubles, and
// the session's pupils folder is pointed at that temporary folder, so every file the dialog writes
// or reads lands there.
void TestReglageLecture::init()
{
    m_dossier = std::make_unique<DossierTemporaire>();
    m_messages = std::make_unique<MessagerieTest>();
    m_navigation = std::make_unique<NavigationTest>();
    m_voix = std::make_unique<ParoleTest>();
    session().reglages.dossiereleves = m_dossier->chemin();
}

// Objects are released in reverse order of creation: the screen, and with it the dialog found
// among its children, goes first, before the doubles; the folder goes last.
void TestReglageLecture::cleanup()
{
    m_ecran.reset();
    m_voix.reset();
    m_navigation.reset();
    m_messages.reset();
    m_dossier.reset();
}

// Opens the settings screen at 1024x768 with screen mode 0, clicks the reading button and returns
// the dialog found among the screen's children. It returns null both when the button overlaps a
// command and when no dialog appears, so each test's QVERIFY(d) covers the layout and the opening
// together.
reglagelecture *TestReglageLecture::ouvrir()
{
    session().modeecran = 0;
    m_ecran = std::make_unique<parametre>(nullptr);
    m_ecran->resize(1024, 768);
    m_ecran->show();
    auto *voix = c<QPushButton>(m_ecran.get(), QStringLiteral("CommandeVoix"));
    // In the free space between the screen's two buttons.
    const QRect r = voix->geometry();
    // Any overlap between the reading button's rectangle and either command's returns nullptr
    // before the click.
    for (const char *nom : {"Commande1_0", "Commande1_1"})
        if (r.intersects(c<QWidget>(m_ecran.get(), QString::fromLatin1(nom))->geometry()))
            return nullptr;
    voix->click();
    return m_ecran->findChild<reglagelecture *>(QStringLiteral("reglagelecture"));
}

void TestReglageLecture::depuisLesParametres()
{
    reglagelecture *d = ouvrir();
    QVERIFY(d);
    QTRY_VERIFY(d->isVisible());
    // The defaults: on, at the normal speed.
    QVERIFY(c<QCheckBox>(d, QStringLiteral("ActiveLecture"))->isChecked());
    QCOMPARE(c<QComboBox>(d, QStringLiteral("VitesseLecture"))->currentText(), QStringLiteral("Normale"));
    QVERIFY(c<QLabel>(d, QStringLiteral("SansVoix"))->isHidden());
    // Index 0 is the slowest speed; the reopened dialog shows it below as Très lente.
    c<QComboBox>(d, QStringLiteral("VitesseLecture"))->setCurrentIndex(0);
    c<QPushButton>(d, QStringLiteral("EnregistrerLecture"))->click();
    // Two CRLF-ended lines: the on/off flag, -1 while reading is on, then the speed, 90 for index
    // 0.
    QCOMPARE(m_dossier->lire(QStringLiteral("lecture")), QByteArray("-1 \r\n 90 \r\n"));
    // QTRY polls, because the dialog is gone only some time after the click returns.
    QTRY_VERIFY(!m_ecran->findChild<reglagelecture *>());
    // The settings files are not touched.
    QVERIFY(!QFile::exists(m_dossier->fichier(QStringLiteral("defaut"))));
    // Turned off, then opened again: it shows what was saved.
    d = ouvrir();
    QVERIFY(d);
    QCOMPARE(c<QComboBox>(d, QStringLiteral("VitesseLecture"))->currentText(), QStringLiteral("Très lente"));
    c<QCheckBox>(d, QStringLiteral("ActiveLecture"))->setChecked(false);
    QVERIFY(!c<QComboBox>(d, QStringLiteral("VitesseLecture"))->isEnabled());
    c<QPushButton>(d, QStringLiteral("EnregistrerLecture"))->click();
    // Off is written as 0, and the speed chosen before, 90, is kept.
    QCOMPARE(m_dossier->lire(QStringLiteral("lecture")), QByteArray(" 0 \r\n 90 \r\n"));
    // After off is saved, lecturevoix::possible() reports false; annuler checks that it stays true
    // when the same change is cancelled.
    QVERIFY(!lecturevoix::possible());
}

void TestReglageLecture::annuler()
{
    reglagelecture *d = ouvrir();
    QVERIFY(d);
    c<QCheckBox>(d, QStringLiteral("ActiveLecture"))->setChecked(false);
    c<QPushButton>(d, QStringLiteral("AnnulerLecture"))->click();
    // Cancel writes no file, so reading stays possible although the box was unchecked.
    QVERIFY(!QFile::exists(m_dossier->fichier(QStringLiteral("lecture"))));
    QVERIFY(lecturevoix::possible());
}

void TestReglageLecture::vitesseEcriteALaMain()
{
    // A file written beforehand with speed 170 is read back: the list opens on Rapide, not on the
    // default Normale.
    m_dossier->ecrire(QStringLiteral("lecture"), QByteArray("-1 \r\n 170 \r\n"));
    reglagelecture *d = ouvrir();
    QVERIFY(d);
    QCOMPARE(c<QComboBox>(d, QStringLiteral("VitesseLecture"))->currentText(), QStringLiteral("Rapide"));
}

void TestReglageLecture::ecritureImpossible()
{
    // A folder where the file should be: the write fails, the teacher is told and
    // the window stays.
    QVERIFY(QDir(m_dossier->chemin()).mkdir(QStringLiteral("lecture")));
    reglagelecture *d = ouvrir();
    QVERIFY(d);
    c<QPushButton>(d, QStringLiteral("EnregistrerLecture"))->click();
    // Exactly one box, starting with the failure sentence; the dialog stays a child of the screen
    // and visible, so the choice is not lost.
    QCOMPARE(m_messages->boites().size(), 1);
    QVERIFY(m_messages->dernierTexte().startsWith(QStringLiteral("La lecture à voix haute n'a pas pu être enregistrée.")));
    QVERIFY(m_ecran->findChild<reglagelecture *>());
    QVERIFY(d->isVisible());
}

void TestReglageLecture::exemple()
{
    reglagelecture *d = ouvrir();
    QVERIFY(d);
    c<QComboBox>(d, QStringLiteral("VitesseLecture"))->setCurrentIndex(1);
    auto *b = c<QPushButton>(d, QStringLiteral("ExempleLecture"));
    QVERIFY(b->isEnabled());
    b->click();
    // Index 1 is heard at speed 120, with the example sentence.
    QCOMPARE(m_voix->vitesse(), 120);
    QVERIFY(m_voix->dernier().startsWith(QStringLiteral("Dans le panier de la cuisine, il y a deux poires.")));
    // A second click stops the example; the third starts it again, so closing the dialog while it
    // speaks must stop it, as the last check shows.
    b->click();
    QVERIFY(!m_voix->parle());
    b->click();
    d->close();
    QTRY_VERIFY(!m_ecran->findChild<reglagelecture *>());
    QVERIFY(!m_voix->parle());
}

void TestReglageLecture::sansVoix()
{
    // A speech double built with false replaces the one from init before the screen opens, so the
    // dialog shows the SansVoix label and disables the example button.
    m_voix = std::make_unique<ParoleTest>(false);
    reglagelecture *d = ouvrir();
    QVERIFY(d);
    QVERIFY(!c<QLabel>(d, QStringLiteral("SansVoix"))->isHidden());
    QVERIFY(!c<QPushButton>(d, QStringLiteral("ExempleLecture"))->isEnabled());
    // The setting can still be made, for the computers of the class that have one.
    c<QPushButton>(d, QStringLiteral("EnregistrerLecture"))->click();
    // Saved with nothing changed, the file holds the defaults: on, and 150, the speed of Normale.
    QCOMPARE(m_dossier->lire(QStringLiteral("lecture")), QByteArray("-1 \r\n 150 \r\n"));
}

QTEST_MAIN(TestReglageLecture)
#include "tst_reglagelecture.moc"
