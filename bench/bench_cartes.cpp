// One card picture of the investigations read from its file by the program's
// metafile reader and painted with QPainter at the size of a card, as the
// investigations screen does at each set-up (scale 1 and 2.2).
#include "investigations/ecrans/peintremetafichier.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

QString image(const char *nom)
{
    return QDir(qEnvironmentVariable("QUENDRAL_DONNEES", QStringLiteral("data"))).filePath(QLatin1String(nom));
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

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
