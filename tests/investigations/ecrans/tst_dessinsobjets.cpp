// The pictures painted by the investigations screen: each of the 20 objects and
// the detective shows something inside its box and nothing outside, no two objects
// look alike, and a number outside 0 to 19 paints nothing.
#include "investigations/ecrans/dessinsobjets.h"

#include <QCryptographicHash>
#include <QImage>
#include <QPainter>
#include <QtTest/QtTest>

namespace {

struct Bilan {
    int dedans = 0;     // painted pixels inside the target
    int dehors = 0;     // painted pixels outside
    QByteArray empreinte;
};

template <typename F>
Bilan peindre(F peintre, QRect cible, QSize taille = QSize(80, 80))
{
    QImage im(taille, QImage::Format_ARGB32);
    im.fill(Qt::transparent);
    QPainter p(&im);
    peintre(p, QRectF(cible));
    p.end();
    Bilan b;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (qAlpha(im.pixel(x, y)) != 0)
                ++(cible.contains(x, y) ? b.dedans : b.dehors);
    b.empreinte = QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char *>(im.constBits()), im.sizeInBytes()), QCryptographicHash::Sha1);
    return b;
}

} // namespace

class TestDessinsObjets : public QObject {
    Q_OBJECT
private slots:
    void objetDansSaBoite_data();
    void objetDansSaBoite();
    void objetsTousDifferents();
    void horsDesNumeros();
    void detective();
    void boiteImage();
};

void TestDessinsObjets::objetDansSaBoite_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QRect>("cible");
    for (int n = 0; n < nombreobjets; ++n) {
        QTest::newRow(qPrintable(QStringLiteral("%1 carré").arg(n))) << n << QRect(10, 10, 60, 60);
        // A bullet at a small scale, in a box wider than tall: the picture stays
        // square and inside.
        QTest::newRow(qPrintable(QStringLiteral("%1 puce").arg(n))) << n << QRect(5, 30, 70, 24);
    }
}

void TestDessinsObjets::objetDansSaBoite()
{
    QFETCH(int, numero);
    QFETCH(QRect, cible);
    const Bilan b = peindre([numero](QPainter &p, const QRectF &r) { peindreobjet(p, numero, r); }, cible);
    // Antialiased edges may touch the pixel next to the box, never further.
    QVERIFY2(b.dehors <= cible.width() / 2, qPrintable(QString::number(b.dehors)));
    const int cote = std::min(cible.width(), cible.height());
    QVERIFY2(b.dedans > cote * cote / 8,
             qPrintable(QString::number(b.dedans)));
}

void TestDessinsObjets::objetsTousDifferents()
{
    QSet<QByteArray> vues;
    for (int n = 0; n < nombreobjets; ++n)
        vues.insert(peindre([n](QPainter &p, const QRectF &r) { peindreobjet(p, n, r); }, QRect(0, 0, 80, 80)).empreinte);
    QCOMPARE(vues.size(), nombreobjets);
}

void TestDessinsObjets::horsDesNumeros()
{
    for (int n : {-1, nombreobjets, 1000}) {
        const Bilan b = peindre([n](QPainter &p, const QRectF &r) { peindreobjet(p, n, r); }, QRect(0, 0, 80, 80));
        QCOMPARE(b.dedans + b.dehors, 0);
    }
}

void TestDessinsObjets::detective()
{
    const QRect cible(10, 0, 60, 75);
    const Bilan b = peindre([](QPainter &p, const QRectF &r) { peindredetective(p, r); }, cible);
    QVERIFY(b.dedans > 60 * 75 / 4);
    QVERIFY2(b.dehors <= 10, qPrintable(QString::number(b.dehors)));
}

void TestDessinsObjets::boiteImage()
{
    ImageDessinee boite;
    boite.resize(40, 40);
    boite.montrerobjet(7);
    QCOMPARE(boite.objet(), 7);
    QVERIFY(!boite.detective());
    boite.montrerobjet(25);
    QCOMPARE(boite.objet(), -1);
    boite.montrerdetective();
    QVERIFY(boite.detective());
    QImage im(40, 40, QImage::Format_ARGB32);
    im.fill(Qt::transparent);
    boite.render(&im);
    QVERIFY(qAlpha(im.pixel(20, 20)) != 0);
}

QTEST_MAIN(TestDessinsObjets)
#include "tst_dessinsobjets.moc"
