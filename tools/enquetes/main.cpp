// fairetazmir: writes the investigations file "tazmir" from the plan kept beside
// this program (and the investigations' counts of lecon.lst), then shows for every code what 1000 searches with different seeds
// give (success rate, mean attempts, share of draws whose clues lead to one answer)
// and the same figures by grade.
//
//     fairetazmir <data folder>
//     fairetazmir --mesures      (the figures only; nothing is written)

#include "generation.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTextStream>

#include <map>

namespace {

// Final figures: searches per code, and how many successes have their answers counted.
constexpr int recherches = 1000;
constexpr int tirages = 100;

// Records 0 and below are review; lessons 1 to 25 are first year, 26 to 50 second, and so on, e.g.
// 60 gives 59 / 25 + 1 = 3.
QString niveauscolaire(int enregistrement)
{
    if (enregistrement <= 0)
        return QStringLiteral("révision");
    return QStringLiteral("%1%2 année").arg((enregistrement - 1) / 25 + 1).arg(enregistrement <= 25 ? "re" : "e");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QTextStream out(stdout);
    const QStringList args = QCoreApplication::arguments();
    // Exactly one non-empty argument, a data folder or --mesures; anything else exits with 2.
    if (args.size() != 2 || args[1].isEmpty()) {
        err << "usage: fairetazmir <dossier des données> | --mesures\n";
        return 2;
    }
    fairetazmir::Plan plan;
    std::vector<QByteArray> codes;
    QString erreur;
    // Generation runs in both modes, so --mesures reports the same codes that writing produces.
    if (!fairetazmir::planinterne(plan, erreur) || !fairetazmir::generer(plan, codes, erreur)) {
        err << erreur << '\n';
        return 1;
    }
    if (args[1] != QLatin1String("--mesures")) {
        // QSaveFile replaces tazmir only at commit, so a failed write leaves the old file in
        // place.
        QSaveFile f(args[1] + QStringLiteral("/tazmir"));
        if (!f.open(QIODevice::WriteOnly) || f.write(fairetazmir::fichiertazmir(codes)) < 0 || !f.commit()) {
            err << "écriture impossible : " << f.fileName() << '\n';
            return 1;
        }
        // tazmir is already written by now, so a catalogue failure leaves the new tazmir beside
        // the old catalogue.
        if (!fairetazmir::ecrirecatalogue(args[1], erreur)) {
            err << erreur << '\n';
            return 1;
        }
        out << codes.size() / 2 << " enregistrements écrits dans " << f.fileName()
            << " ; lecon.lst : deux enquêtes par leçon\n";
    }

    struct Somme {
        int codes = 0;
        fairetazmir::Mesure m;
        double pire = 1;
    };
    std::map<int, Somme> parniveau; // by first record of the grade
    std::map<int, QString> noms;
    out << "enregistrement enquête code enfants indices réussite tentatives une-réponse\n";
    for (size_t i = 0; i < codes.size(); ++i) {
        const int r = fairetazmir::enregistrementdu(i);
        // The 7919 step exceeds the 1000 searches, so the codes' seed runs never overlap, and all
        // start above the seeds used in selection.
        const fairetazmir::Mesure m = fairetazmir::mesurer(codes[i], recherches, tirages, 500000u + static_cast<quint32>(i) * 7919u);
        const QByteArray &c = codes[i];
        int k = 0;
        // Clue count: non-space bytes at indices 5 to 10, the slots coder fills.
        for (int p = 5; p < 11; ++p)
            k += c.at(p) != ' ';
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 % %7 %8 %\n")
                   .arg(r, 4)
                   .arg(i % 2 + 1)
                   .arg(QString::fromLatin1(c.toHex()))
                   .arg(static_cast<unsigned char>(c.at(0)) - 100)
                   .arg(k)
                   .arg(100.0 * m.taux(), 6, 'f', 1)
                   .arg(m.moyennetentatives(), 5, 'f', 2)
                   .arg(100.0 * m.partunique(), 5, 'f', 1);
        // All review records share key -7; a lesson maps to the first record of its block of 25,
        // e.g. 60 gives 51.
        const int cle = r <= 0 ? -7 : (r - 1) / 25 * 25 + 1;
        noms[cle] = niveauscolaire(r);
        Somme &s = parniveau[cle];
        ++s.codes;
        // Raw counts are summed rather than rates, so a grade's rates weight each search equally.
        s.m.recherches += m.recherches;
        s.m.reussites += m.reussites;
        s.m.tentatives += m.tentatives;
        s.m.tirages += m.tirages;
        s.m.uniques += m.uniques;
        // Lowest success rate of a single code in the grade, starting from 1.
        s.pire = std::min(s.pire, m.taux());
    }
    out << "\nniveau | codes | réussite | pire code | tentatives | une réponse\n";
    // The map's key order puts the review records first, then the grades in order.
    for (const auto &[cle, s] : parniveau)
        out << QStringLiteral("%1 | %2 | %3 % | %4 % | %5 | %6 %\n")
                   .arg(noms[cle], -10)
                   .arg(s.codes)
                   .arg(100.0 * s.m.taux(), 0, 'f', 1)
                   .arg(100.0 * s.pire, 0, 'f', 1)
                   .arg(s.m.moyennetentatives(), 0, 'f', 2)
                   .arg(100.0 * s.m.partunique(), 0, 'f', 1);
    return 0;
}
