#include "core/fichierssurs.h"

#include "core/dossier.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fichiers {

namespace {

#ifdef Q_OS_UNIX
// The process's umask. Linux shows it in /proc; elsewhere umask() can only be read
// by setting it, and is set back at once.
mode_t masqueutilisateur()
{
    QFile statut(QStringLiteral("/proc/self/status"));
    if (statut.open(QIODevice::ReadOnly)) {
        for (const QByteArray &ligne : statut.readAll().split('\n')) {
            if (ligne.startsWith("Umask:")) {
                bool ok = false;
                const uint m = ligne.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return static_cast<mode_t>(m);
            }
        }
    }
    const mode_t masque = ::umask(022);
    ::umask(masque);
    return masque;
}
#endif

} // namespace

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
    // QSaveFile gives the new file the old one's mode, or the umask's rights.
    const QFileInfo ancien(vrai);
    const bool existe = ancien.exists();
    const uint groupe = existe ? ancien.groupId() : 0; // read now: QFileInfo reads lazily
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
#ifdef Q_OS_UNIX
    // The new file belongs to the writer's own group unless the folder is
    // set-group-ID: it is given back the old file's group, which the writer can do
    // when it belongs to that group (the accounts of a school's shared folder do).
    if (existe && QFileInfo(vrai).groupId() != groupe)
        (void)::chown(QFile::encodeName(vrai).constData(), static_cast<uid_t>(-1), groupe);
#endif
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
#ifdef Q_OS_UNIX
    // The copy that replaces a pupil's file takes that file's mode and group, so that
    // every account of a school's shared folder can still write it.
    struct stat ancien {};
    const bool existe = ::stat(QFile::encodeName(vrai).constData(), &ancien) == 0;
#endif
    QFile f;
    for (int essai = 0; !f.isOpen(); ++essai) {
        f.setFileName(vrai + QLatin1String(marqueTemporaire) + sixAuHasard());
        // A new file only: another writer's copy is never written over.
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) && (essai >= 20 || !f.exists()))
            return false;
    }
    bool ok = f.write(octets) == octets.size() && f.flush() && f.error() == QFileDevice::NoError;
#ifdef Q_OS_UNIX
    if (existe) {
        // The group first: changing it may clear the set-ID bits the mode then puts back.
        // Either may be refused (an account outside the group), which is no reason to
        // lose the pupil's work.
        (void)::fchown(f.handle(), static_cast<uid_t>(-1), ancien.st_gid);
        (void)::fchmod(f.handle(), ancien.st_mode & 07777);
    }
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

QFileDevice::Permissions droitsnouveaux()
{
#ifdef Q_OS_UNIX
    const mode_t mode = 0666 & ~masqueutilisateur();
    QFileDevice::Permissions p;
    const std::pair<mode_t, QFileDevice::Permissions> bits[] = {
        {S_IRUSR, QFileDevice::ReadOwner | QFileDevice::ReadUser},
        {S_IWUSR, QFileDevice::WriteOwner | QFileDevice::WriteUser},
        {S_IRGRP, QFileDevice::ReadGroup},
        {S_IWGRP, QFileDevice::WriteGroup},
        {S_IROTH, QFileDevice::ReadOther},
        {S_IWOTH, QFileDevice::WriteOther}};
    for (const auto &[bit, droit] : bits)
        if (mode & bit)
            p |= droit;
    return p;
#else
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser
           | QFileDevice::ReadGroup | QFileDevice::ReadOther;
#endif
}

} // namespace fichiers
