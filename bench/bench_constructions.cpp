// The constructions screen at the largest scale a school screen gives (3.2) with the
// largest shipped drawing (number 200, 22 segments): one complete check (the model
// board rendered and scanned for both passes), the painting of one board, and the
// showing of the drawing (presenterdessin).
#include "constructions/dessins.h"
#include "constructions/ecrans/feuille5.h"
#include "constructions/ecrans/tableau.h"
#include "core/echelle.h"
#include "core/etatsession.h"

#include "dossierbanc.h"

#include <QDir>
#include <QFile>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

constexpr float facteur = 3.2f;
constexpr int numero = 200;

QSize tailletableau()
{
    return QSize(enPixels(largeurtableau, facteur), enPixels(hauteurtableau, facteur));
}

// A data folder holding the shipped drawings, made the current folder.
struct Donnees : DossierBanc {
    Donnees()
        : DossierBanc({QStringLiteral("dessins")})
    {
        initialiserdossier();
        session().facteurecran = facteur;
    }
};

dessin ledessin()
{
    dessin d;
    if (!liredessin(numero, d))
        qFatal("dessin %d illisible", numero);
    return d;
}

void BM_controle_complet(benchmark::State &etat)
{
    Donnees donnees;
    const QList<QLine> modele = tracermodele(ledessin());
    contenutableau premiere;
    premiere.bleues = modele;
    premiere.rougesepaisses = modele;
    premiere.cercle = modele.first().p1();
    const contenutableau seconde = premiere;
    for (auto _ : etat) {
        int n = compterbleu(premiere, tailletableau(), facteur);
        n += compterbleu(seconde, tailletableau(), facteur);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_controle_complet)->Unit(benchmark::kMillisecond);

void BM_peindretableau(benchmark::State &etat)
{
    Donnees donnees;
    contenutableau c;
    c.bleues = tracermodele(ledessin());
    c.cercle = c.bleues.first().p1();
    QImage image(tailletableau(), QImage::Format_RGB32);
    for (auto _ : etat) {
        QPainter p(&image);
        peindretableau(p, c, tailletableau(), facteur);
    }
}
BENCHMARK(BM_peindretableau)->Unit(benchmark::kMillisecond);

void BM_presenterdessin(benchmark::State &etat)
{
    Donnees donnees;
    session().eleve.numerodessin = numero;
    Feuille5 ecran;
    for (auto _ : etat)
        ecran.presenterdessin();
}
BENCHMARK(BM_presenterdessin)->Unit(benchmark::kMillisecond);

} // namespace
