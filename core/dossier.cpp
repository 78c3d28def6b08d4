/*
 * Turns the program's Windows-style paths into ones Qt opens on every system, finds fixed files
 * whatever the case of their names, and picks the separator that closes a folder.
 */
#include "core/dossier.h"

#include <QDir>
#include <QFileInfo>

namespace dossier {

QString versChemin(const QString &chemin)
{
    QString r = chemin;
    r.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return r;
}

QString fichierFixe(const QString &dossierdonnees, const QString &nom)
{
    QString base = versChemin(dossierdonnees);
    if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    const QString exact = base + nom;
    if (QFileInfo::exists(exact))
        return exact;
    // With no exact match the folder is scanned (the current one when base is empty), and the
    // first entry equal to nom without regard to case wins, hidden files and folders included.
    const QDir d(base.isEmpty() ? QStringLiteral(".") : base);
    const QStringList entrees = d.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &e : entrees)
        if (e.compare(nom, Qt::CaseInsensitive) == 0)
            return base + e;
    return exact;
}

bool surDisquette(const QString &chemin)
{
    return chemin.size() >= 2 && chemin[1] == QLatin1Char(':')
           && (chemin[0].toUpper() == QLatin1Char('A') || chemin[0].toUpper() == QLatin1Char('B'));
}

QChar separateurPour(const QString &chemin)
{
    const bool barre = chemin.contains(QLatin1Char('/'));
    const bool inverse = chemin.contains(QLatin1Char('\\'));
    // A path using both, as "C:\a/b", gets "\".
    if (barre && !inverse)
        return QLatin1Char('/');
    if (inverse)
        return QLatin1Char('\\');
#ifdef Q_OS_WIN
    return QLatin1Char('\\');
#else
    return QLatin1Char('/');
#endif
}

} // namespace dossier
