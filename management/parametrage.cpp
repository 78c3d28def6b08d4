#include "management/parametrage.h"

#include "core/dossier.h"

#include <QDir>

namespace parametrage {
namespace {
bool estseparateur(QChar c)
{
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}
} // namespace

QChar separateur(const QString &chemin)
{
    return dossier::separateurPour(chemin);
}

bool preparerdossier(const QString &t, QString &dossier)
{
#ifdef Q_OS_WIN
    // Drive letters A and B name the diskette drives on Windows only; elsewhere "b"
    // or "bin" are folders like any other.
    if (t.size() <= 3 && !t.isEmpty() && (t[0].toUpper() == QLatin1Char('A') || t[0].toUpper() == QLatin1Char('B'))) {
        dossier = t[0].toUpper() + QStringLiteral(":\\");
        return true;
    }
#endif
    if (t.isEmpty())
        return false;
    QString chemin = t;
    if (!estseparateur(chemin.back()))
        chemin += separateur(chemin);
    // Each separator after the drive's root ("C:\", or "/" where paths start at the
    // root of one tree) closes a folder to create.
    const bool lecteur = chemin.size() >= 2 && chemin[1] == QLatin1Char(':');
    for (qsizetype i = lecteur ? 3 : 1; i < chemin.size(); ++i) {
        if (!estseparateur(chemin[i]))
            continue;
        if (estseparateur(chemin[i - 1]))
            return false;
        const QString partie = dossier::versChemin(chemin.left(i));
        if (!QDir().mkpath(partie))
            return false;
    }
    dossier = chemin;
    return true;
}

QString activites(bool ecrits, bool enquetes, bool constructions)
{
    QString r;
    if (ecrits)
        r += QLatin1Char('0');
    if (enquetes)
        r += QLatin1Char('1');
    if (constructions)
        r += QLatin1Char('2');
    return r;
}

} // namespace parametrage
