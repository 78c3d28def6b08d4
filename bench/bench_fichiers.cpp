// Speed of the pupil file: one whole write (text, compression, atomic replacement),
// one whole read (file, decompression, 40 fields), and the naming of a pupil file.
//   cmake -S . -B build-bench -DQUENDRAL_BENCH=ON -DQUENDRAL_TESTS=OFF && cmake --build build-bench
//   build-bench/bench/bench_fichiers

#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "core/hasard.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A pupil well into the programme: every result string holds marks.
void preparereleve()
{
    reinitialisersession();
    hasard::semer(1);
    fichiereleve &e = session().eleve;
    e.prenom = QStringLiteral("JOSÉ-ÉMILE");
    e.nom = QStringLiteral("D'ALEMBERT");
    e.activiteseleve = QStringLiteral("012");
    nouvellefiche(1);
    for (int i = 0; i < 60; ++i) {
        e.resultatsecrits[i] = static_cast<char>(50 + (i * 7) % 131);
        e.resultatsenquetes[i] = static_cast<char>(50 + (i * 11) % 131);
        e.resultatsconstructions[i] = static_cast<char>(50 + (i * 3) % 101);
    }
    e.indexlecon = 60;
}

void ecrirefiche_bench(benchmark::State &etat)
{
    QTemporaryDir dossier;
    preparereleve();
    const QString chemin = dossier.path() + QStringLiteral("/JOSBBDAL.XYZ");
    for (auto _ : etat) {
        ecrirefiche(chemin);
        benchmark::DoNotOptimize(session().coderetour);
    }
    if (session().coderetour != 0)
        etat.SkipWithError("ecrirefiche failed");
}
BENCHMARK(ecrirefiche_bench)->Name("ecrirefiche");

void lirefiche_bench(benchmark::State &etat)
{
    QTemporaryDir dossier;
    preparereleve();
    const QString chemin = dossier.path() + QStringLiteral("/JOSBBDAL.XYZ");
    ecrirefiche(chemin);
    for (auto _ : etat) {
        lirefiche(chemin, false);
        benchmark::DoNotOptimize(session().eleve.resultatsecrits.constData());
    }
    if (session().coderetour != 0)
        etat.SkipWithError("lirefiche failed");
}
BENCHMARK(lirefiche_bench)->Name("lirefiche");

void nomfiche_bench(benchmark::State &etat)
{
    preparereleve();
    session().dossiergroupe = QStringLiteral("C:\\ELEVES\\QUEND05\\");
    for (auto _ : etat) {
        nomfiche();
        benchmark::DoNotOptimize(session().fichiercourant.constData());
    }
}
BENCHMARK(nomfiche_bench)->Name("nomfiche");

} // namespace
