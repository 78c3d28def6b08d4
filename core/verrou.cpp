#include "core/verrou.h"

#include "core/dossier.h"
#include "core/fichierssurs.h"
#include "core/horloge.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTimer>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

class PosteReel final : public Poste {
public:
    QString nom() const override { return QSysInfo::machineHostName(); }
    qint64 processus() const override { return QCoreApplication::applicationPid(); }
    bool processusVivant(qint64 pid) const override
    {
        if (pid <= 0)
            return false;
#ifdef Q_OS_WIN
        HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
        if (!h)
            return GetLastError() == ERROR_ACCESS_DENIED;
        DWORD code = 0;
        const bool vivant = GetExitCodeProcess(h, &code) && code == STILL_ACTIVE;
        CloseHandle(h);
        return vivant;
#else
        return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
#endif
    }
};

PosteReel posteReel;
Poste *posteActif = &posteReel;

const QString extension = QStringLiteral(".lck");
const QString garde = QStringLiteral(".rm");
// A lock is a few dozen bytes; anything larger is not one.
constexpr qint64 taillemax = 1024;
// The copies a refresh prepares before putting them in place are removed by the
// cleaning once this old (seconds): a younger one may be a refresh in progress.
constexpr qint64 agecopie = 10 * 60;

QByteArray nouveauJeton()
{
    const quint64 a = QRandomGenerator::system()->generate64();
    return QByteArray::number(a, 16).rightJustified(16, '0');
}

// The age of a lock whose content cannot be read yet (created, not yet written):
// the file's own time, on the real clock.
bool vieuxSelonDisque(const QString &chemin, qint64 secondes)
{
    const QFileInfo f(chemin);
    return f.exists() && f.lastModified().toUTC().secsTo(QDateTime::currentDateTimeUtc()) > secondes;
}

verrou::Etat etatDe(const verrou::Contenu &c, const QString &chemin)
{
    if (!QFileInfo::exists(chemin))
        return verrou::Etat::Libre;
    if (!c.lisible)
        return vieuxSelonDisque(chemin, static_cast<qint64>(verrou::peremption)) ? verrou::Etat::Abandonne
                                                                                 : verrou::Etat::Tenu;
    const Poste &p = poste();
    if (c.poste == p.nom() && c.processus != p.processus() && !p.processusVivant(c.processus))
        return verrou::Etat::Abandonne;
    const qint64 age = verrou::instant() - c.instant;
    return age > static_cast<qint64>(verrou::peremption * 1000) ? verrou::Etat::Abandonne : verrou::Etat::Tenu;
}

QByteArray texteContenu(const QByteArray &jeton)
{
    const Poste &p = poste();
    return p.nom().toUtf8() + '\n' + QByteArray::number(p.processus()) + '\n'
           + QByteArray::number(verrou::instant()) + '\n' + jeton + '\n';
}

enum class Creation { Cree, Existe, Impossible };

// Creates the file only if it does not exist, with the given content. "Existe" is
// told by the system's own answer, not by looking for the file afterwards: a
// network filesystem's cache may still show it absent.
Creation creerExclusif(const QString &chemin, const QByteArray &octets)
{
#ifdef Q_OS_UNIX
    const QByteArray nom = QFile::encodeName(chemin);
    const int fd = ::open(nom.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int erreur = errno;
        // Not every filesystem answers EEXIST: sshfs turns the SFTP server's refusal
        // of an exclusive creation into EPERM. Only a folder that is missing or
        // cannot be written (told as such) means no lock can be made there; any
        // other refusal is taken as someone else's lock.
        if (erreur == EEXIST || QFileInfo::exists(chemin))
            return Creation::Existe;
        if (erreur == ENOENT || erreur == ENOTDIR || erreur == EACCES || erreur == EROFS || erreur == ENOSPC
            || erreur == EDQUOT)
            return Creation::Impossible;
        return Creation::Existe;
    }
    const bool ecrit = ::write(fd, octets.constData(), static_cast<size_t>(octets.size())) == octets.size();
    if (::close(fd) != 0 || !ecrit) {
        ::unlink(nom.constData());
        return Creation::Impossible;
    }
    return Creation::Cree;
#else
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QFileInfo::exists(chemin) ? Creation::Existe : Creation::Impossible;
    if (f.write(octets) != octets.size() || !f.flush()) {
        f.close();
        f.remove();
        return Creation::Impossible;
    }
    f.close();
    return Creation::Cree;
#endif
}

bool memeContenu(const verrou::Contenu &a, const verrou::Contenu &b)
{
    return a.lisible == b.lisible && a.poste == b.poste && a.processus == b.processus && a.instant == b.instant
           && a.jeton == b.jeton;
}

// Removes a lock seen abandoned, if it still is the one seen. Two computers may
// see the same abandoned lock at once; the removal is guarded by a second lock so
// that the one that comes second does not remove the new lock the first has made.
bool enleverAbandonne(const QString &chemin, const verrou::Contenu &vu)
{
    const QString cheminGarde = chemin + garde;
    const QByteArray jeton = nouveauJeton();
    if (creerExclusif(cheminGarde, texteContenu(jeton)) != Creation::Cree) {
        const verrou::Contenu g = verrou::lire(cheminGarde);
        if (etatDe(g, cheminGarde) != verrou::Etat::Abandonne)
            return false;
        QFile::remove(cheminGarde);
        if (creerExclusif(cheminGarde, texteContenu(jeton)) != Creation::Cree)
            return false;
    }
    bool enleve = false;
    const verrou::Contenu maintenant = verrou::lire(chemin);
    if (memeContenu(maintenant, vu) && etatDe(maintenant, chemin) == verrou::Etat::Abandonne)
        enleve = QFile::remove(chemin);
    const verrou::Contenu g = verrou::lire(cheminGarde);
    if (g.lisible && g.jeton == jeton)
        QFile::remove(cheminGarde);
    return enleve;
}

} // namespace

Poste &poste()
{
    return *posteActif;
}

void installerPoste(Poste *p)
{
    posteActif = p ? p : &posteReel;
}

namespace verrou {

QString chemindeverrou(const QString &fichiereleve)
{
    return dossier::versChemin(fichiereleve) + extension;
}

bool nomdeverrou(const QString &nom)
{
    static const QRegularExpression forme(QStringLiteral("^[^/\\\\]+\\.lck(\\.rm)?(\\.[0-9A-Za-z]{6})?$"));
    return forme.match(nom).hasMatch();
}

qint64 instant()
{
    const Horloge &h = horloge();
    const QDateTime minuit(h.aujourdhui(), QTime(0, 0));
    return minuit.addMSecs(static_cast<qint64>(h.secondes() * 1000.0)).toMSecsSinceEpoch();
}

Contenu lire(const QString &cheminverrou)
{
    Contenu c;
    QByteArray octets;
    if (fichiers::lireBorne(cheminverrou, taillemax, octets) != fichiers::Lecture::Lu)
        return c;
    const QList<QByteArray> lignes = octets.split('\n');
    // Four lines, each ended: a lock cut short is not read as a whole one.
    if (lignes.size() != 5 || !lignes[4].isEmpty())
        return c;
    bool ok1 = false;
    bool ok2 = false;
    c.poste = QString::fromUtf8(lignes[0]);
    c.processus = lignes[1].toLongLong(&ok1);
    c.instant = lignes[2].toLongLong(&ok2);
    c.jeton = lignes[3];
    c.lisible = ok1 && ok2 && !c.jeton.isEmpty();
    return c;
}

Etat etat(const QString &cheminverrou)
{
    return etatDe(lire(cheminverrou), cheminverrou);
}

bool autrepart(const QString &fichiereleve)
{
    const QString chemin = chemindeverrou(fichiereleve);
    if (verroueleve::fichier() == fichiereleve && verroueleve::valide())
        return false;
    return etat(chemin) == Etat::Tenu;
}

int enlevercopies(const QString &chemin)
{
    const QFileInfo fichier(dossier::versChemin(chemin));
    const QDir d = fichier.absoluteDir();
    // Only the program's own copies: those of the pupil file's writer, and those a
    // refresh of this pupil's lock left when its computer stopped (the lock is ours
    // now, so no refresh of another computer can still be using them). A teacher's
    // "ELEVE.CQH.ancien" has the shape of a copy of six random signs, but not the
    // program's mark.
    static const QRegularExpression copie(QStringLiteral("^(?:")
                                          + QRegularExpression::escape(QLatin1String(fichiers::marqueTemporaire))
                                          + QStringLiteral("|")
                                          + QRegularExpression::escape(extension)
                                          + QStringLiteral("\\.)[0-9A-Za-z]{6}$"));
    int enleves = 0;
    const QString prefixe = fichier.fileName();
    const QStringList noms = d.entryList({prefixe + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
    for (const QString &nom : noms) {
        const QFileInfo f(d.filePath(nom));
        if (!nom.startsWith(prefixe) || f.isSymLink() || !copie.match(nom.mid(prefixe.size())).hasMatch())
            continue;
        if (QFile::remove(f.filePath()))
            ++enleves;
    }
    return enleves;
}

int nettoyer(const QString &dossiergroupe)
{
    const QDir d(dossier::versChemin(dossiergroupe));
    int enleves = 0;
    const QFileInfoList entrees = d.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    const QDateTime limite = QDateTime::currentDateTimeUtc().addSecs(-agecopie);
    for (const QFileInfo &f : entrees) {
        const QString nom = f.fileName();
        if (f.isSymLink() || !f.isFile() || !nomdeverrou(nom))
            continue;
        if (nom.endsWith(extension)) {
            const Contenu c = lire(f.filePath());
            if (etatDe(c, f.filePath()) == Etat::Abandonne && enleverAbandonne(f.filePath(), c))
                ++enleves;
        } else if (nom.endsWith(garde)) {
            if (etat(f.filePath()) == Etat::Abandonne && QFile::remove(f.filePath()))
                ++enleves;
        } else if (f.lastModified().toUTC() < limite && QFile::remove(f.filePath())) {
            ++enleves;
        }
    }
    return enleves;
}

} // namespace verrou

Verrou::Verrou(const QString &fichier)
    : m_chemin(verrou::chemindeverrou(fichier))
    , m_jeton(nouveauJeton())
{
}

Verrou::~Verrou()
{
    liberer();
}

QByteArray Verrou::contenu() const
{
    return texteContenu(m_jeton);
}

Verrou::Prise Verrou::prendre()
{
    if (m_pris && tenu())
        return Prise::Pris;
    m_pris = false;
    // Three rounds: a lock removed as abandoned may be taken by someone else first.
    for (int essai = 0; essai < 3; ++essai) {
        switch (creerExclusif(m_chemin, contenu())) {
        case Creation::Cree:
            m_pris = true;
            verrou::enlevercopies(m_chemin);
            return Prise::Pris;
        case Creation::Impossible:
            return Prise::Impossible;
        case Creation::Existe:
            break;
        }
        const verrou::Contenu c = verrou::lire(m_chemin);
        if (!c.lisible && !QFileInfo::exists(m_chemin))
            continue; // released in between
        if (etatDe(c, m_chemin) != verrou::Etat::Abandonne)
            return Prise::Occupe;
        enleverAbandonne(m_chemin, c);
    }
    return Prise::Occupe;
}

bool Verrou::tenu() const
{
    const verrou::Contenu c = verrou::lire(m_chemin);
    return c.lisible && c.jeton == m_jeton;
}

bool Verrou::rafraichir()
{
    if (!m_pris || !tenu()) {
        m_pris = false;
        return false;
    }
    // Replaced whole: a reader never sees a lock half written.
    fichiers::ecrireAtomique(m_chemin, contenu());
    return true;
}

void Verrou::liberer()
{
    if (!m_pris)
        return;
    m_pris = false;
    if (tenu())
        QFile::remove(m_chemin);
}

namespace verroueleve {

namespace {

std::unique_ptr<Verrou> courant;
QString fichiercourant;

QTimer *minuterie()
{
    static QTimer *t = nullptr;
    if (!t) {
        t = new QTimer(QCoreApplication::instance());
        t->setInterval(static_cast<int>(verrou::rafraichissement * 1000));
        QObject::connect(t, &QTimer::timeout, t, [] {
            if (courant)
                courant->rafraichir();
        });
    }
    return t;
}

} // namespace

Verrou::Prise prendre(const QString &fichiereleve)
{
    liberer();
    auto v = std::make_unique<Verrou>(fichiereleve);
    const Verrou::Prise p = v->prendre();
    if (p != Verrou::Prise::Pris)
        return p;
    courant = std::move(v);
    fichiercourant = fichiereleve;
    if (QCoreApplication::instance())
        minuterie()->start();
    return p;
}

void liberer()
{
    if (QCoreApplication::instance())
        minuterie()->stop();
    courant.reset();
    fichiercourant.clear();
}

bool valide()
{
    return !courant || courant->rafraichir();
}

QString fichier()
{
    return fichiercourant;
}

} // namespace verroueleve
