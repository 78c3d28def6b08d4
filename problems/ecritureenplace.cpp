#include "problems/ecritureenplace.h"

#include "core/fichierssurs.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

bool ecrireenplace(const QString &chemin, qint64 position, const QByteArray &octets, qint64 tailleminimale)
{
    const qint64 longueur = std::max(position, tailleminimale);
    const QFileInfo info(chemin);
    if (!info.exists() || info.size() < std::max(longueur, position + octets.size())) {
        // A file to create or lengthen is made whole in memory and put in place in
        // one step: a full disk leaves the old file, never an empty or cut one.
        QByteArray tout;
        if (info.exists()) {
            QFile f(chemin);
            if (!f.open(QIODevice::ReadOnly))
                return false;
            tout = f.readAll();
            if (f.error() != QFileDevice::NoError)
                return false;
        }
        if (tout.size() < longueur)
            tout.append(QByteArray(longueur - tout.size(), ' '));
        if (tout.size() < position + octets.size())
            tout.resize(position + octets.size());
        tout.replace(position, octets.size(), octets);
        return fichiers::ecrireAtomique(chemin, tout);
    }
    // Unbuffered: a write's count tells what reached the file.
    QFile f(chemin);
    if (!f.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    return f.seek(position) && f.write(octets) == octets.size();
}
