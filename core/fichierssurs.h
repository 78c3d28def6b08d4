#pragma once
// Whole-file reading and writing of the program's data files. A file is written in
// one step that either puts the whole new content in place or leaves the old file
// as it was, so a crash or a full disk never leaves a half-written pupil, settings
// or access file. Reading takes a bound and never allocates more than it.

#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace fichiers {

enum class Lecture {
    Lu,         // the whole file is in `octets`
    Impossible, // the file cannot be opened (absent, a folder, no right to read)
    TropGrand,  // the file holds more than the bound: it cannot be one of ours
};

// Reads the whole file. The path is taken as the program stores it ("\" or "/").
// The file is opened read-only and never changed.
Lecture lireBorne(const QString &chemin, qint64 limite, QByteArray &octets);

enum class Liens {
    suivre,  // a symbolic link's target is written (the data folder's own files)
    refuser, // a symbolic link is never written through (a folder every account can
             // write, where a link planted under a file's name would send the write
             // to any file of the program's user)
};

// Replaces the file's content by `octets` atomically. The path is taken as the
// program stores it. False when the new content could not be put in place; the old
// file is then untouched, and `erreur`, when given, says why. A file replaced keeps
// the mode and the group of the one it replaces (a folder shared by the accounts of
// one group stays writable by all); a new file gets droitsnouveaux() and the group
// the folder gives (a set-group-ID folder's own).
bool ecrireAtomique(const QString &chemin, const QByteArray &octets, QString *erreur = nullptr,
                    Liens liens = Liens::suivre);

// The mark that ecrireNomme puts between a file's name and the six random letters
// or digits of the copy it writes first ("ANNCCROY.CQH.quendral-a1B2c3").
inline constexpr char marqueTemporaire[] = ".quendral-";

// As ecrireAtomique with Liens::refuser, for a file of a folder that the program
// cleans of the copies an interrupted write leaves: the copy is written beside the
// file under the file's name, marqueTemporaire and six random letters or digits, a
// name of the program's own, then put in place of the file in one step. The
// cleaning can thus never take someone else's file for one of its copies.
bool ecrireNomme(const QString &chemin, const QByteArray &octets);

// The rights of a file the program creates: read and write for all, less what the
// umask takes away (a school's shared folder sets a umask of 002).
QFileDevice::Permissions droitsnouveaux();

} // namespace fichiers
