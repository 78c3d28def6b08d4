#pragma once
// The lock of a pupil at work. While a pupil works on a computer, a small file lies
// beside the pupil file, in the group folder: "ELIC2STP.FKN.lck" for "ELIC2STP.FKN".
// It is created exclusively and holds the computer's name, the process, the time of
// its last refresh and a token of its own. The holder refreshes it while the pupil
// works; another computer may take it over only once it has not been refreshed for
// three minutes, the same computer at once when the process that took it is gone.
// The computer (its name, its processes) and the clock are seams, so that tests
// play a classroom of computers and the time passing.

#include <QByteArray>
#include <QString>

#include <memory>

// The seam of the computer the program runs on.
class Poste {
public:
    virtual ~Poste() = default;
    virtual QString nom() const = 0;
    virtual qint64 processus() const = 0;
    // True while the process of this computer runs (or cannot be known to be gone).
    virtual bool processusVivant(qint64 pid) const = 0;
};

Poste &poste();
void installerPoste(Poste *p); // nullptr puts back the real computer

namespace verrou {

// A lock is refreshed at least this often while held (seconds)...
inline constexpr double rafraichissement = 30.0;
// ...and from another computer it counts as abandoned once older than this.
inline constexpr double peremption = 180.0;

// The lock file of a pupil file (same folder, the name followed by ".lck").
QString chemindeverrou(const QString &fichiereleve);

// True for a lock's name or the name of the short-lived file that guards the
// removal of an abandoned lock ("….lck", "….lck.rm"). Neither looks like a pupil
// file nor like a leftover of an interrupted write.
bool nomdeverrou(const QString &nom);

// The time of the clock seam in milliseconds since 1970 (UTC).
qint64 instant();

struct Contenu {
    bool lisible = false; // false: empty or cut (being written), or not a lock
    QString poste;
    qint64 processus = 0;
    qint64 instant = 0;   // time of the last refresh
    QByteArray jeton;     // unique to one taking of the lock
};

Contenu lire(const QString &cheminverrou);

enum class Etat {
    Libre,     // no lock
    Tenu,      // held by a living holder
    Abandonne, // left by a crash: may be taken over
};

// The state of a lock as this computer sees it now.
Etat etat(const QString &cheminverrou);

// True when the pupil of this file is at work on another computer (or in another
// program of this one): a held lock that is not this program's own.
bool autrepart(const QString &fichiereleve);

// Removes the copies that interrupted writes left beside a file ("name.Xy12aB"),
// whatever their age. Only for the holder of the file's lock: no one else writes
// the file, so any such copy is a dead writer's. Returns how many were removed.
int enlevercopies(const QString &chemin);

// Removes from a group folder the locks left abandoned and the copies of a refresh
// that a crash left behind. Returns how many were removed.
int nettoyer(const QString &dossiergroupe);

} // namespace verrou

// One taking of the lock of a file: a pupil's, or the lessons' while they are
// edited (beside "lecon.lst"). Released when destroyed.
class Verrou final {
public:
    explicit Verrou(const QString &fichier);
    ~Verrou();
    Verrou(const Verrou &) = delete;
    Verrou &operator=(const Verrou &) = delete;

    enum class Prise {
        Pris,       // the lock is ours
        Occupe,     // the pupil is at work elsewhere
        Impossible, // the folder cannot be written
    };
    Prise prendre();

    // Writes the time anew. False when the lock is no longer ours (taken over after
    // this computer stopped refreshing it for too long, or removed).
    bool rafraichir();
    // True when the lock on disk is still this one.
    bool tenu() const;
    // Removes the lock if it is still ours.
    void liberer();

    const QString &chemin() const { return m_chemin; }

private:
    QByteArray contenu() const;

    QString m_chemin;
    QByteArray m_jeton;
    bool m_pris = false;
};

// The lock of the pupil identified in this program (one at a time). Taking one
// releases the previous one. The refresh runs on a timer of the event loop while
// the lock is held.
namespace verroueleve {

Verrou::Prise prendre(const QString &fichiereleve);
void liberer();
// True when no pupil lock is held, or when the one held is still ours on disk; it
// is refreshed on the way. A pupil file is written only then.
bool valide();
// The pupil file whose lock is held, or empty.
QString fichier();

} // namespace verroueleve
