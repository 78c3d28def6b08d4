#include "problems/ecritureenplace.h"

#include <QFile>

#include <algorithm>

bool ecrireenplace(const QString &chemin, qint64 position, const QByteArray &octets, qint64 tailleminimale)
{
    // Unbuffered: a write's count tells what reached the file.
    QFile f(chemin);
    if (!f.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    const qint64 taille = f.size();
    const qint64 longueur = std::max(position, tailleminimale);
    if (taille < longueur) {
        const QByteArray blancs(longueur - taille, ' ');
        if (!f.seek(taille) || f.write(blancs) != blancs.size())
            return false;
    }
    return f.seek(position) && f.write(octets) == octets.size();
}
