// Start-up to the identification screen (the splash's four-second wait left out),
// and the program's memory once that screen is shown.
#include "app/ecrans/depart.h"
#include "core/etatsession.h"
#include "core/navigation.h"
#include "shell/ecrans/mdi1.h"

#include "dossierbanc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

// Resident memory of this process, in KiB.
double memoireresidente()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &ligne : f.readAll().split('\n'))
        if (ligne.startsWith("VmRSS:"))
            return ligne.mid(6).trimmed().split(' ').value(0).toDouble();
    return 0;
}

// A data folder with its required files and saved settings.
void preparer(const DossierBanc &d)
{
    if (!QFile::exists(d.fichier(QStringLiteral("dessins")))) {
        QFile f(d.fichier(QStringLiteral("dessins")));
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(200 * 138, ' '));
    }
    QFile f(d.fichier(QStringLiteral("defaut")));
    f.open(QIODevice::WriteOnly);
    f.write((QDir::toNativeSeparators(d.chemin()) + QStringLiteral("\r-1 \r 0 \r01\r-1 \r 1 \r\n\r\r\r 0 \r 0 \r 0 \r\n")).toUtf8());
}

void BM_demarrage(benchmark::State &etat)
{
    const DossierBanc d({QStringLiteral("*")});
    preparer(d);
    for (auto _ : etat) {
        // As the program shows it: in the main window's place.
        auto *ecran = new depart;
        ecran->setAttribute(Qt::WA_DeleteOnClose);
        ecran->reglerAttente(0);
        ecran->montrerDansPrincipale();
        while (!MDI1::instance()->ecran(ecran::identification))
            QCoreApplication::processEvents();
        etat.PauseTiming();
        etat.counters["memoire_Kio"] = memoireresidente();
        delete MDI1::instance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        etat.ResumeTiming();
    }
}
BENCHMARK(BM_demarrage)->Unit(benchmark::kMillisecond);

} // namespace
