// The metafile reader of the card pictures: it reads the shipped pictures, decodes
// each record it knows into the right operation with the state in force, and
// refuses every damaged file (cut short, absurd sizes, objects that do not exist,
// huge counts, unknown records) without crashing and without allocating beyond its
// bounds.
#include "investigations/metafichier.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest/QtTest>

// Registering wmf::Erreur lets it serve as a QTest data column in fichiersEndommages_data.
Q_DECLARE_METATYPE(wmf::Erreur)

namespace {

// Appends a 16-bit word in little-endian order, low byte first: 0x041B becomes 1B 04.
void mot(QByteArray &b, quint16 v)
{
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>(v >> 8));
}

// Appends a 32-bit value as two little-endian words, the low word first.
void double_(QByteArray &b, quint32 v)
{
    mot(b, static_cast<quint16>(v & 0xFFFF));
    mot(b, static_cast<quint16>(v >> 16));
}

// One record from its function and its parameter words.
QByteArray rec(quint16 fonction, const QList<int> &parametres = {})
{
    // The size field counts 16-bit words: two for the size itself, one for the function and one
    // per parameter. rec(0x041B, {10, 10, 0, 0}) is therefore 7 words, or 14 bytes. A negative
    // parameter goes in as two's complement, so -20 becomes 0xFFEC.
    QByteArray b;
    double_(b, 3 + static_cast<quint32>(parametres.size()));
    mot(b, fonction);
    for (int p : parametres)
        mot(b, static_cast<quint16>(p));
    return b;
}

// A record with raw parameter bytes (text, colours).
QByteArray recBrut(quint16 fonction, const QByteArray &parametres)
{
    QByteArray b;
    // The byte count is rounded up to whole words, and an odd count gets a zero byte so the next
    // record starts on a word. Five bytes of text make 3 + 3 = 6 words.
    double_(b, 3 + static_cast<quint32>((parametres.size() + 1) / 2));
    mot(b, fonction);
    b.append(parametres);
    if (parametres.size() % 2)
        b.append('\0');
    return b;
}

// A pen record (0x02FA) holds its style, its width, a zero word and a 32-bit colour.
QByteArray stylo(int style, int largeur, quint32 bgr)
{
    QByteArray p;
    mot(p, static_cast<quint16>(style));
    mot(p, static_cast<quint16>(largeur));
    mot(p, 0);
    double_(p, bgr);
    return recBrut(0x02FA, p);
}

// A brush record (0x02FC) holds its style, a 32-bit colour and a hatch word.
QByteArray pinceau(int style, quint32 bgr, int hachure = 0)
{
    QByteArray p;
    mot(p, static_cast<quint16>(style));
    double_(p, bgr);
    mot(p, static_cast<quint16>(hachure));
    return recBrut(0x02FC, p);
}

// The end record: function 0, no parameters, 3 words.
const QByteArray fin = rec(0x0000);

// A whole file: placeable header (frame 0,0 to 1000,1200 unless told), the plain
// header declaring objets objects, the records and the end record.
QByteArray fichier(const QByteArray &enregistrements, int objets = 4, bool placable = true,
                   bool avecFin = true, QRect cadre = QRect(0, 0, 1000, 1200))
{
    QByteArray f;
    if (placable) {
        QByteArray e;
        // The placeable header: the key, a zero word, then left, top, right and bottom with right
        // = left + width, 1440 units per inch, and a zero 32-bit value.
        double_(e, 0x9AC6CDD7);
        mot(e, 0);
        mot(e, static_cast<quint16>(cadre.left()));
        mot(e, static_cast<quint16>(cadre.top()));
        mot(e, static_cast<quint16>(cadre.left() + cadre.width()));
        mot(e, static_cast<quint16>(cadre.top() + cadre.height()));
        mot(e, 1440);
        double_(e, 0);
        // The checksum is the XOR of the ten words before it, the first 20 bytes of the header.
        // That puts the checksum itself at bytes 20 and 21 and the plain header from byte 22 on.
        quint16 somme = 0;
        for (int i = 0; i < 20; i += 2)
            somme ^= static_cast<quint16>(static_cast<uchar>(e.at(i)) | (static_cast<uchar>(e.at(i + 1)) << 8));
        mot(e, somme);
        f += e;
    }
    // Every record is a whole number of words, so halving the body's byte count below is exact.
    const QByteArray corps = enregistrements + (avecFin ? fin : QByteArray());
    // The plain header: type 2, a 9-word header, version 0x0300, the file size in words (9 + the
    // body's words), the object table size, a largest-record field fixed at 100, and a zero word.
    mot(f, 2);
    mot(f, 9);
    mot(f, 0x0300);
    double_(f, 9 + static_cast<quint32>(corps.size() / 2));
    mot(f, static_cast<quint16>(objets));
    double_(f, 100);
    mot(f, 0);
    return f + corps;
}

QString dossierDonnees()
{
    // The folder of the shipped pictures comes from the environment, so these tests depend on it
    // being set.
    return qEnvironmentVariable("QUENDRAL_DONNEES");
}

QStringList imagesLivrees()
{
    // Builds 24 names: fil0.wmf to fil11.wmf, then gar0.wmf to gar11.wmf.
    QStringList noms;
    for (const char *p : {"fil", "gar"})
        for (int n = 0; n < 12; ++n)
            noms << QStringLiteral("%1%2.wmf").arg(QLatin1String(p)).arg(n);
    return noms;
}

QByteArray lire(const QString &chemin)
{
    QFile f(chemin);
    // An unreadable file yields an empty array, which is why callers check the size before use.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestMetafichier : public QObject {
    Q_OBJECT
private slots:
    void imagesLivreesLues_data();
    void imagesLivreesLues();
    void enregistrementsDecodes();
    void etatDesOperations();
    void sauvegardeEtRestauration();
    void fenetreSansEnTetePlacable();
    void etendueDeFenetreParDefaut();
    void texteEnWindows1252();
    void enregistrementsSansDessinPasses_data();
    void enregistrementsSansDessinPasses();
    void paletteEtRegionPrennentUneEntree();
    void pinceauAMotifEnSaCouleurMoyenne();
    void bitmapsEtires();
    void fenetreDecaleeEtMiseALEchelle();
    void tronqueAChaqueLongueur();
    void fichiersEndommages_data();
    void fichiersEndommages();
    void octetsAuHasardSansPlantage();
    void fichierTropGrandRefuseAvantLecture();
    void fichierAbsent();
};

void TestMetafichier::imagesLivreesLues_data()
{
    QTest::addColumn<QString>("nom");
    for (const QString &n : imagesLivrees())
        QTest::newRow(qPrintable(n)) << n;
}

void TestMetafichier::imagesLivreesLues()
{
    QFETCH(QString, nom);
    const wmf::Lecture l = wmf::lirefichier(QDir(dossierDonnees()).filePath(nom));
    QVERIFY2(l.reussie(), qPrintable(wmf::description(l.erreur)));
    // The frame and the 1440 units per inch come from the placeable header of each shipped
    // picture.
    QCOMPARE(l.image.cadre, QRect(0, 0, 1000, 1200));
    QCOMPARE(l.image.unitesparpouce, 1440);
    // A face: the head is a filled ellipse, the eyes at least four more.
    int ellipses = 0;
    for (const wmf::Operation &op : l.image.operations)
        ellipses += op.forme == wmf::Forme::Ellipse ? 1 : 0;
    QVERIFY(ellipses >= 5);
    QVERIFY(l.image.operations.size() > 20);
}

void TestMetafichier::enregistrementsDecodes()
{
    QByteArray r;
    r += rec(0x020B, {-20, 10});            // window origin: y, x
    r += rec(0x020C, {300, 200});           // window extent: y, x
    r += rec(0x041B, {40, 30, 20, 10});     // rectangle: bottom, right, top, left
    r += rec(0x0418, {140, 130, 120, 110}); // ellipse
    r += rec(0x061C, {6, 8, 40, 30, 20, 10}); // round rectangle: corner height, width
    r += rec(0x081A, {5, 6, 7, 8, 40, 30, 20, 10}); // pie: end y x, start y x, box
    r += rec(0x0324, {3, 1, 2, 3, 4, 5, 6});        // polygon of 3 points
    r += rec(0x0538, {2, 3, 4, 0, 0, 1, 0, 1, 1, 5, 5, 6, 5, 6, 6, 5, 6}); // 2 polygons
    r += rec(0x0214, {50, 60});             // move to (60, 50)
    r += rec(0x0213, {70, 80});             // line to (80, 70)
    const wmf::Lecture l = wmf::lire(fichier(r));
    QVERIFY2(l.reussie(), qPrintable(wmf::description(l.erreur)));
    const auto &ops = l.image.operations;
    // Ten records give 9 operations, because the window origin and the window extent each emit a
    // window operation while the move emits none.
    QCOMPARE(ops.size(), 9);  // the move draws nothing
    QCOMPARE(ops[0].forme, wmf::Forme::Fenetre);
    // Window records give y before x: origin (-20, 10) puts x at 10 and y at -20, and extent (300,
    // 200) gives width 200 and height 300.
    QCOMPARE(ops[1].rect, QRect(10, -20, 200, 300));
    QCOMPARE(ops[2].forme, wmf::Forme::Rectangle);
    // Parameters come in reverse order (bottom, right, top, left), so 40, 30, 20, 10 gives corners
    // (10, 20) and (30, 40).
    QCOMPARE(ops[2].rect, QRect(QPoint(10, 20), QPoint(30, 40)));
    QCOMPARE(ops[3].forme, wmf::Forme::Ellipse);
    QCOMPARE(ops[3].rect.topLeft(), QPoint(110, 120));
    // Corner height 6 and width 8 come back as QPoint(width, height).
    QCOMPARE(ops[4].coins, QPoint(8, 6));
    QCOMPARE(ops[5].forme, wmf::Forme::Secteur);
    // The pie keeps its start point (8, 7) before its end point (6, 5), though the record lists
    // the end first.
    QCOMPARE(ops[5].points, (QList<QPoint>{{8, 7}, {6, 5}}));
    QCOMPARE(ops[6].points, (QList<QPoint>{{1, 2}, {3, 4}, {5, 6}}));
    // The count 2 and the sizes 3 and 4 are followed by 7 points in one list, 3 + 4, ending at (5,
    // 6).
    QCOMPARE(ops[7].tailles, (QList<int>{3, 4}));
    QCOMPARE(ops[7].points.size(), 7);
    QCOMPARE(ops[7].points.last(), QPoint(5, 6));
    QCOMPARE(ops[8].forme, wmf::Forme::Ligne);
    // The line starts at the position set by the move, (60, 50).
    QCOMPARE(ops[8].points, (QList<QPoint>{{60, 50}, {80, 70}}));
    // The placeable frame wins over the window for the picture's frame.
    QCOMPARE(l.image.cadre, QRect(0, 0, 1000, 1200));
}

void TestMetafichier::etatDesOperations()
{
    QByteArray r;
    r += stylo(1, 7, 0x00112233);           // slot 0
    r += pinceau(0, 0x00445566);            // slot 1
    r += rec(0x012D, {0});
    r += rec(0x012D, {1});
    r += rec(0x0106, {2});                  // winding fill
    r += rec(0x0418, {10, 10, 0, 0});
    r += rec(0x01F0, {0});                  // the pen's entry is free again
    r += pinceau(2, 0x000000FF, 4);         // takes slot 0
    r += rec(0x012D, {0});
    r += rec(0x041B, {10, 10, 0, 0});
    // A table of two entries: the pen fills entry 0 and the brush entry 1.
    const wmf::Lecture l = wmf::lire(fichier(r, 2));
    QVERIFY2(l.reussie(), qPrintable(wmf::description(l.erreur)));
    const auto &ops = l.image.operations;
    QCOMPARE(ops.size(), 2);
    QCOMPARE(ops[0].stylo, (wmf::Stylo{1, 7, 0x112233}));
    QCOMPARE(ops[0].pinceau, (wmf::Pinceau{0, 0x445566, 0}));
    // Mode 2 of record 0x0106 leaves alternate filling off.
    QVERIFY(!ops[0].remplissagealterne);
    // A deleted object stays selected; the new brush replaces the old one.
    QCOMPARE(ops[1].stylo, (wmf::Stylo{1, 7, 0x112233}));
    QCOMPARE(ops[1].pinceau, (wmf::Pinceau{2, 0x0000FF, 4}));
}

void TestMetafichier::sauvegardeEtRestauration()
{
    QByteArray r;
    r += stylo(0, 3, 0x0000FF);
    r += stylo(0, 9, 0x00FF00);
    // The pen of width 3 is selected before the save, and the width 9 pen after it. The first
    // ellipse is drawn with 9, and the restore brings back 3.
    r += rec(0x012D, {0});
    r += rec(0x001E);                       // save
    r += rec(0x012D, {1});
    r += rec(0x0418, {10, 10, 0, 0});
    r += rec(0x0127, {-1});                 // back one level
    r += rec(0x0418, {10, 10, 0, 0});
    const wmf::Lecture l = wmf::lire(fichier(r, 2));
    QVERIFY2(l.reussie(), qPrintable(wmf::description(l.erreur)));
    QCOMPARE(l.image.operations.at(0).stylo.largeur, 9);
    QCOMPARE(l.image.operations.at(1).stylo.largeur, 3);
}

void TestMetafichier::fenetreSansEnTetePlacable()
{
    QByteArray r;
    r += rec(0x020B, {5, 5});
    r += rec(0x020C, {50, 40});
    r += rec(0x041B, {10, 10, 0, 0});
    // No placeable header and no objects. The frame is the window: origin (5, 5) and extent (50,
    // 40) read as y then x give QRect(5, 5, 40, 50), and the units per inch stay 0.
    const wmf::Lecture l = wmf::lire(fichier(r, 0, false));
    QVERIFY2(l.reussie(), qPrintable(wmf::description(l.erreur)));
    QCOMPARE(l.image.cadre, QRect(5, 5, 40, 50));
    QCOMPARE(l.image.unitesparpouce, 0);

    // Without a placeable header nor a window there is no frame to show.
    const wmf::Lecture sansCadre = wmf::lire(fichier(rec(0x041B, {10, 10, 0, 0}), 0, false));
    QCOMPARE(sansCadre.erreur, wmf::Erreur::EnteteInvalide);
}

// A window whose extent the file never sets spans the picture's frame; an extent of
// zero leaves the window as it was; a restored state brings back an extent not set.
void TestMetafichier::etendueDeFenetreParDefaut()
{
    QByteArray r;
    r += rec(0x020B, {0, 0});               // origin only
    r += rec(0x0418, {551, 591, 529, 569});
    r += rec(0x001E);                       // save
    r += rec(0x020C, {0, 40});              // extent 40 x 0: refused
    r += rec(0x020C, {50, 40});
    r += rec(0x0127, {-1});                 // back to the window without an extent
    const wmf::Lecture l = wmf::lire(fichier(r));
    QVERIFY2(l.reussie(), qPrintable(wmf::description(l.erreur)));
    const auto &ops = l.image.operations;
    // Four operations: the origin, the ellipse, the accepted 40 x 50 extent, and the restore. The
    // save and the refused zero extent emit nothing.
    QCOMPARE(ops.size(), 4);
    QCOMPARE(ops[0].forme, wmf::Forme::Fenetre);
    // An origin with no extent yet takes the width and height of the placeable frame, 1000 x 1200.
    QCOMPARE(ops[0].rect, QRect(0, 0, 1000, 1200));
    QCOMPARE(ops[2].rect, QRect(0, 0, 40, 50));
    QCOMPARE(ops[3].rect, QRect(0, 0, 1000, 1200));

    // Without a placeable header, the frame is the first window with an extent.
    QByteArray s;
    s += rec(0x020B, {10, 20});
    s += rec(0x020C, {200, 100});
    const wmf::Lecture sans = wmf::lire(fichier(rec(0x020B, {5, 5}) + s + rec(0x041B, {30, 30, 20, 20}), 0, false));
    QVERIFY2(sans.reussie(), qPrintable(wmf::description(sans.erreur)));
    // The frame comes from origin (20, 10) and extent 100 x 200. The earlier window at (5, 5)
    // keeps its own origin but already shows that 100 x 200 extent.
    QCOMPARE(sans.image.cadre, QRect(20, 10, 100, 200));
    QCOMPARE(sans.image.operations.at(0).rect, QRect(5, 5, 100, 200));
}

void TestMetafichier::enregistrementsSansDessinPasses_data()
{
    QTest::addColumn<QByteArray>("enregistrement");
    // Odd raw bytes get recBrut's padding byte, so the record also tests word alignment.
    QTest::newRow("ESCAPE (commentaire)") << recBrut(0x0626, QByteArray("\x0f\x00\x08\x00MSO", 7));
    QTest::newRow("SETMAPPERFLAGS") << rec(0x0231, {0, 0});
    QTest::newRow("SELECTPALETTE") << rec(0x0234, {0});
    QTest::newRow("REALIZEPALETTE") << rec(0x0035);
    QTest::newRow("SETVIEWPORTORG") << rec(0x020D, {0, 0});
    QTest::newRow("SETVIEWPORTEXT") << rec(0x020E, {100, 100});
    QTest::newRow("SETTEXTJUSTIFICATION") << rec(0x020A, {0, 0});
    QTest::newRow("SETTEXTCHAREXTRA") << rec(0x0108, {0});
    QTest::newRow("INTERSECTCLIPRECT") << rec(0x0416, {10, 10, 0, 0});
    QTest::newRow("EXCLUDECLIPRECT") << rec(0x0415, {10, 10, 0, 0});
    QTest::newRow("SETLAYOUT") << rec(0x0149, {0, 0});
}

// A record that draws nothing is passed over, whatever it holds; the drawing around
// it is read as before.
void TestMetafichier::enregistrementsSansDessinPasses()
{
    QFETCH(QByteArray, enregistrement);
    const QByteArray carre = rec(0x041B, {10, 10, 0, 0});
    const wmf::Lecture l = wmf::lire(fichier(carre + enregistrement + carre));
    QVERIFY2(l.reussie(), qPrintable(wmf::description(l.erreur)));
    // Two squares and nothing else: the record between them adds no operation.
    QCOMPARE(l.image.operations.size(), 2);
}

// A palette or a region takes an entry of the object table: the objects after it
// keep their numbers. Selecting it draws nothing.
void TestMetafichier::paletteEtRegionPrennentUneEntree()
{
    QByteArray r;
    // Palette and region each take one entry. The pen therefore lands at entry 2, which fits a
    // table of 3.
    r += rec(0x00F7, {0x0300, 1, 0, 0});    // palette: entry 0
    r += rec(0x06FF, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});     // region: entry 1
    r += stylo(0, 5, 0x0000FF);             // entry 2
    r += rec(0x012D, {0});
    r += rec(0x012D, {2});
    // The region is selected after the pen, and the pen of entry 2 must still be in force for the
    // ellipse.
    r += rec(0x012D, {1});
    r += rec(0x0418, {10, 10, 0, 0});
    const wmf::Lecture l = wmf::lire(fichier(r, 3));
    QVERIFY2(l.reussie(), qPrintable(wmf::description(l.erreur)));
    QCOMPARE(l.image.operations.at(0).stylo, (wmf::Stylo{0, 5, 0x0000FF}));
}

namespace {

// A DIB of 2 x 2 pixels, 24 bits, rows bottom up: bottom row red, blue; top row
// green, white.
QByteArray dib2x2()
{
    QByteArray d;
    // A 40-byte header: width 2, height 2, one plane, 24 bits, then six zero fields. Each row
    // holds 2 × 3 = 6 bytes of pixels padded to 8, with each pixel's bytes in blue, green, red
    // order.
    double_(d, 40);
    double_(d, 2);
    double_(d, 2);
    mot(d, 1);
    mot(d, 24);
    for (int i = 0; i < 6; ++i)
        double_(d, 0);
    d += QByteArray::fromHex("0000ffff0000" "0000");     // bottom: red, blue, padding
    d += QByteArray::fromHex("00ff00ffffff" "0000");     // top: green, white, padding
    return d;
}

} // namespace

void TestMetafichier::pinceauAMotifEnSaCouleurMoyenne()
{
    QByteArray p;
    // Brush record 0x0142 carries a style word, a colour usage word and the whole DIB.
    mot(p, 5);                              // BS_DIBPATTERNPT
    mot(p, 0);                              // DIB_RGB_COLORS
    p += dib2x2();
    const QByteArray r = recBrut(0x0142, p) + rec(0x012D, {0}) + rec(0x041B, {10, 10, 0, 0});
    const wmf::Lecture l = wmf::lire(fichier(r, 1));
    QVERIFY2(l.reussie(), qPrintable(wmf::description(l.erreur)));
    // Mean of red, blue, green and white: (127, 127, 127) as 0x00BBGGRR.
    QCOMPARE(l.image.operations.at(0).pinceau, (wmf::Pinceau{0, 0x7F7F7F, 0}));

    // A bitmap whose rows are not all there refuses the picture.
    const QByteArray coupe = recBrut(0x0142, p.chopped(4)) + rec(0x012D, {0});
    QCOMPARE(wmf::lire(fichier(coupe, 1)).erreur, wmf::Erreur::NombreInvalide);
}

void TestMetafichier::bitmapsEtires()
{
    // Builds record 0x0F43 from a 32-bit raster code, a colour usage word, the source and
    // destination rectangles (height, width, y, x) and the DIB.
    auto etire = [](quint32 operationRaster, const QList<int> &source, const QByteArray &dib) {
        QByteArray p;
        double_(p, operationRaster);
        mot(p, 0);                          // DIB_RGB_COLORS
        for (int v : source)                // source height, width, y, x
            mot(p, static_cast<quint16>(v));
        for (int v : {40, 60, 20, 10})      // destination height, width, y, x
            mot(p, static_cast<quint16>(v));
        return recBrut(0x0F43, p + dib);
    };
    // The test reads the first raster code as Copie and the second as Et. The code 0x00440328
    // further down must be refused as unknown.
    const wmf::Lecture l = wmf::lire(fichier(etire(0x00CC0020, {2, 2, 0, 0}, dib2x2())
                                             + etire(0x008800C6, {1, 1, 0, 1}, dib2x2())));
    QVERIFY2(l.reussie(), qPrintable(wmf::description(l.erreur)));
    const wmf::Operation &op = l.image.operations.at(0);
    QCOMPARE(op.forme, wmf::Forme::Bitmap);
    // Destination height 40, width 60, y 20 and x 10 give QRect(10, 20, 60, 40).
    QCOMPARE(op.rect, QRect(10, 20, 60, 40));
    QCOMPARE(op.source, QRect(0, 0, 2, 2));
    QCOMPARE(op.melange, wmf::Melange::Copie);
    QCOMPARE(op.bitmap.largeur, 2);
    // Pixels come back top row first as 0xAARRGGBB with full alpha: green and white, then red and
    // blue. The bottom-up rows are turned over on reading.
    QCOMPARE(op.bitmap.pixels, (QList<quint32>{0xFF00FF00, 0xFFFFFFFF, 0xFFFF0000, 0xFF0000FF}));
    // The source's origin is the lower left corner: (1, 0) from there is blue.
    QCOMPARE(l.image.operations.at(1).source, QRect(1, 1, 1, 1));
    QCOMPARE(l.image.operations.at(1).melange, wmf::Melange::Et);
    // Stored top down (a negative height), the source counts from the top.
    QByteArray hautEnBas = dib2x2();
    // Bytes 8 to 11 hold the height, here replaced by -2 in little-endian. The first stored row
    // (red, blue) is now the top one, so pixel 0 is red.
    hautEnBas.replace(8, 4, QByteArray::fromHex("feffffff"));
    const wmf::Lecture h = wmf::lire(fichier(etire(0x00CC0020, {1, 1, 0, 1}, hautEnBas)));
    QVERIFY2(h.reussie(), qPrintable(wmf::description(h.erreur)));
    QCOMPARE(h.image.operations.at(0).source, QRect(1, 0, 1, 1));
    QCOMPARE(h.image.operations.at(0).bitmap.pixels.first(), 0xFFFF0000u);

    QCOMPARE(wmf::lire(fichier(etire(0x00440328, {2, 2, 0, 0}, dib2x2()))).erreur,
             wmf::Erreur::EnregistrementInconnu);
    QByteArray enorme = dib2x2();
    // Width bytes ff 7f 00 00 give 32767 pixels, 98301 bytes per row, against the 16 bytes of
    // pixels present.
    enorme[4] = '\xff';                     // width 0x7fff... with the rows of 2 pixels
    enorme[5] = '\x7f';
    QCOMPARE(wmf::lire(fichier(etire(0x00CC0020, {2, 2, 0, 0}, enorme))).erreur, wmf::Erreur::NombreInvalide);
}

void TestMetafichier::fenetreDecaleeEtMiseALEchelle()
{
    QByteArray r;
    // Operations 0 to 3 are the window after each of the four window records, and the square is
    // operation 4.
    r += rec(0x020B, {10, 20});             // origin (20, 10)
    r += rec(0x020C, {100, 200});           // extent 200 x 100
    r += rec(0x020F, {5, -5});              // origin moved by (-5, 5)
    r += rec(0x0410, {1, 2, 4, 1});         // extent: y * 2 / 1, x * 1 / 4
    r += rec(0x041B, {10, 10, 0, 0});
    const wmf::Lecture l = wmf::lire(fichier(r));
    QVERIFY2(l.reussie(), qPrintable(wmf::description(l.erreur)));
    // The offset is given y then x, (5, -5), so the origin (20, 10) moves to (15, 15) with the
    // extent unchanged.
    QCOMPARE(l.image.operations.at(2).rect, QRect(15, 15, 200, 100));
    // Parameters run y denominator, y numerator, x denominator, x numerator: width 200 × 1 / 4 =
    // 50 and height 100 × 2 / 1 = 200.
    QCOMPARE(l.image.operations.at(3).rect, QRect(15, 15, 50, 200));
    // A zero y denominator is refused rather than divided by.
    QCOMPARE(wmf::lire(fichier(rec(0x0410, {0, 2, 4, 1}))).erreur, wmf::Erreur::NombreInvalide);
    // An origin moved again and again stays within bounds, or the picture is refused.
    QByteArray loin;
    // Forty offsets of 32767 would push the origin to 1310680 on each axis, far past the 16-bit
    // range.
    for (int i = 0; i < 40; ++i)
        loin += rec(0x020F, {32767, 32767});
    QCOMPARE(wmf::lire(fichier(loin)).erreur, wmf::Erreur::NombreInvalide);
}

void TestMetafichier::texteEnWindows1252()
{
    QByteArray p;
    // Record 0x0521 holds a length of 5, the text bytes padded to an even count, then y and x.
    mot(p, 5);
    p += QByteArray("\xC9t\xE9 !", 5);      // "Été !" in Windows-1252
    p += '\0';
    mot(p, 30);                             // y
    mot(p, 20);                             // x
    QByteArray etendu;
    // Record 0x0A32 holds y 60, x 50, length 3 and options, then the four-word clip rectangle that
    // flag 0x0004 announces, then the text.
    mot(etendu, 60);
    mot(etendu, 50);
    mot(etendu, 3);
    mot(etendu, 0x0004);                    // clipped: a rectangle follows
    for (int i = 0; i < 4; ++i)
        mot(etendu, 0);
    etendu += QByteArray("\x80uf", 3);
    const wmf::Lecture l = wmf::lire(fichier(recBrut(0x0521, p) + recBrut(0x0A32, etendu)));
    QVERIFY2(l.reussie(), qPrintable(wmf::description(l.erreur)));
    QCOMPARE(l.image.operations.at(0).texte, QStringLiteral("Été !"));
    QCOMPARE(l.image.operations.at(0).points.at(0), QPoint(20, 30));
    // Byte 0x80 is the euro sign in Windows-1252, so the text is decoded with that code page
    // rather than Latin-1.
    QCOMPARE(l.image.operations.at(1).texte, QStringLiteral("€uf"));
    QCOMPARE(l.image.operations.at(1).points.at(0), QPoint(50, 60));
}

void TestMetafichier::tronqueAChaqueLongueur()
{
    const QByteArray entier = lire(QDir(dossierDonnees()).filePath(QStringLiteral("fil0.wmf")));
    QVERIFY(entier.size() > 100);
    QVERIFY(wmf::lire(entier).reussie());
    // Every prefix from 0 to size − 2 bytes must be refused and must leave no operations behind.
    for (int n = 0; n < entier.size() - 1; ++n) {
        const wmf::Lecture l = wmf::lire(entier.left(n));
        QVERIFY2(!l.reussie(), qPrintable(QStringLiteral("%1 octets lus comme une image").arg(n)));
        QVERIFY(l.image.operations.isEmpty());
    }
}

void TestMetafichier::fichiersEndommages_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<wmf::Erreur>("attendue");

    const QByteArray carre = rec(0x041B, {10, 10, 0, 0});
    // A rectangle record with its four real parameters but whatever size field is given.
    auto avecTaille = [&](quint32 mots) {
        QByteArray r;
        double_(r, mots);
        mot(r, 0x041B);
        for (int p : {10, 10, 0, 0})
            mot(r, static_cast<quint16>(p));
        return r;
    };
    QTest::newRow("vide") << QByteArray() << wmf::Erreur::Tronque;
    // The first 22 bytes are the placeable header alone, with no plain header.
    QTest::newRow("en-tête placable seul") << fichier({}).left(22) << wmf::Erreur::Tronque;
    {
        QByteArray f = fichier(carre);
        // Byte 20 is the checksum's low byte, so flipping one bit breaks the sum.
        f[20] = static_cast<char>(f[20] ^ 0x01);
        QTest::newRow("somme de contrôle") << f << wmf::Erreur::SommeControle;
    }
    QTest::newRow("cadre vide") << fichier(carre, 4, true, true, QRect(0, 0, 0, 10)) << wmf::Erreur::EnteteInvalide;
    {
        QByteArray f = fichier(carre);
        f[22] = 7;                          // metafile type
        QTest::newRow("type inconnu") << f << wmf::Erreur::EnteteInvalide;
    }
    // Sizes 0 and 2 fall below the 3-word minimum of function plus size.
    QTest::newRow("taille 0") << fichier(avecTaille(0)) << wmf::Erreur::TailleEnregistrement;
    QTest::newRow("taille 2") << fichier(avecTaille(2)) << wmf::Erreur::TailleEnregistrement;
    QTest::newRow("taille au-delà du fichier") << fichier(avecTaille(5000)) << wmf::Erreur::TailleEnregistrement;
    QTest::newRow("taille énorme") << fichier(avecTaille(0xFFFFFFFFu)) << wmf::Erreur::TailleEnregistrement;
    // Five words leave room for only two of the rectangle's four parameters.
    QTest::newRow("taille trop courte pour ses paramètres") << fichier(avecTaille(5)) << wmf::Erreur::NombreInvalide;
    QTest::newRow("table d'objets énorme") << fichier(carre, 65535) << wmf::Erreur::TropDObjets;
    // A table of 4 has entries 0 to 3, so index 4 lies outside it.
    QTest::newRow("choix hors de la table") << fichier(stylo(0, 1, 0) + rec(0x012D, {4}), 4) << wmf::Erreur::ObjetInvalide;
    QTest::newRow("choix d'une entrée vide") << fichier(rec(0x012D, {0}), 4) << wmf::Erreur::ObjetInvalide;
    QTest::newRow("choix d'un objet supprimé")
        << fichier(stylo(0, 1, 0) + rec(0x01F0, {0}) + rec(0x012D, {0}), 4) << wmf::Erreur::ObjetInvalide;
    QTest::newRow("suppression hors de la table") << fichier(rec(0x01F0, {65535}), 4) << wmf::Erreur::ObjetInvalide;
    QTest::newRow("objet dans une table vide") << fichier(stylo(0, 1, 0), 0) << wmf::Erreur::TableObjetsPleine;
    QTest::newRow("table pleine") << fichier(stylo(0, 1, 0) + pinceau(0, 0), 1) << wmf::Erreur::TableObjetsPleine;
    // Style 3 in a plain brush record is refused.
    QTest::newRow("pinceau à motif") << fichier(pinceau(3, 0), 1) << wmf::Erreur::NombreInvalide;
    QTest::newRow("polygone de 32767 points") << fichier(rec(0x0324, {32767, 1, 2, 3, 4})) << wmf::Erreur::NombreInvalide;
    // The count word is read as signed, so -5 is refused rather than read as 65531.
    QTest::newRow("polygone de points négatifs") << fichier(rec(0x0324, {-5, 1, 2})) << wmf::Erreur::NombreInvalide;
    QTest::newRow("65535 polygones") << fichier(rec(0x0538, {65535, 3, 1, 1})) << wmf::Erreur::NombreInvalide;
    // Four polygons of 60000 points each, 240000 in all, in a record holding one pair of words.
    QTest::newRow("polygones aux points absents") << fichier(rec(0x0538, {4, 60000, 60000, 60000, 60000, 1, 1})) << wmf::Erreur::TropDOperations;
    QTest::newRow("texte plus long que l'enregistrement") << fichier(rec(0x0521, {30000, 0x4141, 5, 5})) << wmf::Erreur::NombreInvalide;
    QTest::newRow("texte de longueur négative") << fichier(rec(0x0521, {-2, 5, 5})) << wmf::Erreur::NombreInvalide;
    QTest::newRow("restauration sans sauvegarde") << fichier(rec(0x0127, {-1})) << wmf::Erreur::PileEtats;
    // Restoring to level 0 counts as a stack error even after one save.
    QTest::newRow("restauration au niveau 0") << fichier(rec(0x001E) + rec(0x0127, {0})) << wmf::Erreur::PileEtats;
    {
        QByteArray r;
        // One save more than profondeurMaximale allows.
        for (int i = 0; i <= wmf::profondeurMaximale; ++i)
            r += rec(0x001E);
        QTest::newRow("sauvegardes trop profondes") << fichier(r) << wmf::Erreur::PileEtats;
    }
    {
        QByteArray r;
        // Each record is a line, so operationsMaximum + 1 records produce one operation past the
        // limit.
        for (int i = 0; i <= wmf::operationsMaximum; ++i)
            r += rec(0x0213, {i % 100, i % 70});
        QTest::newRow("trop d'opérations") << fichier(r) << wmf::Erreur::TropDOperations;
    }
    QTest::newRow("enregistrement inconnu") << fichier(rec(0x0419, {0, 0, 0, 0})) << wmf::Erreur::EnregistrementInconnu;
    QTest::newRow("fin absente") << fichier(carre, 4, true, false) << wmf::Erreur::SansFin;
    // Cutting 2 bytes removes the last word of the end record.
    QTest::newRow("fin coupée") << fichier(carre).chopped(2) << wmf::Erreur::Tronque;
}

void TestMetafichier::fichiersEndommages()
{
    QFETCH(QByteArray, octets);
    QFETCH(wmf::Erreur, attendue);
    const wmf::Lecture l = wmf::lire(octets);
    QCOMPARE(l.erreur, attendue);
    // Whatever the error, no partial drawing is handed back.
    QVERIFY(l.image.operations.isEmpty());
}

// Mutations of a shipped picture: whatever the reader answers, it answers, and an
// accepted picture stays within the reader's bounds.
void TestMetafichier::octetsAuHasardSansPlantage()
{
    const QByteArray entier = lire(QDir(dossierDonnees()).filePath(QStringLiteral("gar3.wmf")));
    QVERIFY(!entier.isEmpty());
    // The fixed seed makes every run mutate the same 3000 files.
    QRandomGenerator g(20261215);
    int refusees = 0;
    for (int essai = 0; essai < 3000; ++essai) {
        QByteArray f = entier;
        // Each trial changes 1 to 6 bytes, each at a random position to a random value.
        const int changements = 1 + static_cast<int>(g.bounded(6));
        for (int i = 0; i < changements; ++i)
            f[static_cast<int>(g.bounded(static_cast<quint32>(f.size())))] = static_cast<char>(g.bounded(256));
        const wmf::Lecture l = wmf::lire(f);
        if (!l.reussie()) {
            ++refusees;
            continue;
        }
        QVERIFY(l.image.operations.size() <= wmf::operationsMaximum);
        for (const wmf::Operation &op : l.image.operations) {
            // Shapes drawn from two points must carry exactly two, even from a damaged file.
            if (op.forme == wmf::Forme::Ligne || op.forme == wmf::Forme::Arc || op.forme == wmf::Forme::Corde
                || op.forme == wmf::Forme::Secteur)
                QVERIFY(op.points.size() == 2);
            if (op.forme == wmf::Forme::PolyPolygone) {
                // The polygon sizes must add up to the number of points stored.
                qsizetype total = 0;
                for (int n : op.tailles)
                    total += n;
                QCOMPARE(total, op.points.size());
            }
        }
    }
    // At least one mutation must be refused, which shows the trials reach the error paths.
    QVERIFY(refusees > 0);
}

void TestMetafichier::fichierTropGrandRefuseAvantLecture()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("gros.wmf"));
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // resize writes a file of tailleMaximale + 1 zero bytes. The same limit is then checked
    // through both the path and the bytes.
    QVERIFY(f.resize(wmf::tailleMaximale + 1));
    f.close();
    QCOMPARE(wmf::lirefichier(chemin).erreur, wmf::Erreur::TropGrand);
    QCOMPARE(wmf::lire(QByteArray(wmf::tailleMaximale + 1, '\0')).erreur, wmf::Erreur::TropGrand);
}

void TestMetafichier::fichierAbsent()
{
    QTemporaryDir dossier;
    // The temporary folder is empty, so the file is surely absent.
    QCOMPARE(wmf::lirefichier(dossier.filePath(QStringLiteral("fil12.wmf"))).erreur, wmf::Erreur::Absent);
}

QTEST_GUILESS_MAIN(TestMetafichier)
#include "tst_metafichier.moc"
