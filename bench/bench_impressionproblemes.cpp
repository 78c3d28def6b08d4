// The printing of problems: the 150 shipped lessons printed to one PDF file (75
// pages), and the cutting of one problem into lines measured in the printer's
// Arial 12 bold.
#include "core/etatsession.h"
#include "core/imprimante.h"
#include "printing/ecrans/imprimanteqt.h"
#include "printing/problemesimprimes.h"
#include "problems/lecons.h"

#include "dossierbanc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The shipped data folder: $QUENDRAL_DONNEES, or data/ two levels up from the
// benchmark's folder.
void donneeslivrees()
{
    session().dossierdonnees = DossierBanc::livre();
}

void BM_imprimer150lecons(benchmark::State &etat)
{
    donneeslivrees();
    QTemporaryDir sortie;
    ImprimanteQt imprimante;
    installerImprimante(&imprimante);
    int pages = 0;
    for (auto _ : etat) {
        imprimante.versPdf(sortie.path() + QLatin1Char('/'));
        const ImpressionLecons r = imprimerlecons(1, 150);
        pages = r.impression.pages;
        if (r.lecons != 150 || r.impression.etat != ResultatImpression::Pdf)
            etat.SkipWithError("the shipped lessons did not all print");
        etat.PauseTiming();
        QFile::remove(r.impression.chemin);
        etat.ResumeTiming();
    }
    etat.counters["pages"] = pages;
    installerImprimante(nullptr);
}
BENCHMARK(BM_imprimer150lecons)->Unit(benchmark::kMillisecond)->Iterations(3);

// Problem 8 of lesson 150, the longest kind, cut in the measuring font.
void BM_couperlignes(benchmark::State &etat)
{
    donneeslivrees();
    session().leconcourante = 150;
    lirelecon();
    const QString texte = preparertexte(session().tableenonces[7].textebase);
    ImprimanteQt imprimante;
    imprimante.police(QStringLiteral("Arial"), 12, true);
    const MesureLargeur mesure = [&imprimante](const QString &t) { return imprimante.largeurtexte(t); };
    qsizetype lignes = 0;
    for (auto _ : etat) {
        const QStringList l = couperlignes(texte, mesure);
        lignes = l.size();
        benchmark::DoNotOptimize(l);
    }
    etat.counters["lignes"] = static_cast<double>(lignes);
}
BENCHMARK(BM_couperlignes)->Unit(benchmark::kMicrosecond);

} // namespace
