#include "core/fichierssurs.h"

#include "core/dossier.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace fichiers {

Lecture lireBorne(const QString &chemin, qint64 limite, QByteArray &octets)
{
    QFile f(dossier::versChemin(chemin));
    if (!f.open(QIODevice::ReadOnly))
        return Lecture::Impossible;
    // Read one byte past the bound rather than trust size(): a device or a file
    // growing under us reports no useful size.
    octets = f.read(limite + 1);
    if (octets.size() > limite) {
        octets.clear();
        return Lecture::TropGrand;
    }
    return Lecture::Lu;
}

bool ecrireAtomique(const QString &chemin, const QByteArray &octets, QString *erreur, Liens liens)
{
    const QString vrai = dossier::versChemin(chemin);
    if (liens == Liens::refuser && QFileInfo(vrai).isSymLink()) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier est un lien symbolique.");
        return false;
    }
    QSaveFile f(vrai);
    if (!f.open(QIODevice::WriteOnly)) {
        if (erreur)
            *erreur = f.errorString();
        return false;
    }
    // The flush is checked here because QSaveFile::commit() of Qt 6.4 does not see
    // an error met while flushing its buffer (a full disk), and would put a cut
    // file in place of the good one.
    if (f.write(octets) != octets.size() || !f.flush() || f.error() != QFileDevice::NoError) {
        if (erreur)
            *erreur = f.errorString();
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        if (erreur)
            *erreur = f.errorString();
        return false;
    }
    return true;
}

} // namespace fichiers
