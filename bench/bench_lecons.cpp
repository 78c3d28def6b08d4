// Time to read a lesson's problems: the sequencer reads the file each time a pupil
// starts the written problems of a lesson, and printing reads one file per lesson.
//   build-bench/bench/bench_lecons

#include "core/etatsession.h"
#include "problems/lecons.h"

#include "dossierbanc.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

// A full lesson as a teacher writes it: texts of two or three lines with accents,
// answers with units, four-number estimations, notes and free hints.
std::array<enonce, 10> leconrealiste()
{
    std::array<enonce, 10> l;
    for (int k = 1; k <= 10; ++k) {
        const QString n = QString::number(12 * k);
        l[static_cast<size_t>(k - 1)] = {
            QStringLiteral("Au marché, Mélanie achète (") + n
                + QStringLiteral(" pommes) pour la fête de l'école.\r\nElle en donne (") + QString::number(k)
                + QStringLiteral(" douzaines) à ses amies.\r\nCombien de pommes lui reste-t-il après la fête?"),
            n + QStringLiteral(" POMMES"),
            QStringLiteral("10/20/40/80"),
            QStringLiteral("c"),
            k % 2 ? QString::number(k) : QStringLiteral("Pense à ce qu'est une douzaine.\r\nFais un dessin."),
            QStringLiteral("Julien a (24 billes).\r\nIl en perd (6 billes). Combien de billes a-t-il maintenant?"),
            QStringLiteral("18 BILLES")};
    }
    return l;
}

void BM_lirelecon(benchmark::State &etat)
{
    const DossierBanc dossier;
    etatsession &s = session();
    s.leconcourante = 42;
    QFile f(fichierlecon(42));
    if (!f.open(QIODevice::WriteOnly) || f.write(coderlecon(leconrealiste())) <= 0) {
        etat.SkipWithError("cannot write the lesson file");
        return;
    }
    f.close();
    etat.counters["octets"] = static_cast<double>(f.size());

    for (auto _ : etat) {
        lirelecon();
        benchmark::DoNotOptimize(s.tableenonces);
    }
    if (s.coderetour != 0)
        etat.SkipWithError("the lesson was not read");
}
BENCHMARK(BM_lirelecon);

void BM_decoderlecon(benchmark::State &etat)
{
    const QByteArray octets = coderlecon(leconrealiste());
    std::array<enonce, 10> enonces;
    for (auto _ : etat)
        benchmark::DoNotOptimize(decoderlecon(octets, enonces));
}
BENCHMARK(BM_decoderlecon);

} // namespace
