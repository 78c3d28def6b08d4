#include "core/dossierutilisateur.h"

#include "core/fichierssurs.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace dossierutilisateur {

namespace {

bool estdossier(const QString &chemin)
{
    return !chemin.isEmpty() && QFileInfo(chemin).isDir();
}

} // namespace

QString dossierlivre(const QString &dossierprogramme, const QString &livreinstalle)
{
    const QDir programme(dossierprogramme);
    for (const QString &candidat : {livreinstalle, QStringLiteral("../data")}) {
        if (candidat.isEmpty())
            continue;
        const QString chemin = QDir::cleanPath(programme.absoluteFilePath(candidat));
        // The source tree's data folder is recognised by its drawings file, so that an
        // unrelated "data" folder beside some other build is never taken.
        if (estdossier(chemin) && QFileInfo::exists(chemin + QStringLiteral("/dessins")))
            return chemin;
    }
    return {};
}

QString choisirdossier(const QString &argument, const QString &variable, const QString &livre,
                       const QString &courant, const QString &donneesutilisateur)
{
    if (!argument.isEmpty())
        return QDir::cleanPath(QDir(courant).absoluteFilePath(argument));
    if (!variable.isEmpty())
        return QDir::cleanPath(QDir(courant).absoluteFilePath(variable));
    if (!livre.isEmpty() && !donneesutilisateur.isEmpty())
        return QDir::cleanPath(donneesutilisateur + QStringLiteral("/quendral"));
    return QDir::cleanPath(courant);
}

bool ensemencer(const QString &livre, const QString &cible, QStringList *copies, QString *erreur)
{
    if (!QDir().mkpath(cible)) {
        if (erreur)
            *erreur = QStringLiteral("Impossible de créer le dossier « %1 ».").arg(QDir::toNativeSeparators(cible));
        return false;
    }
    if (livre.isEmpty() || QDir(livre) == QDir(cible))
        return true;
    const QDir source(livre);
    const QDir destination(cible);
    const QStringList noms = source.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &nom : noms) {
        // Any entry of that name, even a dangling link or a folder, counts as present:
        // what a school put there is never replaced.
        const QString vers = destination.filePath(nom);
        if (QFileInfo(vers).exists() || QFileInfo(vers).isSymLink())
            continue;
        // Copy under a temporary name, then rename, so an interrupted start leaves no
        // half-copied lesson that the next start would take as present. The name is
        // this start's own: on a shared data folder another computer may be copying
        // the same file at the same moment. Whichever renames first wins; the other
        // finds the file there, which is all it needed.
        const QString provisoire = vers + QStringLiteral(".copie%1-%2")
                                                     .arg(QCoreApplication::applicationPid())
                                                     .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        QFile::remove(provisoire);
        const bool copie = QFile::copy(source.filePath(nom), provisoire)
                           && QFile::setPermissions(provisoire, fichiers::droitsnouveaux());
        if (copie && QFile::rename(provisoire, vers)) {
            if (copies)
                copies->append(nom);
            continue;
        }
        QFile::remove(provisoire);
        if (!QFileInfo(vers).exists()) {
            if (erreur)
                *erreur = QStringLiteral("Impossible de copier « %1 » dans le dossier « %2 ».")
                              .arg(nom, QDir::toNativeSeparators(cible));
            return false;
        }
    }
    return true;
}

} // namespace dossierutilisateur
