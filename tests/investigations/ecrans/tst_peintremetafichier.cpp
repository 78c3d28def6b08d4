// Painting of the card pictures: the window of the file lands on the target with
// the picture's proportions, shapes are filled and outlined as recorded, arcs turn
// the right way, and a picture box left without a readable file stays empty.
#include "investigations/ecrans/peintremetafichier.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest/QtTest>

namespace {

wmf::Operation operation(wmf::Forme forme, QRect rect, quint32 remplissage, QList<QPoint> points = {})
{
    wmf::Operation op;
    op.forme = forme;
    op.rect = rect;
    op.points = points;
    op.stylo.style = 5;
    op.pinceau = wmf::Pinceau{0, remplissage, 0};
    return op;
}

QImage peindre(const wmf::Image &image, QSize taille, QRectF cible = {})
{
    QImage im(taille, QImage::Format_RGB32);
    im.fill(Qt::white);
    QPainter p(&im);
    peindremetafichier(p, image, cible.isNull() ? QRectF(QPointF(0, 0), taille) : cible);
    p.end();
    return im;
}

const QRgb blanc = qRgb(255, 255, 255);

} // namespace

class TestPeintreMetafichier : public QObject {
    Q_OBJECT
private slots:
    void placementDansLaCible_data();
    void placementDansLaCible();
    void secteurDansLeBonQuart();
    void styloEtPinceauNuls();
    void imagesLivreesACetteTaille_data();
    void imagesLivreesACetteTaille();
    void boiteImageVideSurFichierIllisible();
};

void TestPeintreMetafichier::placementDansLaCible_data()
{
    QTest::addColumn<QRect>("cadre");
    QTest::addColumn<QRect>("fenetre");     // null: none recorded
    QTest::addColumn<QRect>("carre");
    QTest::addColumn<QPoint>("dedans");
    QTest::addColumn<QPoint>("dehors");

    // 100 x 100 units on 200 x 200 pixels: the square 0..50 fills pixels 0..100.
    QTest::newRow("cadre seul") << QRect(0, 0, 100, 100) << QRect() << QRect(0, 0, 50, 50)
                                << QPoint(60, 60) << QPoint(150, 150);
    // A tall picture is centred across: pixels 50 to 150 wide.
    QTest::newRow("proportions gardées") << QRect(0, 0, 100, 200) << QRect() << QRect(0, 0, 100, 200)
                                         << QPoint(100, 100) << QPoint(30, 100);
    // The window moves the origin: the square at 100..150 lands at the top left.
    QTest::newRow("origine de la fenêtre") << QRect(0, 0, 100, 100) << QRect(100, 100, 100, 100)
                                           << QRect(100, 100, 50, 50) << QPoint(40, 40) << QPoint(150, 150);
    // A window half as large as the frame doubles the drawing.
    QTest::newRow("étendue de la fenêtre") << QRect(0, 0, 100, 100) << QRect(0, 0, 50, 50)
                                           << QRect(25, 25, 25, 25) << QPoint(190, 190) << QPoint(90, 90);
}

void TestPeintreMetafichier::placementDansLaCible()
{
    QFETCH(QRect, cadre);
    QFETCH(QRect, fenetre);
    QFETCH(QRect, carre);
    QFETCH(QPoint, dedans);
    QFETCH(QPoint, dehors);
    wmf::Image image;
    image.cadre = cadre;
    if (!fenetre.isNull())
        image.operations.append(operation(wmf::Forme::Fenetre, fenetre, 0));
    image.operations.append(operation(wmf::Forme::Rectangle, carre, 0x0000FF));
    const QImage im = peindre(image, QSize(200, 200));
    QCOMPARE(im.pixel(dedans), qRgb(255, 0, 0));
    QCOMPARE(im.pixel(dehors), blanc);
}

void TestPeintreMetafichier::secteurDansLeBonQuart()
{
    // From the radial at three o'clock to the one at twelve, counter-clockwise: the
    // top right quarter of the circle.
    wmf::Image image;
    image.cadre = QRect(0, 0, 100, 100);
    image.operations.append(operation(wmf::Forme::Secteur, QRect(0, 0, 100, 100), 0x00FF00,
                                      {QPoint(100, 50), QPoint(50, 0)}));
    const QImage im = peindre(image, QSize(100, 100));
    QCOMPARE(im.pixel(70, 30), qRgb(0, 255, 0));
    QCOMPARE(im.pixel(30, 30), blanc);
    QCOMPARE(im.pixel(70, 70), blanc);
    QCOMPARE(im.pixel(30, 70), blanc);
}

void TestPeintreMetafichier::styloEtPinceauNuls()
{
    wmf::Image image;
    image.cadre = QRect(0, 0, 100, 100);
    wmf::Operation op = operation(wmf::Forme::Ellipse, QRect(0, 0, 100, 100), 0);
    op.pinceau.style = 1;
    image.operations.append(op);
    const QImage im = peindre(image, QSize(50, 50));
    for (int y = 0; y < 50; y += 5)
        for (int x = 0; x < 50; x += 5)
            QCOMPARE(im.pixel(x, y), blanc);
}

void TestPeintreMetafichier::imagesLivreesACetteTaille_data()
{
    QTest::addColumn<QString>("nom");
    for (const char *p : {"fil", "gar"})
        for (int n = 0; n < 12; ++n) {
            const QString nom = QStringLiteral("%1%2.wmf").arg(QLatin1String(p)).arg(n);
            QTest::newRow(qPrintable(nom)) << nom;
        }
}

// At the size of a card on a 640 x 480 screen, a picture shows a face on its own
// background: the picture is not blank, its middle (a cheek, the nose) differs
// from its background, and it stays within its target.
void TestPeintreMetafichier::imagesLivreesACetteTaille()
{
    QFETCH(QString, nom);
    const wmf::Lecture l = wmf::lirefichier(QDir(qEnvironmentVariable("QUENDRAL_DONNEES")).filePath(nom));
    QVERIFY(l.reussie());
    const QImage im = peindre(l.image, QSize(120, 120), QRectF(20, 12, 80, 96));
    const QRgb fond = im.pixel(30, 30);
    QVERIFY(fond != blanc);
    QVERIFY(im.pixel(60, 55) != fond);
    QSet<QRgb> couleurs;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x) {
            if (x < 20 || x >= 100 || y < 12 || y >= 108)
                QCOMPARE(im.pixel(x, y), blanc);
            couleurs.insert(im.pixel(x, y));
        }
    QVERIFY(couleurs.size() > 20);
}

void TestPeintreMetafichier::boiteImageVideSurFichierIllisible()
{
    QTemporaryDir dossier;
    ImageMetafichier boite;
    const QString bon = QDir(qEnvironmentVariable("QUENDRAL_DONNEES")).filePath(QStringLiteral("fil5.wmf"));
    QVERIFY(boite.charger(bon));
    QVERIFY(!boite.vide());
    QVERIFY(!boite.charger(dossier.filePath(QStringLiteral("fil5.wmf"))));
    QVERIFY(boite.vide());

    QVERIFY(boite.charger(bon));
    QFile f(bon);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QFile abime(dossier.filePath(QStringLiteral("abime.wmf")));
    QVERIFY(abime.open(QIODevice::WriteOnly));
    abime.write(f.readAll().left(300));
    abime.close();
    QVERIFY(!boite.charger(abime.fileName()));
    QVERIFY(boite.vide());
    // An empty box paints nothing and does not fail.
    boite.resize(60, 70);
    QImage im(60, 70, QImage::Format_ARGB32);
    im.fill(Qt::transparent);
    boite.render(&im);
    QCOMPARE(im.pixel(30, 35), qRgba(0, 0, 0, 0));
}

QTEST_MAIN(TestPeintreMetafichier)
#include "tst_peintremetafichier.moc"
