// The guide: opening the viewer on a guide of some twenty printed pages (within a
// 16 ms frame or two), printing it to a PDF file, checking its line widths, and
// laying out a guide written as one endless line (the cutting stays linear).
#include "core/etatsession.h"
#include "core/imprimante.h"
#include "core/texte.h"
#include "printing/ecrans/document.h"
#include "printing/ecrans/imprimanteqt.h"
#include "printing/guide.h"

#include "dossierbanc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

namespace {

// Eleven chapters of paragraphs and a table in tab columns, each chapter on its
// own page: about twenty A4 pages.
QString guideessai()
{
    QStringList l;
    for (int chapitre = 1; chapitre <= 11; ++chapitre) {
        if (chapitre > 1)
            l << QStringLiteral("____________________");
        l << QStringLiteral("%1. CHAPITRE DU GUIDE").arg(chapitre) << QString();
        for (int paragraphe = 0; paragraphe < 8; ++paragraphe) {
            for (int ligne = 0; ligne < 6; ++ligne)
                l << QStringLiteral("L'élève reprend la leçon %1 là où il s'était arrêté, et son fichier "
                                    "garde sa place exacte.")
                         .arg(paragraphe * 6 + ligne + 1);
            l << QString();
        }
        l << QStringLiteral("Lettre\tSens\tPourcentage");
        for (const char *r : {"A\tTrès bien\t90 à 100", "B\tBien\t75 à 89", "C\tAssez bien\t60 à 74",
                              "D\tÀ reprendre\t0 à 59"})
            l << QString::fromUtf8(r);
        l << QString();
    }
    return l.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

struct DossierGuide {
    DossierBanc dossier;
    QString texte = guideessai();
    DossierGuide()
    {
        QFile f(session().dossierdonnees + QStringLiteral("quendral.txt"));
        if (f.open(QIODevice::WriteOnly))
            f.write(texte::versAnsi(QString(texte).replace(QStringLiteral("\n"), QStringLiteral("\r\n"))));
    }
};

void BM_ouvrirguide(benchmark::State &etat)
{
    DossierGuide d;
    for (auto _ : etat) {
        document ecran(nullptr);
        ecran.resize(1024, 740);
        ecran.show();
        auto *boite = ecran.findChild<QPlainTextEdit *>(QStringLiteral("Texte1"));
        while (!boite->isVisible())
            QCoreApplication::processEvents();
        QCoreApplication::processEvents(); // painted
        benchmark::DoNotOptimize(boite->blockCount());
    }
}
BENCHMARK(BM_ouvrirguide)->Unit(benchmark::kMillisecond);

void BM_imprimerguide(benchmark::State &etat)
{
    DossierGuide d;
    ImprimanteQt pdf;
    pdf.versPdf(session().dossierdonnees);
    installerImprimante(&pdf);
    int pages = 0;
    for (auto _ : etat) {
        const ResultatImpression r = guide::imprimerguide(d.texte, QStringLiteral("Arial"));
        pages = r.pages;
        QFile::remove(r.chemin);
    }
    etat.counters["pages"] = pages;
    installerImprimante(nullptr);
}
BENCHMARK(BM_imprimerguide)->Unit(benchmark::kMillisecond);

void BM_lignestroplarges(benchmark::State &etat)
{
    DossierGuide d;
    ImprimanteQt pdf;
    pdf.versPdf(session().dossierdonnees);
    installerImprimante(&pdf);
    for (auto _ : etat)
        benchmark::DoNotOptimize(guide::lignestroplarges(d.texte));
    installerImprimante(nullptr);
}
BENCHMARK(BM_lignestroplarges)->Unit(benchmark::kMillisecond);

// A text of n words and no line break, cut into lines of at most 80 characters
// (one measure per character): the time grows with n, not with its square.
void BM_couperlignelongue(benchmark::State &etat)
{
    QString texte;
    for (int i = 0; i < etat.range(0); ++i)
        texte += QStringLiteral("mot%1 ").arg(i % 1000);
    const guide::Mesure mesure = [](const QString &t) { return 100.0 * t.size(); };
    for (auto _ : etat) {
        int lignes = 0;
        for (int debut = 0;;) {
            const guide::Coupe c = guide::couperligne(texte, debut, 8000, mesure);
            ++lignes;
            if (c.derniere)
                break;
            debut = c.suite;
        }
        benchmark::DoNotOptimize(lignes);
    }
    etat.SetComplexityN(etat.range(0));
}
BENCHMARK(BM_couperlignelongue)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity()->Unit(benchmark::kMillisecond);

} // namespace
