// Time of the investigations' solver: the activity runs one search in the timer tick
// that sets up each situation, and the lesson editor one when a teacher asks
// whether a choice of clues is possible.
//   build-bench/bench/bench_enquetes

#include "core/etatsession.h"
#include "core/hasard.h"
#include "investigations/activiteenquetes.h"
#include "investigations/indices.h"
#include "investigations/solveur.h"

#include <benchmark/benchmark.h>

namespace {

// Four children, six clues, 8 to 40 games: the girls together have more than the
// boys, Luc has X more than Anne, Lisa X more than Guy, the girls together have X,
// the four together have X, each has more than X.
const QList<int> sixindices{3, 11, 12, 21, 25, 33};

QByteArray codesixindices()
{
    QByteArray c(15, ' ');
    c[0] = static_cast<char>(104);
    c[1] = static_cast<char>(108);
    c[2] = static_cast<char>(140);
    for (int i = 0; i < sixindices.size(); ++i)
        c[5 + i] = static_cast<char>(100 + sixindices[i]);
    return c;
}

// One search, from a new seed each time.
void BM_chercherjeux_six_indices_quatre_enfants(benchmark::State &etat)
{
    reinitialisersession();
    chargerindices(4);
    etatsession &s = session();
    s.jeuxenfants.n = 4;
    for (int i = 0; i < sixindices.size(); ++i)
        s.indiceschoisis[static_cast<size_t>(i)] = sixindices[i];
    const QString formules = formuleschoisies(6);
    quint32 graine = 1;
    long long tentatives = 0;
    for (auto _ : etat) {
        hasard::semer(graine++);
        chercherjeux(formules, 8, 40, 6);
        benchmark::DoNotOptimize(s.jeuxenfants.a);
        tentatives += solveur::tentatives();
        if (s.coderetour != 0)
            etat.SkipWithError("no values found");
    }
    etat.counters["tentatives"] = benchmark::Counter(static_cast<double>(tentatives), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_chercherjeux_six_indices_quatre_enfants);

// The whole set-up of such a situation: shuffle, decode, search, cards, sentences.
void BM_preparer_situation_six_indices(benchmark::State &etat)
{
    reinitialisersession();
    session().lotenquetes.fill(codesixindices());
    quint32 graine = 1;
    for (auto _ : etat) {
        hasard::semer(graine++);
        session().eleve.itemcourant = 9;
        session().eleve.cerclesremplis = 0;
        ActiviteEnquetes a;
        a.ouvrir();
        const Situation sit = a.preparer();
        benchmark::DoNotOptimize(sit.indices.size());
    }
}
BENCHMARK(BM_preparer_situation_six_indices);

} // namespace
