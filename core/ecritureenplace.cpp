#include "core/ecritureenplace.h"

#include "core/fichierssurs.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

bool ecrireenplace(const QString &chemin, qint64 position, const QByteArray &octets, qint64 tailleminimale)
{
    // The file is made whole in memory and put in place in one step, never patched
    // where it lies: another computer reading it meanwhile sees the old file or the
    // new one, and a full disk leaves the old file, never an empty or cut one.
    const qint64 longueur = std::max(position, tailleminimale);
    QByteArray tout;
    if (QFileInfo::exists(chemin)) {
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
