// Time of the calculator's evaluator on the longest line the tape takes, and of one
// layout of a seven-line problem text measured in the screen's font (the display
// that is not animated must show no delay).
//   QT_QPA_PLATFORM=offscreen build-bench/bench/bench_evaluateur

#include "core/etatsession.h"
#include "problems/evaluateur.h"
#include "problems/miseenpage.h"
#include "shell/ecrans/echelonner.h"

#include <QFontMetricsF>

#include <benchmark/benchmark.h>

namespace {

// Nine operators (the most a line takes), every kind, decimals and big numbers:
// the line is about as wide as the tape allows.
const QString ligneLongue = QStringLiteral("123456,789 x 98765 ÷ 3,5 - 4444,44 + 999999 ÷ 7 x 12,25 - 0,125 + 87654 ÷ 9");

// A problem text that fills the seven lines, with two keyword groups and prices.
const QString texteSeptLignes = QStringLiteral(
    "Pour la fête de l'école, Mélanie achète (3 douzaines de biscuits) à 4,50 $ la douzaine, "
    "deux grandes bouteilles de jus de pomme à 2,75 $ chacune et un paquet de ballons à 3 $. "
    "Son frère Julien lui donne 5 $ pour l'aider et sa grand-mère ajoute encore 10 $ dans "
    "son porte-monnaie rouge. À la caisse, la dame lui fait une remise de 10 % sur tout. "
    "Mélanie avait 20 $ dans son porte-monnaie avant d'aller au magasin ce matin. "
    "Combien d'argent lui (reste-t-il) après tous ses achats?");

void BM_evaluer_ligne_longue(benchmark::State &etat)
{
    for (auto _ : etat) {
        Evaluation e = evaluer(ligneLongue, ModeEvaluation::calcul, 100);
        benchmark::DoNotOptimize(e);
    }
    if (!evaluer(ligneLongue, ModeEvaluation::calcul, 100).accepte)
        etat.SkipWithError("the line was refused");
}
BENCHMARK(BM_evaluer_ligne_longue);

void BM_evaluer_reponse(benchmark::State &etat)
{
    const QString reponse = QStringLiteral("1 234 567,891 PETITS ENFANTS");
    for (auto _ : etat) {
        Evaluation e = evaluer(reponse, ModeEvaluation::reponse, 100);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(BM_evaluer_reponse);

void BM_affichertexte_sept_lignes(benchmark::State &etat)
{
    reinitialisersession();
    session().facteurecran = static_cast<float>(etat.range(0)) / 10.0f;
    const QFont police = policeEcran(QStringLiteral("Arial"), 12, true);
    const MesureLargeur largeur = [police](const QString &t) {
        return twips(QFontMetricsF(police).horizontalAdvance(t));
    };
    const Disposition essai = affichertexte(texteSeptLignes, false, true, largeur);
    if (essai.L != 6)
        etat.SkipWithError("the text does not take seven lines");
    for (auto _ : etat) {
        Disposition d = affichertexte(texteSeptLignes, false, true, largeur);
        benchmark::DoNotOptimize(d);
    }
}
// The scale factor times ten: 1 (640 x 480), 1.6 (1024 x 768), 2.25 (1920 x 1080).
BENCHMARK(BM_affichertexte_sept_lignes)->Arg(10)->Arg(16)->Arg(22)->Unit(benchmark::kMicrosecond);

// A problem text holding a long run of blanks (a lesson field typed or pasted
// carelessly): the layout must stay linear in the text.
void BM_affichertexte_blancs(benchmark::State &etat)
{
    reinitialisersession();
    session().facteurecran = 1.6f;
    const QFont police = policeEcran(QStringLiteral("Arial"), 12, true);
    const MesureLargeur largeur = [police](const QString &t) {
        return twips(QFontMetricsF(police).horizontalAdvance(t));
    };
    const QString texte = QStringLiteral("Luc a (3 billes)") + QString(static_cast<qsizetype>(etat.range(0)), QLatin1Char(' '))
                          + QStringLiteral("et Anne en a 4. Combien en ont-ils ?");
    for (auto _ : etat) {
        Disposition d = affichertexte(texte, false, true, largeur);
        benchmark::DoNotOptimize(d);
    }
    etat.SetComplexityN(etat.range(0));
}
BENCHMARK(BM_affichertexte_blancs)->Arg(20000)->Arg(40000)->Arg(80000)->Complexity()->Unit(benchmark::kMillisecond);

// A lesson field of about 300 KB (the seven-line text repeated): what a damaged or
// carelessly filled lesson file can hand the written problems screen.
void BM_affichertexte_champ_300ko(benchmark::State &etat)
{
    reinitialisersession();
    session().facteurecran = 1.6f;
    const QFont police = policeEcran(QStringLiteral("Arial"), 12, true);
    const MesureLargeur largeur = [police](const QString &t) {
        return twips(QFontMetricsF(police).horizontalAdvance(t));
    };
    QString texte;
    while (texte.size() < 300 * 1024)
        texte += texteSeptLignes + QLatin1Char(' ');
    for (auto _ : etat) {
        Disposition d = affichertexte(texte, false, true, largeur);
        benchmark::DoNotOptimize(d);
    }
    etat.SetBytesProcessed(etat.iterations() * texte.size());
}
BENCHMARK(BM_affichertexte_champ_300ko)->Unit(benchmark::kMillisecond);

} // namespace
