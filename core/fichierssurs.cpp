#include "core/fichierssurs.h"

#include "core/dossier.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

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

namespace {

std::filesystem::path cheminSysteme(const QString &chemin)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(chemin.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(chemin).toStdString());
#endif
}

QString sixAuHasard()
{
    static const char signes[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString r;
    for (int i = 0; i < 6; ++i)
        r += QLatin1Char(signes[QRandomGenerator::global()->bounded(62)]);
    return r;
}

} // namespace

bool ecrireNomme(const QString &chemin, const QByteArray &octets)
{
    const QString vrai = dossier::versChemin(chemin);
    if (QFileInfo(vrai).isSymLink())
        return false;
    QFile f;
    for (int essai = 0; !f.isOpen(); ++essai) {
        f.setFileName(vrai + QLatin1String(marqueTemporaire) + sixAuHasard());
        // A new file only: another writer's copy is never written over.
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) && (essai >= 20 || !f.exists()))
            return false;
    }
    bool ok = f.write(octets) == octets.size() && f.flush() && f.error() == QFileDevice::NoError;
#ifdef Q_OS_UNIX
    ok = ok && ::fsync(f.handle()) == 0;
#endif
    f.close();
    std::error_code erreur;
    // Replaces the file in one step on every system (rename(2), MoveFileEx).
    if (ok && f.error() == QFileDevice::NoError)
        std::filesystem::rename(cheminSysteme(f.fileName()), cheminSysteme(vrai), erreur);
    else
        erreur = std::make_error_code(std::errc::io_error);
    if (erreur) {
        QFile::remove(f.fileName());
        return false;
    }
    return true;
}

} // namespace fichiers
