// Card pictures (.wmf): any bytes are refused cleanly or read within the reader's
// bounds, read the same twice, and paint at card size without fault, within the
// painting budget or not at all.
#include "investigations/ecrans/peintremetafichier.h"
#include "investigations/metafichier.h"

#include "commun.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

// This runs once before any input. Painting needs a QGuiApplication, and the offscreen platform
// lets it start with no display; the object is static so it lasts the whole run.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

// This target does not call nouvellesession, since it touches no session state or files.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char *>(donnees), static_cast<int>(taille));
    const wmf::Lecture l = wmf::lire(octets);
    if (!l.reussie()) {
        fuzz::exiger(l.image.operations.isEmpty(), "image vide quand refusée");
        return 0;
    }
    fuzz::exiger(l.image.operations.size() <= wmf::operationsMaximum, "opérations bornées");
    qsizetype points = 0;
    for (const wmf::Operation &o : l.image.operations)
        points += o.points.size();
    // Points and pixels are bounded as totals over all operations, not per operation.
    fuzz::exiger(points <= wmf::pointsMaximum, "points bornés");
    qint64 pixels = 0;
    for (const wmf::Operation &o : l.image.operations) {
        pixels += o.bitmap.pixels.size();
        // A bitmap 4 wide and 3 high must hold exactly 12 pixels. The qint64 cast keeps the
        // product from overflowing int.
        fuzz::exiger(o.bitmap.pixels.size() == qint64(o.bitmap.largeur) * o.bitmap.hauteur, "bitmap entier");
        fuzz::exiger(o.source.isEmpty() || QRect(0, 0, o.bitmap.largeur, o.bitmap.hauteur).contains(o.source),
                     "source dans la bitmap");
    }
    fuzz::exiger(pixels <= wmf::pixelsMaximum, "pixels bornés");
    // Only the number of operations is compared between two reads of the same bytes.
    fuzz::exiger(wmf::lire(octets).image.operations.size() == l.image.operations.size(), "même lecture");
    QImage carte(120, 150, QImage::Format_ARGB32_Premultiplied);
    carte.fill(Qt::white);
    QPainter p(&carte);
    // The painting cost is checked only when painting reports success; a painting that is refused
    // passes whatever its cost.
    if (peindremetafichier(p, l.image, QRectF(0, 0, 120, 150)))
        fuzz::exiger(coutpeinture(l.image, QRectF(0, 0, 120, 150)) <= peinture::budget, "peinte dans le budget");
    return 0;
}
