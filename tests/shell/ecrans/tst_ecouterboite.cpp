// The message boxes a pupil sees during an activity can be read aloud: a speaker
// button that answers nothing, and F2. Boxes elsewhere, or without a voice, have
// neither.

#include "core/etatsession.h"
#include "core/navigation.h"
#include "shell/ecrans/messageriequt.h"

#include "support/dossiertemporaire.h"
#include "support/paroletest.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QtTest>

// Each data row runs one message box on a given screen, with or without a voice, and checks
// whether the speaker button and F2 read the text.
class TestEcouterBoite : public QObject {
    Q_OBJECT
private slots:
    void boite_data();
    void boite();
};

void TestEcouterBoite::boite_data()
{
    QTest::addColumn<int>("ecran");
    QTest::addColumn<bool>("voix");
    QTest::addColumn<bool>("offerte");
    // The three activity screens offer reading when a voice is present.
    QTest::newRow("problemes") << ecran::problemes << true << true;
    QTest::newRow("enquetes") << ecran::enquetes << true << true;
    QTest::newRow("constructions") << ecran::constructions << true << true;
    // The identification screen never offers it, even with a voice.
    QTest::newRow("identification") << ecran::identification << true << false;
    // An activity screen without a voice offers nothing either.
    QTest::newRow("sans voix") << ecran::problemes << false << false;
}

void TestEcouterBoite::boite()
{
    QFETCH(int, ecran);
    QFETCH(bool, voix);
    QFETCH(bool, offerte);
    DossierTemporaire dossier;
    // The test voice records each text read, each stop and whether it is still speaking, which the
    // checks after the box closes rely on.
    ParoleTest parole(voix);
    // The box takes its screen from the session, so the current screen is set before it is shown.
    session().ecrancourant = ecran;
    const QString texte = QStringLiteral("Tu as effectué trop de mouvements pour reproduire le dessin.\r\n"
                                         "Tu devras refaire le dessin en MOINS d'étapes.");
    bool vu = false;
    bool ouverteApresClic = false;
    // afficher blocks in its modal loop, so the checks run from a zero-delay timer that fires once
    // the box is the active modal widget; if no box is found, vu stays false and the test fails
    // below.
    QTimer::singleShot(0, this, [&] {
        auto *b = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!b)
            return;
        vu = true;
        auto *ecouter = b->findChild<QToolButton *>(QStringLiteral("EcouterBoite"));
        QCOMPARE(ecouter && !ecouter->isHidden(), offerte);
        if (ecouter && offerte) {
            QCOMPARE(ecouter->accessibleName(), QStringLiteral("Écouter"));
            QTest::mouseClick(ecouter, Qt::LeftButton);
            // Processing events lets the click be handled before the check that the box stayed
            // open.
            QCoreApplication::processEvents();
            ouverteApresClic = b->isVisible();
            QTest::mouseClick(ecouter, Qt::LeftButton); // again: stops
            // After the second click stopped the first reading, F2 starts a second one, which is
            // why two readings are expected.
            QTest::keyClick(b, Qt::Key_F2);
        } else {
            QTest::keyClick(b, Qt::Key_F2);
        }
        // Clicking the only button closes the box, so afficher returns.
        b->buttons().first()->click();
    });
    MessagerieQt m;
    // The box has a single OK button that is also its default, and afficher returns the button
    // that was pressed.
    QCOMPARE(m.afficher({QStringLiteral("Message"), texte, Icone::Exclamation, BoutonOk, BoutonOk}), int(BoutonOk));
    QVERIFY(vu);
    if (offerte) {
        QVERIFY(ouverteApresClic);
        // The spoken text is the message with its "\r\n" turned into a single space.
        const QString mots = QStringLiteral("Tu as effectué trop de mouvements pour reproduire le dessin. "
                                            "Tu devras refaire le dessin en MOINS d'étapes.");
        QCOMPARE(parole.lus(), (QList<QString>{mots, mots}));
        // Stopped by the button pressed again, then by the box closing.
        QCOMPARE(parole.arrets(), 2);
    } else {
        // Where reading is not offered, neither the missing button nor F2 reads anything.
        QVERIFY(parole.lus().isEmpty());
    }
    // The box gone, its reading stops.
    QVERIFY(!parole.parle());
}

QTEST_MAIN(TestEcouterBoite)
#include "tst_ecouterboite.moc"
