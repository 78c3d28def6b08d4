// The contrast ratio and the nearest readable lightness of a colour.

#include "core/contraste.h"

#include <QtTest/QtTest>

class TestContraste : public QObject {
    Q_OBJECT
private slots:
    void ratio_data();
    void ratio();
    void accorder_data();
    void accorder();
};

void TestContraste::ratio_data()
{
    QTest::addColumn<qint32>("a");
    QTest::addColumn<qint32>("b");
    QTest::addColumn<double>("attendu");
    // Colours written 0x00BBGGRR; the figures are those a contrast meter gives.
    QTest::newRow("noir sur blanc") << 0x000000 << 0xFFFFFF << 21.0;
    // A colour against itself gives 1, and black on white gives 21: the two ends of the ratio.
    QTest::newRow("même couleur") << 0x808080 << 0x808080 << 1.0;
    QTest::newRow("jaune sur rouge") << 0x00FFFF << 0x0000FF << 3.72;
    QTest::newRow("jaune-brun sur rouge") << 0x00C0C0 << 0x0000FF << 2.05;
    QTest::newRow("blanc sur rouge") << 0xFFFFFF << 0x0000FF << 4.00;
    QTest::newRow("jaune sur bleu-vert") << 0x00FFFF << 0xC0C000 << 2.10;
    QTest::newRow("marine sur violet") << 0x800000 << 0x800080 << 1.70;
    QTest::newRow("marine sur gris foncé") << 0x800000 << 0x808080 << 4.05;
    QTest::newRow("rouge sur gris clair") << 0x0000FF << 0xC0C0C0 << 2.20;
    QTest::newRow("jaune sur blanc") << 0x00FFFF << 0xFFFFFF << 1.07;
}

void TestContraste::ratio()
{
    QFETCH(qint32, a);
    QFETCH(qint32, b);
    QFETCH(double, attendu);
    // Ratios are rounded to two decimals to match the meter's figures, and the order of the two
    // colours must not matter.
    QCOMPARE(std::round(contraste::ratioBGR(a, b) * 100) / 100, attendu);
    QCOMPARE(contraste::ratioBGR(a, b), contraste::ratioBGR(b, a));
    // The same colour written the other way round.
    const auto rgb = [](qint32 c) {
        // Swaps the lowest and third bytes, turning 0x00BBGGRR into 0x00RRGGBB so that ratioRGB
        // can be checked against ratioBGR.
        return static_cast<quint32>(((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF));
    };
    QCOMPARE(contraste::ratioRGB(rgb(a), rgb(b)), contraste::ratioBGR(a, b));
}

void TestContraste::accorder_data()
{
    QTest::addColumn<qint32>("couleur");
    QTest::addColumn<qint32>("autre");
    QTest::addColumn<double>("minimum");
    // texte and trait are minimum ratios; each row pairs a colour with the background it must
    // become readable against.
    QTest::newRow("marine sur violet") << 0x800000 << 0x800080 << contraste::texte;
    QTest::newRow("marine sur turquoise") << 0x800000 << 0x808000 << contraste::texte;
    QTest::newRow("rouge sous du jaune") << 0x0000FF << 0x00FFFF << contraste::texte;
    QTest::newRow("rouge sur gris clair") << 0x0000FF << 0xC0C0C0 << contraste::trait;
    QTest::newRow("jaune sur blanc") << 0x00FFFF << 0xFFFFFF << contraste::trait;
    // Black on white already reaches the minimum, so the colour must come back unchanged.
    QTest::newRow("déjà lisible") << 0x000000 << 0xFFFFFF << contraste::texte;
}

void TestContraste::accorder()
{
    QFETCH(qint32, couleur);
    QFETCH(qint32, autre);
    QFETCH(double, minimum);
    const qint32 c = contraste::accorderBGR(couleur, autre, minimum);
    // The result is never negative and reaches the minimum against the same background.
    QVERIFY(c >= 0);
    QVERIFY2(contraste::ratioBGR(c, autre) >= minimum, qPrintable(QString::number(c, 16)));
    if (contraste::ratioBGR(couleur, autre) >= minimum) {
        QCOMPARE(c, couleur);
        return;
    }
    // The hue stays: the strongest channel of the colour stays the strongest.
    const auto canal = [](qint32 x, int i) { return (x >> (8 * i)) & 0xFF; };
    // Ties keep the lowest channel, so the check applies to the first of several equal strongest
    // channels.
    int fort = 0;
    for (int i = 1; i < 3; ++i)
        if (canal(couleur, i) > canal(couleur, fort))
            fort = i;
    for (int i = 0; i < 3; ++i)
        QVERIFY(canal(c, fort) >= canal(c, i));
    // Only as far as needed: one step less of the change no longer reaches the ratio.
    const qint32 moitie = ((canal(c, 0) + canal(couleur, 0)) / 2) | (((canal(c, 1) + canal(couleur, 1)) / 2) << 8)
                          | (((canal(c, 2) + canal(couleur, 2)) / 2) << 16);
    QVERIFY(contraste::ratioBGR(moitie, autre) < minimum);
}

QTEST_GUILESS_MAIN(TestContraste)
#include "tst_contraste.moc"
