// Speed of registration management: listing a group of 40 pupils (reading the
// names of each file and sorting them), and listing the groups of a pupils'
// folder that holds ten groups of 40 (with the cleaning and removal pass).
//   cmake -S . -B build-bench -DQUENDRAL_BENCH=ON -DQUENDRAL_TESTS=OFF && cmake --build build-bench
//   build-bench/bench/bench_inscription

#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "core/hasard.h"
#include "management/inscriptions.h"

#include "dossierbanc.h"

#include <QDir>

#include <benchmark/benchmark.h>

namespace {

// Ten groups (0 to 9) of 40 pupils each, with real compressed pupil files.
void preparergroupes(const DossierBanc &dossier, int groupes)
{
    hasard::semer(1);
    etatsession &s = session();
    s.reglages.dossiereleves = dossier.chemin() + QStringLiteral("ELEVES/");
    for (int g = 0; g < groupes; ++g) {
        s.dossiergroupe = inscriptions::dossiergroupe(g);
        QDir().mkpath(s.dossiergroupe);
        for (int i = 0; i < inscriptions::maximumgroupe; ++i) {
            s.eleve = fichiereleve{};
            // Names whose first letters differ, so that no two share a file.
            s.eleve.prenom = QString(QChar(u'A' + i % 26)) + QChar(u'A' + i / 26) + QStringLiteral("ÈLE");
            s.eleve.nom = QStringLiteral("GROUPE%1-%2").arg(g).arg(i * 7);
            s.eleve.activiteseleve = QStringLiteral("012");
            nouvellefiche(1 + i);
            nomfiche();
            ecrirefiche(s.fichiercourant);
        }
    }
}

void listergroupe(benchmark::State &etat)
{
    const DossierBanc dossier;
    preparergroupes(dossier, 1);
    QList<EntreeInscription> entrees;
    for (auto _ : etat) {
        inscriptions::lireinscriptions(inscriptions::dossiergroupe(0), entrees);
        inscriptions::trierinscriptions(entrees, static_cast<int>(entrees.size()));
        benchmark::DoNotOptimize(entrees.data());
    }
    if (entrees.size() != inscriptions::maximumgroupe)
        etat.SkipWithError("the group does not list 40 pupils");
}
BENCHMARK(listergroupe)->Name("lister_groupe_40")->Unit(benchmark::kMillisecond);

void listergroupes(benchmark::State &etat)
{
    const DossierBanc dossier;
    preparergroupes(dossier, 10);
    for (auto _ : etat) {
        const QList<int> g = inscriptions::listergroupes();
        benchmark::DoNotOptimize(g.data());
    }
}
BENCHMARK(listergroupes)->Name("lister_groupes_10x40")->Unit(benchmark::kMillisecond);

} // namespace
