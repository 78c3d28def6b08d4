// Reading aloud: the time from F2 to the first sample of the French voice, for the
// first problem of the first lesson (the key goes through the screens' reading
// helper, the class's setting is read, the text made ready for the ear, the voice
// synthesises on its thread), and the time of the text's preparation alone. The
// samples go to the sound output on the next tick of the voice's 10 ms pump.
//   QT_QPA_PLATFORM=offscreen build-bench/bench/bench_lecture

#include "core/diction.h"
#include "core/etatsession.h"
#include "core/parole.h"
#include "shell/ecrans/ecouter.h"

#include <QApplication>

#ifdef QUENDRAL_VOIX
#include "core/voix/voixespeak.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest/QTest>
#endif

#include <benchmark/benchmark.h>

namespace {

const QString probleme = QStringLiteral("Dans le panier de la cuisine, il y a 2 poires. Papa en ajoute 3 (de plus). "
                                        "Combien de poires y a-t-il (en tout) dans le panier ?");

void BM_preparer_pour_loreille(benchmark::State &etat)
{
    for (auto _ : etat) {
        QString mots = diction::pourloreille(probleme);
        benchmark::DoNotOptimize(mots);
    }
}
BENCHMARK(BM_preparer_pour_loreille);

#ifdef QUENDRAL_VOIX
void BM_F2_jusquau_premier_echantillon(benchmark::State &etat)
{
    // One engine per process, loaded once for every run of the benchmark.
    static VoixEspeak *moteur = new VoixEspeak;
    VoixEspeak &voix = *moteur;
    installerParole(&voix);
    if (!voix.disponible()) {
        etat.SkipWithError("no French voice");
        installerParole(nullptr);
        return;
    }
    QTemporaryDir dossier;
    session().dossierdonnees = dossier.path() + QLatin1Char('/');
    QWidget ecran;
    Ecouter ecouter(&ecran, [] { return probleme; });
    ecran.setFocusPolicy(Qt::StrongFocus);
    ecran.show();
    QApplication::setActiveWindow(&ecran);
    ecran.setFocus();
    QTest::qWaitForWindowExposed(&ecran);
    for (auto _ : etat) {
        voix.arreter();
        QElapsedTimer chrono;
        chrono.start();
        QTest::keyClick(&ecran, Qt::Key_F2);
        while (voix.echantillonsrecus() == 0 && chrono.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        etat.SetIterationTime(static_cast<double>(chrono.nsecsElapsed()) / 1e9);
        if (voix.echantillonsrecus() == 0)
            etat.SkipWithError("no sample within 5 s");
    }
    voix.arreter();
    installerParole(nullptr);
}
BENCHMARK(BM_F2_jusquau_premier_echantillon)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
#endif

} // namespace
