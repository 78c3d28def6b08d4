/*
 * Checks calculerfacteur, which turns a screen's width and height in pixels and a twips-per-pixel
 * count into a screen factor and a pixel ratio. The expected factors fit the smaller of width/640
 * and height/480, divided by the ratio 15/twips, floored at 1 and capped at 3.2. For example,
 * 1920x1080 gives 1080/480 = 2.25, and 2560x1600 gives 3.2 rather than 3.33.
 */
#include "core/echelle.h"

#include <QtTest/QtTest>

class TestEchelle : public QObject {
    Q_OBJECT
private slots:
    void calculerfacteur_data();
    void calculerfacteur();
};

void TestEchelle::calculerfacteur_data()
{
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("hauteur");
    QTest::addColumn<int>("twips");
    QTest::addColumn<float>("facteur");
    QTest::addColumn<float>("rapport");
    QTest::newRow("1024x768") << 1024 << 768 << 15 << 1.6f << 1.0f;
    QTest::newRow("640x480") << 640 << 480 << 15 << 1.0f << 1.0f;
    QTest::newRow("2560x1600 borne") << 2560 << 1600 << 15 << 3.2f << 1.0f;
    QTest::newRow("120 dpi") << 1280 << 1024 << 12 << 1.6f << 1.25f;
    QTest::newRow("plus petit") << 600 << 400 << 15 << 1.0f << 1.0f;
    QTest::newRow("1920x1080") << 1920 << 1080 << 15 << 2.25f << 1.0f;
}

void TestEchelle::calculerfacteur()
{
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    QFETCH(int, twips);
    QFETCH(float, facteur);
    QFETCH(float, rapport);
    const Facteurs f = ::calculerfacteur(largeur, hauteur, twips);
    // The factor is compared with an explicit 1e-5 tolerance, since it is the result of float
    // divisions.
    QVERIFY(qAbs(f.facteurecran - facteur) < 1e-5f);
    QCOMPARE(f.rapportpixels, rapport);
}

QTEST_GUILESS_MAIN(TestEchelle)
#include "tst_echelle.moc"
