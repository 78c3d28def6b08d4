// fairedessins: writes the shipped drawings file from the recipes kept beside this
// program. Usage: fairedessins SORTIE [RECETTES]
#include "recettes.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

// Exits with 2 on a wrong argument count, 1 when the recipes cannot be read, checked or written,
// and 0 once the file is written.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2 || arguments.size() > 3) {
        std::fprintf(stderr, "usage : fairedessins SORTIE [RECETTES]\n"
                             "  écrit le fichier des dessins SORTIE à partir des recettes\n"
                             "  (par défaut %s)\n",
                     qUtf8Printable(cheminrecettes()));
        return 2;
    }
    const QString sortie = arguments.at(1);
    // Without a second argument, the recipe path built into the program is used.
    const QString recettes = arguments.size() == 3 ? arguments.at(2) : cheminrecettes();
    QString erreur;
    if (!fairedessins(recettes, sortie, erreur)) {
        std::fprintf(stderr, "fairedessins : %s\n", qUtf8Printable(erreur));
        return 1;
    }
    // This is reached only on success, where fichierdessins has required exactly nombredessins
    // recipes.
    std::printf("%d dessins écrits dans %s\n", nombredessins, qUtf8Printable(sortie));
    return 0;
}
