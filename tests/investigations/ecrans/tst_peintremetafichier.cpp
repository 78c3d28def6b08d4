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

bool toutBlanc(const QImage &im)
{
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (im.pixel(x, y) != blanc)
                return false;
    return true;
}

// The hostile picture of a review (94 bytes): a dash-dot pen 8 units wide, a window
// origin without an extent, one small ellipse near the middle of a 1000 x 1200 frame.
// Its ellipse repeated 20 000 times more makes a file of 280 KB.
const char *hostile = "d7cdc69a000000000000e803b004a00500000000e955010009000003240000000400640000000000"
                      "050000000b020000000008000000fa02030008790000452b1d00040000002d010000";
const char *ellipseHostile = "07000000180427024f0211023902";
const char *finHostile = "030000000000";

QByteArray imageHostile(int repetitions, const QByteArray &avantEllipses = {})
{
    QByteArray f = QByteArray::fromHex(hostile) + avantEllipses;
    for (int i = 0; i <= repetitions; ++i)
        f += QByteArray::fromHex(ellipseHostile);
    return f + QByteArray::fromHex(finHostile);
}

QByteArray enregistrement(quint16 fonction, const QList<int> &parametres)
{
    QByteArray b;
    const quint32 mots = 3 + static_cast<quint32>(parametres.size());
    for (quint32 v : {mots & 0xFFFF, mots >> 16, quint32(fonction)}) {
        b.append(static_cast<char>(v & 0xFF));
        b.append(static_cast<char>((v >> 8) & 0xFF));
    }
    for (int p : parametres) {
        b.append(static_cast<char>(p & 0xFF));
        b.append(static_cast<char>((p >> 8) & 0xFF));
    }
    return b;
}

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
    void imageHostilePeinteOuRefusee_data();
    void imageHostilePeinteOuRefusee();
    void styloBorneCouvreLeCadre();
    void styloLargeSansPointilles();
    void imageTropCouteuseRefuseeEntiere();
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
    // Well within the budget of a repaint, on a card at every scale and large.
    for (const QSizeF taille : {QSizeF(64, 77), QSizeF(205, 246), QSizeF(400, 480)})
        QVERIFY(coutpeinture(l.image, QRectF(QPointF(0, 0), taille)) < peinture::budget / 4);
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

// Whatever a file holds, a repaint of its card paints it within the budget or paints
// nothing: pens wider than the picture, a window of one unit, thousands of shapes.
void TestPeintreMetafichier::imageHostilePeinteOuRefusee_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QSize>("taille");
    const QByteArray uneUnite = enregistrement(0x020C, {1, 1});     // window extent 1 x 1
    // A solid pen of 30 000 units and the same ellipse.
    const QByteArray styloLarge = QByteArray::fromHex("08000000fa020000307500000000ff00040000002d010100");
    for (const QSize taille : {QSize(64, 77), QSize(205, 246)}) {
        const int l = taille.width();
        const int h = taille.height();
        QTest::addRow("94 octets %dx%d", l, h) << imageHostile(0) << taille;
        QTest::addRow("19 990 ellipses %dx%d", l, h) << imageHostile(19990) << taille;
        QTest::addRow("20 000 ellipses, 280 Ko %dx%d", l, h) << imageHostile(20000) << taille;
        QTest::addRow("fenêtre d'une unité %dx%d", l, h) << imageHostile(0, uneUnite) << taille;
        QTest::addRow("fenêtre d'une unité, 300 ellipses %dx%d", l, h) << imageHostile(300, uneUnite) << taille;
        QTest::addRow("stylo de 30 000 unités %dx%d", l, h) << imageHostile(0, styloLarge) << taille;
        QTest::addRow("stylo de 30 000 unités, fenêtre d'une unité %dx%d", l, h)
            << imageHostile(200, uneUnite + styloLarge) << taille;
    }
}

void TestPeintreMetafichier::imageHostilePeinteOuRefusee()
{
    QFETCH(QByteArray, octets);
    QFETCH(QSize, taille);
    const wmf::Lecture l = wmf::lire(octets);
    if (!l.reussie())
        return;     // refused by the reader, before any painting
    QImage im(taille, QImage::Format_RGB32);
    im.fill(Qt::white);
    QPainter p(&im);
    const bool peinte = peindremetafichier(p, l.image, QRectF(QPointF(0, 0), taille));
    p.end();
    if (peinte)
        QVERIFY(coutpeinture(l.image, QRectF(QPointF(0, 0), taille)) <= peinture::budget);
    else
        QVERIFY(toutBlanc(im));
}

// The pen of the 94-byte file is 30 984 units wide in a frame of 1000 x 1200: bounded
// by the picture's size, it still covers the whole frame in its colour, solid as a
// wide pen draws.
void TestPeintreMetafichier::styloBorneCouvreLeCadre()
{
    const wmf::Lecture l = wmf::lire(imageHostile(0));
    QVERIFY2(l.reussie(), qPrintable(wmf::description(l.erreur)));
    QCOMPARE(l.image.operations.last().stylo.largeur, 30984);
    const QImage im = peindre(l.image, QSize(100, 120));
    for (int y = 0; y < 120; y += 7)
        for (int x = 0; x < 100; x += 7)
            QCOMPARE(im.pixel(x, y), qRgb(0x45, 0x2B, 0x1D));
}

// Dashes and dots are for thin pens: a dashed pen wider than one unit draws solid; a
// thin one keeps its gaps.
void TestPeintreMetafichier::styloLargeSansPointilles()
{
    for (const int largeur : {0, 6}) {
        wmf::Image image;
        image.cadre = QRect(0, 0, 200, 20);
        wmf::Operation op = operation(wmf::Forme::Ligne, {}, 0, {QPoint(0, 10), QPoint(200, 10)});
        op.stylo = wmf::Stylo{1, largeur, 0x000000};
        image.operations.append(op);
        const QImage im = peindre(image, QSize(200, 20));
        int blancs = 0;
        for (int x = 5; x < 195; ++x)
            blancs += im.pixel(x, 10) == blanc ? 1 : 0;
        QCOMPARE(blancs == 0, largeur > 1);
    }
}

// A picture whose painting costs more than a frame is not painted at all, rather than
// half: 19 991 ellipses read well, and their card stays empty.
void TestPeintreMetafichier::imageTropCouteuseRefuseeEntiere()
{
    const wmf::Lecture l = wmf::lire(imageHostile(19990));
    QVERIFY2(l.reussie(), qPrintable(wmf::description(l.erreur)));
    QVERIFY(coutpeinture(l.image, QRectF(0, 0, 64, 77)) > peinture::budget);
    QImage im(64, 77, QImage::Format_RGB32);
    im.fill(Qt::white);
    QPainter p(&im);
    QVERIFY(!peindremetafichier(p, l.image, QRectF(0, 0, 64, 77)));
    p.end();
    QVERIFY(toutBlanc(im));
}

QTEST_MAIN(TestPeintreMetafichier)
#include "tst_peintremetafichier.moc"
