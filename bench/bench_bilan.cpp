// The results of a group of 40 pupils: listing the group and opening the report of
// its first pupil (each within one 16 ms frame), and printing the 40 reports to a
// PDF file (under a second).
#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "core/imprimante.h"
#include "management/ecrans/resultat.h"
#include "management/impressionbilan.h"
#include "management/inscriptions.h"
#include "printing/ecrans/imprimanteqt.h"

#include "dossierbanc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>

#include <benchmark/benchmark.h>

namespace {

// A pupils' folder with group 7 full: 40 pupils with 70 to 109 finished lessons.
struct Groupe {
    DossierBanc dossier;
    QString chemin;
    QStringList fiches;

    Groupe()
    {
        etatsession &s = session();
        s.reglages.dossiereleves = s.dossierdonnees;
        s.reglages.ponderation = 1;
        s.codegroupe = QStringLiteral("07");
        chemin = inscriptions::dossiergroupe(7);
        QDir().mkpath(chemin);
        for (int k = 0; k < inscriptions::maximumgroupe; ++k) {
            fichiereleve &e = s.eleve;
            e = fichiereleve();
            nouvellefiche(1);
            e.prenom = QStringLiteral("Prénom%1").arg(QChar('A' + k % 26));
            e.nom = QStringLiteral("NOM%1%2").arg(QChar('A' + k / 26)).arg(QChar('A' + k % 26));
            e.activiteseleve = QStringLiteral("012");
            e.indexlecon = 70 + k;
            for (int L = 1; L <= e.indexlecon; ++L) {
                e.resultatsecrits[L - 1] = static_cast<char>(50 + (L * 7 + k) % 131);
                e.resultatsenquetes[L - 1] = static_cast<char>(50 + (L * 11 + k) % 131);
                e.resultatsconstructions[L - 1] = static_cast<char>(50 + (L * 13 + k) % 101);
            }
            const QString fiche = chemin + nomfichier(e.prenom, e.nom);
            ecrirefiche(fiche);
            fiches << fiche;
        }
    }
};

// Opening the report of the group's first pupil: the screen built, its first
// registration read and shown, and painted.
void BM_ouvrirbilan(benchmark::State &etat)
{
    Groupe g;
    etatsession &s = session();
    QList<EntreeInscription> entrees;
    inscriptions::lireinscriptions(g.chemin, entrees);
    inscriptions::trierinscriptions(entrees, static_cast<int>(entrees.size()));
    entrees.first().choisie = true;
    s.inscriptionsgroupe = entrees;
    s.bilaneleve = false;
    for (auto _ : etat) {
        resultat ecran(nullptr);
        ecran.resize(1024, 740);
        ecran.show();
        auto *nombre = ecran.findChild<QLabel *>(QStringLiteral("Etiquette2_1"));
        while (nombre->text().isEmpty())
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();   // painted
        benchmark::DoNotOptimize(nombre->text());
    }
}
BENCHMARK(BM_ouvrirbilan)->Unit(benchmark::kMillisecond);

// The listing alone.
void BM_listergroupe(benchmark::State &etat)
{
    Groupe g;
    for (auto _ : etat) {
        QList<EntreeInscription> entrees;
        inscriptions::lireinscriptions(g.chemin, entrees);
        inscriptions::trierinscriptions(entrees, static_cast<int>(entrees.size()));
        benchmark::DoNotOptimize(entrees);
    }
}
BENCHMARK(BM_listergroupe)->Unit(benchmark::kMillisecond);

// The 40 reports of the group to one PDF of 14 pages.
void BM_imprimer40bilans(benchmark::State &etat)
{
    Groupe g;
    ImprimanteQt imprimante;
    imprimante.versPdf(session().dossierdonnees);
    installerImprimante(&imprimante);
    for (auto _ : etat) {
        imprimante.commencer(QStringLiteral("bilan groupe 07"));
        policeimprimante(11, false);
        const int imprimes = bilan::imprimerinscriptions(g.fiches, session().codegroupe, 1);
        const ResultatImpression r = imprimante.terminer();
        if (imprimes != 40 || r.etat != ResultatImpression::Pdf)
            etat.SkipWithError("the reports were not printed");
        etat.PauseTiming();
        QFile::remove(r.chemin);
        etat.ResumeTiming();
    }
    installerImprimante(nullptr);
}
BENCHMARK(BM_imprimer40bilans)->Unit(benchmark::kMillisecond);

} // namespace
