// The constructions boards told in words.

#include "constructions/description.h"

#include <QtTest/QtTest>

Q_DECLARE_METATYPE(mouvement)

class TestDescription : public QObject {
    Q_OBJECT
private slots:
    void cap_data();
    void cap();
    void modele();
    void commandes_data();
    void commandes();
    void tortueApresCommandes();
};

void TestDescription::cap_data()
{
    QTest::addColumn<int>("cap");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("0") << 0 << QStringLiteral("vers la droite");
    QTest::newRow("90") << 90 << QStringLiteral("vers le haut");
    QTest::newRow("180") << 180 << QStringLiteral("vers la gauche");
    QTest::newRow("270") << 270 << QStringLiteral("vers le bas");
    QTest::newRow("360 gardé") << 360 << QStringLiteral("vers la droite");
    QTest::newRow("45") << 45 << QStringLiteral("au cap de 45 degrés");
}

void TestDescription::cap()
{
    QFETCH(int, cap);
    QFETCH(QString, attendu);
    QCOMPARE(decrirecap(cap), attendu);
}

// The model reads as the commands that draw it, from a turtle heading right; a
// line that would leave the board is not told, as the board does not show it.
void TestDescription::modele()
{
    dessin d;
    d.xdepart = 34;
    d.ydepart = 75;
    d.segments = {{0, 40}, {90, 20}, {90, 500}, {180, 40}, {135, 14}};
    QCOMPARE(decriremodele(d), QStringLiteral("Départ : 20 sur l'échelle du bas, 0 sur l'échelle de gauche. "
                                              "Puis : AV 40, GA 90, AV 20, GA 90, AV 40, DR 45, AV 14."));
    d.segments.clear();
    QCOMPARE(decriremodele(d), QStringLiteral("Départ : 20 sur l'échelle du bas, 0 sur l'échelle de gauche."));
}

void TestDescription::commandes_data()
{
    QTest::addColumn<QList<mouvement>>("mouvements");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("aucune") << QList<mouvement>{} << QStringLiteral("Aucune commande.");
    QTest::newRow("avancer, tourner, reculer")
        << QList<mouvement>{{0, 40}, {90, 0}, {90, -20}} << QStringLiteral("Tes commandes : AV 40, GA 90, RE 20.");
    QTest::newRow("à droite") << QList<mouvement>{{270, 0}, {270, 20}}
                              << QStringLiteral("Tes commandes : DR 90, AV 20.");
    QTest::newRow("demi-tour") << QList<mouvement>{{180, 0}} << QStringLiteral("Tes commandes : GA 180.");
}

void TestDescription::commandes()
{
    QFETCH(QList<mouvement>, mouvements);
    QFETCH(QString, attendu);
    QCOMPARE(decrirecommandes(mouvements), attendu);
}

// After real commands the turtle's words follow it.
void TestDescription::tortueApresCommandes()
{
    tableaueleve t;
    t.commencer(QPoint(34, 75));
    QCOMPARE(decriretortue(t.position()),
             QStringLiteral("La tortue est à 20 sur l'échelle du bas, 0 sur l'échelle de gauche, tournée vers la droite."));
    QCOMPARE(t.executercommande(QStringLiteral("AV 30"), true), issuecommande::executee);
    QCOMPARE(t.executercommande(QStringLiteral("GA 90"), true), issuecommande::executee);
    QCOMPARE(decriretortue(t.position()),
             QStringLiteral("La tortue est à 50 sur l'échelle du bas, 0 sur l'échelle de gauche, tournée vers le haut."));
    QCOMPARE(decrirecommandes(t.mouvements()), QStringLiteral("Tes commandes : AV 30, GA 90."));
}

QTEST_GUILESS_MAIN(TestDescription)
#include "tst_description.moc"
