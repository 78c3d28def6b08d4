/*
 * Checks that start-up's data files open, then reads the settings from the data folder and settles
 * the form of the pupils' folder path.
 */
#include "core/demarrage.h"

#include "core/dossier.h"
#include "core/etatsession.h"
#include "core/parametres.h"

#include <QFile>

QString verifierfichiersdonnees()
{
    const QString &d = session().dossierdonnees;
    for (const char *nom : {"tazmir", "lecon.lst", "dessins"}) {
        const QString chemin = dossier::fichierFixe(d, QString::fromLatin1(nom));
        QFile f(chemin);
        if (!f.open(QIODevice::ReadOnly))
            return chemin;
    }
    return QString();
}

bool lireparametresdemarrage()
{
    etatsession &s = session();
    // Settings start from their defaults, so whatever the file does not set keeps its default.
    s.reglages = Reglages{};
    lirereglages(dossier::fichierFixe(s.dossierdonnees, QStringLiteral("defaut")));
    if (s.coderetour != 0) {
        lirereglages(dossier::fichierFixe(s.dossierdonnees, QStringLiteral("defaut1")));
        if (s.coderetour == 0)
            ecrirereglages(dossier::fichierFixe(s.dossierdonnees, QStringLiteral("defaut")));
    }
    QString &d = s.reglages.dossiereleves;
    if (d.isEmpty())
        return false;
    // "C:\ELEVES" gains "\", the separator it already uses.
    if (!d.endsWith(QLatin1Char('\\')) && !d.endsWith(QLatin1Char('/')))
        d += dossier::separateurPour(d);
#ifdef Q_OS_WIN
    // A diskette folder is cut to the drive's root: "a:\ELEVES\" becomes "A:\".
    if (dossier::surDisquette(d))
        d = d.left(2).toUpper() + QLatin1Char('\\');
#endif
    return true;
}
