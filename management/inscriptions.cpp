#include "management/inscriptions.h"

#include "core/dossier.h"
#include "core/fichiereleve.h"
#include "core/messages.h"
#include "core/texte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace inscriptions {

namespace {

std::function<void(RetourBilan)> &actionretour()
{
    static std::function<void(RetourBilan)> a;
    return a;
}

QString cheminfolder(int groupe)
{
    return dossier::versChemin(dossiergroupe(groupe));
}

// The pupil files of a group folder and the copies of the program's own writes
// beside them (regular files only). A file that only bears a pupil file's kind of
// name ("RAPPORT.DOC") is not one of them.
QFileInfoList fichiersdugroupe(const QDir &d)
{
    QFileInfoList r;
    const QFileInfoList tous = d.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QFileInfo &f : tous)
        if (!f.isSymLink() && f.isFile() && (nomdereste(f.fileName()) || estfiche(f.filePath())))
            r.append(f);
    return r;
}

// True when the folder is a symbolic link: nothing is deleted through it.
bool dossierlien(const QString &chemin)
{
    QString c = chemin;
    while (c.size() > 1 && c.endsWith(QLatin1Char('/')))
        c.chop(1);
    return QFileInfo(c).isSymLink();
}

// The group number of a folder of the pupils' folder ("QUEND05" gives 5), or -1.
int groupedudossier(const QString &chemindossier)
{
    const QString cible = QDir::cleanPath(QFileInfo(chemindossier).absoluteFilePath());
    for (int g = 0; g < 100; ++g)
        if (QDir::cleanPath(QFileInfo(cheminfolder(g)).absoluteFilePath()) == cible)
            return g;
    return -1;
}

// The name of a pupil as the teacher reads it ("ANNE MARTIN"), the session's
// record left as it was.
QString nomdeleleve(const QString &chemin)
{
    etatsession &s = session();
    const fichiereleve garde = s.eleve;
    const int code = s.coderetour;
    s.eleve.prenom.clear();
    s.eleve.nom.clear();
    lirefiche(chemin, true);
    const QString nom = (s.eleve.prenom.trimmed() + QLatin1Char(' ') + s.eleve.nom.trimmed()).trimmed();
    s.eleve = garde;
    s.coderetour = code;
    return nom.isEmpty() ? QFileInfo(dossier::versChemin(chemin)).fileName() : nom;
}

// The box that says which pupils were kept because they are at work.
void direautravail(const QStringList &noms)
{
    if (noms.isEmpty())
        return;
    const QString &n = session().sautligne;
    if (noms.size() == 1) {
        message(noms[0] + QStringLiteral(" travaille en ce moment sur un autre ordinateur.") + n
                    + QStringLiteral("Son inscription n'a pas été supprimée."),
                Icone::Information);
        return;
    }
    message(QStringLiteral("Ces élèves travaillent en ce moment sur un autre ordinateur.") + n
                + QStringLiteral("Leurs inscriptions n'ont pas été supprimées :") + n + noms.join(n),
            Icone::Information);
}

// Deletes the group's pupil files but those of pupils at work (their names are
// added to `gardes`). False when a file could not be deleted.
bool viderdossier(int groupe, QStringList &gardes)
{
    const QString chemin = cheminfolder(groupe);
    QDir d(chemin);
    if (!QFileInfo(chemin).isDir())
        return true;
    // A group folder that is a link leads outside the pupils' folder: nothing is
    // deleted through it.
    if (dossierlien(chemin))
        return false;
    nettoyerrestes(chemin);
    const QFileInfoList fichiers = fichiersdugroupe(d);
    for (const QFileInfo &f : fichiers) {
        std::unique_ptr<Verrou> v;
        if (nomdefiche(f.fileName())) {
            v = std::make_unique<Verrou>(f.absoluteFilePath());
            if (v->prendre() == Verrou::Prise::Occupe) {
                gardes.append(nomdeleleve(f.absoluteFilePath()));
                continue;
            }
        }
        if (!QFile::remove(f.absoluteFilePath()))
            return false;
    }
    QDir().rmdir(chemin);
    return true;
}

} // namespace

std::unique_ptr<Verrou> reserver(const QString &chemin)
{
    auto v = std::make_unique<Verrou>(chemin);
    if (v->prendre() != Verrou::Prise::Occupe)
        return v;
    message(nomdeleleve(chemin) + QStringLiteral(" travaille en ce moment sur un autre ordinateur."),
            Icone::Information);
    return nullptr;
}

QString codegroupe(int groupe)
{
    return QStringLiteral("%1").arg(groupe, 2, 10, QLatin1Char('0'));
}

QString dossiergroupe(int groupe)
{
    return dossierdugroupe(session().reglages.dossiereleves, QString::number(groupe));
}

void creerdossiers()
{
    const QString chemin = dossier::versChemin(session().reglages.dossiereleves);
    if (!chemin.isEmpty())
        QDir().mkpath(chemin);
}

QList<int> listergroupes()
{
    QList<int> groupes;
    for (int g = 0; g < 100; ++g) {
        const QString chemin = cheminfolder(g);
        if (!QFileInfo(chemin).isDir())
            continue;
        nettoyerrestes(chemin);
        verrou::nettoyer(chemin);
        // Removing a folder fails while it holds anything: only empty groups go (a
        // pupil at work, even one registering, keeps the folder with the lock).
        if (!QDir().rmdir(chemin))
            groupes.append(g);
    }
    return groupes;
}

Lecture lireinscriptions(const QString &chemindossier, QList<EntreeInscription> &entrees)
{
    etatsession &s = session();
    entrees.clear();
    const QString chemin = dossier::versChemin(chemindossier);
    const QFileInfo infodossier(chemin);
    if (!infodossier.exists())
        return Lecture::Lue;
    QDir d(chemin);
    if (!infodossier.isDir() || !infodossier.isReadable() || !d.isReadable())
        return Lecture::Illisible;
    // A rename that a stop left half done leaves one pupil, not two.
    reprendrerenommages(chemindossier);
    const QStringList noms = d.entryList(QDir::Files, QDir::NoSort);
    for (const QString &n : noms) {
        if (entrees.size() >= maximumliste)
            break;
        if (n.startsWith(QLatin1Char('.')) || !nomdefiche(n))
            continue;
        // Only a file that reads whole as a pupil record is a pupil.
        fichiereleve e;
        if (lireenregistrement(chemindossier + n, e, false) != 0)
            continue;
        const QString prenom = e.prenom.trimmed();
        const QString nom = e.nom.trimmed();
        if (prenom.isEmpty() && nom.isEmpty())
            continue;
        entrees.append({chemindossier + n, nom + QLatin1Char(' ') + prenom, false});
    }
    s.eleve.prenom.clear();
    s.eleve.nom.clear();
    return Lecture::Lue;
}

void trierinscriptions(QList<EntreeInscription> &entrees, int n)
{
    n = std::clamp(n, 0, static_cast<int>(entrees.size()));
    std::stable_sort(entrees.begin(), entrees.begin() + n, [](const EntreeInscription &a, const EntreeInscription &b) {
        return texte::versAnsi(a.nomaffiche) < texte::versAnsi(b.nomaffiche);
    });
}

void supprimerfichier(const QString &chemin)
{
    etatsession &s = session();
    s.coderetour = 1;
    const QFileInfo f(dossier::versChemin(chemin));
    if (!nomdefiche(f.fileName()) || f.isSymLink() || !f.isFile())
        return;
    if (groupedudossier(f.absolutePath()) < 0 || dossierlien(f.absolutePath()))
        return;
    const std::unique_ptr<Verrou> verrou = reserver(f.absoluteFilePath());
    if (!verrou) {
        s.coderetour = 2;
        return;
    }
    if (QFile::remove(f.absoluteFilePath()))
        s.coderetour = 0;
}

bool supprimergroupe(int groupe)
{
    QStringList gardes;
    const bool ok = viderdossier(groupe, gardes);
    direautravail(gardes);
    return ok;
}

void supprimertouslesgroupes()
{
    QStringList gardes;
    for (int g = 0; g < 100; ++g)
        viderdossier(g, gardes);
    direautravail(gardes);
}

void groupeplein(int groupe)
{
    message(QStringLiteral("Le groupe") + texte::nombreMessage(groupe) + QStringLiteral(" contient 40 utilisateurs.")
                + session().sautligne + QStringLiteral("Choisir un autre groupe."),
            Icone::Information);
}

void groupevide(int groupe)
{
    const QString &l = session().sautligne;
    message(QStringLiteral("Le groupe") + texte::nombreMessage(groupe) + QStringLiteral(" est vide.") + l + l
            + QStringLiteral("Choisir un autre groupe."));
}

void homonyme()
{
    const QString &n = session().sautligne;
    message(QStringLiteral("Dans ce groupe, un autre élève") + n + QStringLiteral("a le même prénom et le même nom.") + n
                + n + QStringLiteral("Ajouter un nombre au prénom ou au nom") + n
                + QStringLiteral("pour distinguer ces deux élèves."),
            Icone::Information);
}

void surretourbilan(std::function<void(RetourBilan)> action)
{
    actionretour() = std::move(action);
}

void apresbilan(RetourBilan retour)
{
    if (actionretour())
        actionretour()(retour);
}

} // namespace inscriptions
