// Quendral started as main() starts it, on the data folder given as argument, with
// the splash's wait left out; it quits as soon as the identification screen is on
// the display. bench/demarrage.sh times this whole process against fenetrenue.
#include "app/programme.h"
#include "core/etatsession.h"
#include "core/parametres.h"

#include <QApplication>
#include <QDir>
#include <QFile>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // A data folder without settings would open the first-run questions instead of
    // the identification screen: give it the default settings once.
    const QString dossier = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    if (!QFile::exists(dossier + QStringLiteral("/defaut"))) {
        session().reglages.dossiereleves = QDir::toNativeSeparators(dossier + QLatin1Char('/'));
        ecrirereglages(dossier + QStringLiteral("/defaut"));
        session() = etatsession();
    }
    OptionsProgramme options;
    options.attente = 0;
    options.premierEcranAffiche = [] { QApplication::exit(0); };
    return programme(options);
}
