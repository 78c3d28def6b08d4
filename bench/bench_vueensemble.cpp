// The class overview of a full group: 40 pupils at the end of a programme of 150
// lessons with every activity done. Displaying it (screen built, the 40 files read,
// the figures worked out and the pupils' chart painted) must take under 100 ms;
// the lessons' chart, the export and the printing are measured beside it.
#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "core/fichierssurs.h"
#include "management/ecrans/vuedensemble.h"
#include "management/exportationvue.h"
#include "management/impressionvue.h"
#include "management/inscriptions.h"
#include "management/vueensemble.h"
#include "printing/ecrans/imprimanteqt.h"
#include "core/imprimante.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Fixture writing a group 7 folder of pupil files inside a temporary folder, which is removed when
// the fixture goes out of scope. Each pupil has 150 lessons and a result byte per lesson for each
// activity.
struct Groupe {
    QTemporaryDir dossier;
    QString chemin;

    Groupe()
    {
        etatsession &s = session();
        // The pupils' folder is the same temporary folder, so every file written below stays
        // inside it.
        s.dossierdonnees = dossier.path() + QLatin1Char('/');
        s.reglages.dossiereleves = s.dossierdonnees;
        // The same weighting, 2, is passed to vueensemble::lire in the benchmarks below.
        s.reglages.ponderation = 2;
        chemin = inscriptions::dossiergroupe(7);
        QDir().mkpath(chemin);
        // BM_afficherVue expects 40 pupils to be read back, so this count must stay at 40.
        for (int k = 0; k < inscriptions::maximumgroupe; ++k) {
            fichiereleve e;
            e.prenom = QStringLiteral("PRÉNOM%1").arg(QChar('A' + k % 26));
            // The first letter is k / 26 and the second is k % 26, so names stay distinct for up
            // to 676 pupils; k = 27 gives NOMBB.
            e.nom = QStringLiteral("NOM%1%2").arg(QChar('A' + k / 26)).arg(QChar('A' + k % 26));
            e.activiteseleve = QStringLiteral("012");
            // Builds "001" through "150", three digits per lesson.
            for (int L = 1; L <= 150; ++L)
                e.listelecons += QString::number(L).rightJustified(3, QLatin1Char('0'));
            e.indexlecon = 150;
            // One byte per lesson, set to '0' and then overwritten below.
            e.resultatsecrits = QByteArray(150, '0');
            e.resultatsenquetes = QByteArray(150, '0');
            e.resultatsconstructions = QByteArray(150, '0');
            for (int L = 1; L <= 150; ++L) {
                // The bytes vary by lesson and by pupil so the figures are not uniform: 50 to 180
                // here; L = 1, k = 0 gives 57.
                e.resultatsecrits[L - 1] = static_cast<char>(50 + (L * 7 + k) % 131);
                e.resultatsenquetes[L - 1] = static_cast<char>(50 + (L * 11 + k) % 131);
                // The modulus 101 keeps the construction bytes between 50 and 150.
                e.resultatsconstructions[L - 1] = static_cast<char>(50 + (L * 13 + k) % 101);
            }
            // Each record is compressed, then written atomically under the name built from the
            // first and last names.
            fichiers::ecrireAtomique(chemin + nomfichier(e.prenom, e.nom), compresserfiche(textefiche(e)));
        }
    }
};

// The teacher types the group and presses Enter; the screen reads and shows it.
void BM_afficherVue(benchmark::State &etat)
{
    // The files are written once, outside the timed loop.
    Groupe g;
    for (auto _ : etat) {
        // A fresh screen each iteration, so building it is part of the measured time.
        vuedensemble ecran(nullptr);
        ecran.resize(1024, 740);
        ecran.show();
        auto *numero = ecran.findChild<QLineEdit *>(QStringLiteral("Groupe"));
        numero->setText(QStringLiteral("7"));
        // Emitting the signal runs whatever is connected to Enter in the number field, without
        // sending a key event.
        emit numero->returnPressed();
        // Grabbing forces a full paint into the pixmap, so painting is part of the measured time.
        const QPixmap image = ecran.grab();     // painted
        if (ecran.groupe().eleves.size() != 40)
            etat.SkipWithError("the group was not read");
        benchmark::DoNotOptimize(image);
    }
}
// Milliseconds, so results read directly against the 100 ms target.
BENCHMARK(BM_afficherVue)->Unit(benchmark::kMillisecond);

// The figures alone: 40 files read, 150 lessons counted.
void BM_lireGroupe(benchmark::State &etat)
{
    Groupe g;
    for (auto _ : etat) {
        const vueensemble::Groupe v = vueensemble::lire(g.chemin, 7, 2);
        benchmark::DoNotOptimize(v.lecons.size());
    }
}
BENCHMARK(BM_lireGroupe)->Unit(benchmark::kMillisecond);

// The lessons' tab chosen and painted (150 lessons, 600 rows, the visible ones painted).
void BM_ongletLecons(benchmark::State &etat)
{
    Groupe g;
    vuedensemble ecran(nullptr);
    ecran.resize(1024, 740);
    ecran.show();
    // The group is read and shown once; only the tab switch and its paint are timed.
    ecran.montrer(vueensemble::lire(g.chemin, 7, 2));
    auto *onglets = ecran.findChild<QTabWidget *>(QStringLiteral("Onglets"));
    for (auto _ : etat) {
        onglets->setCurrentIndex(1);
        benchmark::DoNotOptimize(ecran.grab());
        // Returning to the first tab is untimed, so the next setCurrentIndex(1) is a real change
        // that repaints the lessons' tab.
        etat.PauseTiming();
        onglets->setCurrentIndex(0);
        etat.ResumeTiming();
    }
}
BENCHMARK(BM_ongletLecons)->Unit(benchmark::kMillisecond);

void BM_exporterCsv(benchmark::State &etat)
{
    Groupe g;
    // Read once, so only the export is timed.
    const vueensemble::Groupe v = vueensemble::lire(g.chemin, 7, 2);
    for (auto _ : etat) {
        // A fixed date keeps each iteration's export the same.
        const vueensemble::Exportation e = vueensemble::exporter(v, session().dossierdonnees, QDate(2026, 12, 16));
        if (!e.reussie)
            etat.SkipWithError("not written");
        etat.PauseTiming();
        // The file is removed outside the timing, so each iteration writes a new one.
        QFile::remove(e.chemin);
        etat.ResumeTiming();
    }
}
BENCHMARK(BM_exporterCsv)->Unit(benchmark::kMillisecond);

void BM_imprimerVue(benchmark::State &etat)
{
    Groupe g;
    const vueensemble::Groupe v = vueensemble::lire(g.chemin, 7, 2);
    ImprimanteQt imprimante;
    imprimante.versPdf(session().dossierdonnees);
    // Installed globally so that imprimervue prints through this PDF printer.
    installerImprimante(&imprimante);
    for (auto _ : etat) {
        imprimante.commencer(QStringLiteral("vue d'ensemble groupe 07"));
        vueensemble::imprimervue(v);
        const ResultatImpression r = imprimante.terminer();
        if (r.etat != ResultatImpression::Pdf)
            etat.SkipWithError("not printed");
        // The page count is reported beside the time.
        etat.counters["pages"] = r.pages;
        etat.PauseTiming();
        QFile::remove(r.chemin);
        etat.ResumeTiming();
    }
    // Uninstalled before the printer goes out of scope, so no installed pointer to it remains.
    installerImprimante(nullptr);
}
BENCHMARK(BM_imprimerVue)->Unit(benchmark::kMillisecond);

} // namespace
