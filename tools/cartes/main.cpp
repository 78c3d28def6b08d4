// fairecartes: writes the 24 card pictures of the investigations (fil0.wmf to
// fil11.wmf, gar0.wmf to gar11.wmf) from the descriptions kept beside this program.
// Usage: fairecartes DOSSIER [ENFANTS]
#include "cartes.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2 || arguments.size() > 3) {
        std::fprintf(stderr, "usage : fairecartes DOSSIER [ENFANTS]\n"
                             "  écrit les 24 images des fiches dans DOSSIER à partir des\n"
                             "  descriptions (par défaut %s)\n",
                     qUtf8Printable(cheminenfants()));
        return 2;
    }
    QString erreur;
    const QString sources = arguments.size() == 3 ? arguments.at(2) : cheminenfants();
    if (!fairecartes(sources, arguments.at(1), erreur)) {
        std::fprintf(stderr, "fairecartes : %s\n", qUtf8Printable(erreur));
        return 1;
    }
    std::printf("24 images écrites dans %s\n", qUtf8Printable(arguments.at(1)));
    return 0;
}
