// fairelecons: writes the shipped lesson files and the problem part of lecon.lst
// from the sources kept beside this program.
//
//     fairelecons <data folder>
//     fairelecons --emplois     (how many problems each story gives, for balancing)
//     fairelecons --bilan       (the figures of each grade and every fault found)
//     fairelecons --exemples    (ten problems of each grade, for a reader)
//
// The files are written into the folder given (the repository's data/ folder to
// ship them); an existing lecon.lst keeps its investigations' counts.

#include "bilan.h"
#include "generation.h"
#include "sources.h"

#include <QCoreApplication>
#include <QTextStream>

#include <map>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2 || args[1].isEmpty()) {
        err << "usage: fairelecons <dossier des données>\n";
        return 2;
    }
    fairelecons::Sources sources;
    std::vector<fairelecons::LeconFaite> lecons;
    QString erreur;
    const bool rapport = args[1].startsWith(QLatin1String("--"));
    if (!fairelecons::lireSources(sources, erreur) || !fairelecons::genererlecons(sources, lecons, erreur)
        || (!rapport && !fairelecons::ecriredonnees(lecons, args[1], erreur))) {
        err << erreur << '\n';
        return 1;
    }
    QTextStream out(stdout);
    if (args[1] == QLatin1String("--bilan")) {
        out << fairelecons::ecrireBilan(fairelecons::faireBilan(lecons));
        for (const QString &f : fairelecons::fautesDuContenu(lecons))
            out << f << '\n';
        return 0;
    }
    if (args[1] == QLatin1String("--exemples")) {
        out << fairelecons::ecrireExemples(lecons);
        return 0;
    }
    if (args[1] == QLatin1String("--emplois")) {
        std::map<QString, int> emplois;
        for (const auto &m : sources.modeles)
            emplois[m.sorte + QLatin1Char(' ') + m.nom] = 0;
        for (const auto &l : lecons)
            for (const auto &p : l.problemes)
                ++emplois[p.sorte + QLatin1Char(' ') + p.modele];
        for (const auto &[nom, n] : emplois)
            out << n << ' ' << nom << '\n';
        return 0;
    }
    out << lecons.size() << " leçons écrites dans " << args[1] << '\n';
    return 0;
}
