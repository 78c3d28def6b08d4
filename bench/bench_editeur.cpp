// The lesson editor's two costs a teacher waits for: the recount of the 150
// lessons when the editor opens (150 lesson files and "tazmir" read, lecon.lst
// written), and one save of a problem (its seven fields checked, the lesson file
// replaced, its entry of lecon.lst patched). Both run on a copy of the shipped
// data folder (QUENDRAL_DONNEES, else ../../data).
//   build-bench/bench/bench_editeur

#include "core/etatsession.h"
#include "editor/editionlecon.h"
#include "editor/verificationenonce.h"
#include "problems/lecons.h"

#include "dossierbanc.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

// A copy of the shipped lessons, catalogue and investigations.
const QStringList fichierslecons = {QStringLiteral("LECON*.QLV"), QStringLiteral("lecon.lst"), QStringLiteral("tazmir")};

void BM_recompterlecons(benchmark::State &etat)
{
    const DossierBanc dossier(fichierslecons);
    if (!dossier.complet()) {
        etat.SkipWithError("the shipped data folder was not found");
        return;
    }
    for (auto _ : etat) {
        const bool ecrit = editionlecon::recompterlecons();
        benchmark::DoNotOptimize(ecrit);
    }
    if (editionlecon::comptemode(editionlecon::modeproblemes, 150) != 10)
        etat.SkipWithError("the recount did not find lesson 150 whole");
}
BENCHMARK(BM_recompterlecons)->Unit(benchmark::kMillisecond);

void BM_enregistrerprobleme(benchmark::State &etat)
{
    const DossierBanc dossier(fichierslecons);
    if (!dossier.complet()) {
        etat.SkipWithError("the shipped data folder was not found");
        return;
    }
    etatsession &s = session();
    lirecatalogue();
    s.leconcourante = 77;
    lirelecon();
    const QString niveau = niveaulecon(77);
    for (auto _ : etat) {
        const verificationenonce::Refus r = verificationenonce::verifierenonce(s.tableenonces[4]);
        benchmark::DoNotOptimize(r);
        ecrirelecon(niveau);
    }
    if (s.coderetour != 0)
        etat.SkipWithError("the lesson was not written");
}
BENCHMARK(BM_enregistrerprobleme)->Unit(benchmark::kMillisecond);

} // namespace
