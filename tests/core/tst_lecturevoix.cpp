// The class's reading-aloud setting and what it lets the voice read.

#include "core/lecturevoix.h"
#include "support/dossiertemporaire.h"
#include "support/paroletest.h"

#include <QTest>

// Each slot first creates a DossierTemporaire. The "lecture" file that lecturevoix reads and
// writes is the one found in that folder, and it is absent unless the slot writes it.
class TestLectureVoix : public QObject {
    Q_OBJECT
private slots:
    void sansfichier();
    void ecrireetrelire();
    void fichierlu_data();
    void fichierlu();
    void litletextepreparealavitesse();
    void desactiveelitrien();
    void sansvoixrien();
    void texteviderien();
};

// With no "lecture" file, the settings default to reading on at vitessenormale.
void TestLectureVoix::sansfichier()
{
    DossierTemporaire d;
    const reglageslecture r = lecturevoix::reglages();
    QVERIFY(r.active);
    QCOMPARE(r.vitesse, reglageslecture::vitessenormale);
}

void TestLectureVoix::ecrireetrelire()
{
    DossierTemporaire d;
    // The flag is written first ("-1 " for on, " 0 " for off) and the speed second, padded with
    // blanks. Each line ends with "\r\n", so {false, 110} gives " 0 \r\n 110 \r\n".
    QVERIFY(lecturevoix::ecrirereglages({false, 110}));
    QCOMPARE(d.lire(QStringLiteral("lecture")), QByteArray(" 0 \r\n 110 \r\n"));
    const reglageslecture r = lecturevoix::reglages();
    QVERIFY(!r.active);
    QCOMPARE(r.vitesse, 110);
    QVERIFY(lecturevoix::ecrirereglages({true, 150}));
    QCOMPARE(d.lire(QStringLiteral("lecture")), QByteArray("-1 \r\n 150 \r\n"));
}

void TestLectureVoix::fichierlu_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<bool>("active");
    QTest::addColumn<int>("vitesse");
    // An empty or unreadable file gives the defaults (on, 150), and a flag alone keeps the default
    // speed. Speeds outside the range are clamped: 5 becomes 80 and 9999 becomes 250. Bare "\n"
    // line endings are read too.
    QTest::newRow("vide") << QByteArray() << true << 150;
    QTest::newRow("eteinte seule") << QByteArray("0 \r\n") << false << 150;
    QTest::newRow("trop lente") << QByteArray("-1 \r\n 5 \r\n") << true << 80;
    QTest::newRow("trop rapide") << QByteArray("-1 \r\n 9999 \r\n") << true << 250;
    QTest::newRow("illisible") << QByteArray("oui\r\nvite\r\n") << true << 150;
    QTest::newRow("fins de ligne unix") << QByteArray("0\n120\n") << false << 120;
}

void TestLectureVoix::fichierlu()
{
    QFETCH(QByteArray, octets);
    QFETCH(bool, active);
    QFETCH(int, vitesse);
    DossierTemporaire d;
    d.ecrire(QStringLiteral("LECTURE"), octets); // found without regard to case
    const reglageslecture r = lecturevoix::reglages();
    QCOMPARE(r.active, active);
    QCOMPARE(r.vitesse, vitesse);
}

void TestLectureVoix::litletextepreparealavitesse()
{
    DossierTemporaire d;
    // ParoleTest records what reaches the voice: the texts in lus(), the speed, and whether it is
    // speaking.
    ParoleTest voix;
    QVERIFY(lecturevoix::ecrirereglages({true, 100}));
    QVERIFY(lecturevoix::possible());
    // The text is prepared before it is spoken: the digit 3 becomes "trois" and the parentheses
    // are dropped. The saved speed of 100 is what reaches the voice.
    QVERIFY(lecturevoix::lire(QStringLiteral("Papa en ajoute 3 (de plus).")));
    QCOMPARE(voix.lus(), QList<QString>{QStringLiteral("Papa en ajoute trois de plus.")});
    QCOMPARE(voix.vitesse(), 100);
    QVERIFY(voix.parle());
    // arreter stops the speech in progress, so parle() becomes false.
    lecturevoix::arreter();
    QVERIFY(!voix.parle());
}

void TestLectureVoix::desactiveelitrien()
{
    DossierTemporaire d;
    ParoleTest voix;
    // With reading turned off, possible() is false and lire returns false without passing anything
    // on.
    QVERIFY(lecturevoix::ecrirereglages({false, 150}));
    QVERIFY(!lecturevoix::possible());
    QVERIFY(!lecturevoix::lire(QStringLiteral("Tu as bien travaillé.")));
    QVERIFY(voix.lus().isEmpty());
}

void TestLectureVoix::sansvoixrien()
{
    DossierTemporaire d;
    {
        // With a ParoleTest built with false, reading is reported impossible and nothing is
        // recorded.
        ParoleTest voix(false);
        QVERIFY(!lecturevoix::possible());
        QVERIFY(!lecturevoix::lire(QStringLiteral("Tu as bien travaillé.")));
        QVERIFY(voix.lus().isEmpty());
    }
    // No voice installed at all.
    QVERIFY(!lecturevoix::possible());
    // Once the ParoleTest is destroyed, the same calls still return false.
    QVERIFY(!lecturevoix::lire(QStringLiteral("Tu as bien travaillé.")));
}

void TestLectureVoix::texteviderien()
{
    DossierTemporaire d;
    ParoleTest voix;
    // Text made only of blanks and line ends counts as empty, so lire returns false and nothing is
    // recorded.
    QVERIFY(!lecturevoix::lire(QStringLiteral("  \r\n ")));
    QVERIFY(voix.lus().isEmpty());
}

QTEST_GUILESS_MAIN(TestLectureVoix)
#include "tst_lecturevoix.moc"
