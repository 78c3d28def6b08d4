#pragma once
// What every fuzz target shares: a data folder of its own made the current folder,
// the session state reset for each input, and a way to stop on a broken promise.

#include "core/etatsession.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

// The temporary data folder, created once for the whole run.
inline const QString &dossier()
{
    static QTemporaryDir d;
    static const QString chemin = [] {
        QDir::setCurrent(d.path());
        return d.path() + QLatin1Char('/');
    }();
    return chemin;
}

inline void nouvellesession()
{
    dossier();
    reinitialisersession();
    initialiserdossier();
}

inline void ecrire(const QString &nom, const uint8_t *donnees, size_t taille)
{
    QFile f(dossier() + nom);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    f.write(reinterpret_cast<const char *>(donnees), static_cast<qint64>(taille));
}

// A read that succeeded must write back and read the same: anything else is a fault.
inline void exiger(bool condition, const char *quoi)
{
    if (!condition) {
        std::fprintf(stderr, "promesse rompue : %s\n", quoi);
        std::abort();
    }
}

} // namespace fuzz
