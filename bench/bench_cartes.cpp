// One card picture of the investigations read from its file by the program's
// metafile reader and painted with QPainter at the size of a card, as the
// investigations screen does at each set-up (scale 1 and 2.2).
#include "investigations/ecrans/peintremetafichier.h"

#include "dossierbanc.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

QString image(const char *nom)
{
    return DossierBanc::livre() + QLatin1String(nom);
}

// The picture box of a card is 960 x 1152 twips: 64 x 77 pixels at scale 1.
void BM_image_carte(benchmark::State &etat)
{
    const double echelle = static_cast<double>(etat.range(0)) / 10.0;
    const QSize taille(static_cast<int>(64 * echelle), static_cast<int>(77 * echelle));
    QImage cible(taille, QImage::Format_ARGB32_Premultiplied);
    const QString chemin = image("fil3.wmf");
    for (auto _ : etat) {
        const wmf::Lecture l = wmf::lirefichier(chemin);
        if (!l.reussie()) {
            etat.SkipWithError("image illisible");
            break;
        }
        cible.fill(Qt::transparent);
        QPainter p(&cible);
        peindremetafichier(p, l.image, QRectF(QPointF(0, 0), taille));
        p.end();
        benchmark::DoNotOptimize(cible.constBits());
    }
}
BENCHMARK(BM_image_carte)->Arg(10)->Arg(22)->Unit(benchmark::kMicrosecond);

// The hostile picture of a review: a dash-dot pen of 8 units, a window origin without
// an extent, and one small ellipse (94 bytes), its ellipse repeated `repetitions`
// more times (20 000: a file of 280 KB). Reading and painting at card size, as a
// repaint of the card does.
QByteArray imageHostile(int repetitions)
{
    QByteArray f = QByteArray::fromHex(
        "d7cdc69a000000000000e803b004a00500000000e955010009000003240000000400640000000000"
        "050000000b020000000008000000fa02030008790000452b1d00040000002d010000"
        "07000000180427024f0211023902");
    const QByteArray ellipse = QByteArray::fromHex("07000000180427024f0211023902");
    for (int i = 0; i < repetitions; ++i)
        f += ellipse;
    return f + QByteArray::fromHex("030000000000");
}

void BM_image_hostile(benchmark::State &etat)
{
    const QByteArray octets = imageHostile(static_cast<int>(etat.range(0)));
    const QSize taille(64, 77);
    QImage cible(taille, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : etat) {
        const wmf::Lecture l = wmf::lire(octets);
        cible.fill(Qt::transparent);
        QPainter p(&cible);
        peindremetafichier(p, l.image, QRectF(QPointF(0, 0), taille));
        p.end();
        benchmark::DoNotOptimize(cible.constBits());
    }
}
BENCHMARK(BM_image_hostile)->Arg(0)->Arg(10)->Arg(19990)->Arg(20000)->Unit(benchmark::kMillisecond);

// The reading alone.
void BM_lecture_image(benchmark::State &etat)
{
    const QString chemin = image("fil3.wmf");
    for (auto _ : etat) {
        wmf::Lecture l = wmf::lirefichier(chemin);
        benchmark::DoNotOptimize(l);
    }
}
BENCHMARK(BM_lecture_image)->Unit(benchmark::kMicrosecond);

} // namespace
