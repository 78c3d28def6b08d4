#include "session/identification.h"

#include "core/dossier.h"
#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "core/messages.h"
#include "core/texte.h"
#include "core/verrou.h"

#include <QDir>
#include <QFileInfo>

namespace identification {

QChar filtrer(int champ, QChar c, bool champvide)
{
    if (champ == 0)
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c : QChar();
    if (c == QLatin1Char(' ') && champvide)
        return QChar();
    return texte::caractereNom(c);
}

bool champvalide(int champ, const QString &texte)
{
    return texte.size() > (champ == 0 ? 0 : 1);
}

QString avischamp(int champ)
{
    static const char *fins[3] = {"le numéro de ton groupe.", "ton prénom.", "ton nom."};
    return QStringLiteral("Écris ") + QString::fromUtf8(fins[champ < 0 || champ > 2 ? 0 : champ]);
}

namespace {

// A name as it is compared: capitals, accents folded, no hyphen and no blank.
QString forme(const QString &nom)
{
    QString r;
    for (const QChar c : texte::replierNom(nom.toUpper()))
        if (c != QLatin1Char('-') && c != QLatin1Char(' '))
            r += c;
    return r;
}

// True when one letter changed, added or left out turns a into b (or none).
bool uneLettre(const QString &a, const QString &b)
{
    const QString &court = a.size() <= b.size() ? a : b;
    const QString &long_ = a.size() <= b.size() ? b : a;
    if (long_.size() - court.size() > 1)
        return false;
    qsizetype i = 0;
    while (i < court.size() && court[i] == long_[i])
        ++i;
    if (court.size() == long_.size())
        return court.mid(i + 1) == long_.mid(i + 1);
    return court.mid(i) == long_.mid(i + 1);
}

} // namespace

bool creerdossiergroupe(const QString &chemin)
{
    const QString reel = dossier::versChemin(chemin);
    while (!QDir().mkpath(reel)) {
        const QString fin = dossier::surDisquette(session().reglages.dossiereleves) ? QStringLiteral("a disquette.")
                                                                                  : QStringLiteral("e disque.");
        if (message(QStringLiteral("Impossible d'écrire sur l") + fin, Icone::Exclamation,
                    BoutonReessayer | BoutonAnnuler) != BoutonReessayer)
            return false;
    }
    return true;
}

namespace {

// The pupil's lock, taken before the pupil file is read or written. It also keeps
// the group folder just made: another computer's listing removes only empty group
// folders, so the folder is made again if it went before the lock was in it.
Trouve prendreverrou()
{
    etatsession &s = session();
    for (int essai = 0; essai < 3; ++essai) {
        switch (verroueleve::prendre(s.fichiercourant)) {
        case Verrou::Prise::Pris:
            return Trouve::Connu;
        case Verrou::Prise::Occupe:
            s.fichiercourant.clear();
            message(QStringLiteral("Ce nom est déjà utilisé sur un autre ordinateur."));
            return Trouve::Occupe;
        case Verrou::Prise::Impossible:
            // With registration refused no folder is made: an unknown group reads
            // as an unknown pupil. A folder that cannot be written lets the pupil
            // on without a lock, as nothing can be saved there either.
            if (s.reglages.inscriptionrefusee || QFileInfo(dossier::versChemin(s.dossiergroupe)).isDir())
                return Trouve::Connu;
            if (!creerdossiergroupe(s.dossiergroupe))
                return Trouve::Annule;
            break;
        }
    }
    return Trouve::Connu;
}

} // namespace

bool nomsproches(const QString &a, const QString &b)
{
    return uneLettre(forme(a), forme(b));
}

QString nomproche(const QString &dossiergroupe, const QString &prenom, const QString &nom)
{
    const QString tape = prenom + QLatin1Char(' ') + nom;
    const QDir d(dossier::versChemin(dossiergroupe));
    const QFileInfoList fichiers = d.entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &f : fichiers) {
        if (f.isSymLink() || !nomdefiche(f.fileName()))
            continue;
        fichiereleve e;
        if (lireenregistrement(f.filePath(), e, false) != 0)
            continue;
        const QString inscrit = e.prenom.trimmed() + QLatin1Char(' ') + e.nom.trimmed();
        if (inscrit != tape && nomsproches(inscrit, tape))
            return inscrit;
    }
    return {};
}

Trouve chercher(const QString &dossiergroupe)
{
    etatsession &s = session();
    if (!s.reglages.inscriptionrefusee && !creerdossiergroupe(dossiergroupe))
        return Trouve::Annule;
    s.dossiergroupe = dossiergroupe;
    nomfiche();
    const Trouve prise = prendreverrou();
    if (prise != Trouve::Connu)
        return prise;
    if (!verroueleve::fichier().isEmpty())
        verrou::enlevercopies(s.fichiercourant);
    nettoyerrestes(dossiergroupe);
    verrou::nettoyer(dossiergroupe);
    lirefiche(s.fichiercourant, false);
    if (s.coderetour == 0)
        return Trouve::Connu;
    if (s.coderetour == 2 || s.coderetour == 3) {
        verroueleve::liberer();
        message(s.coderetour == 2 ? QStringLiteral("Le fichier de cet utilisateur est abîmé.")
                                  : QStringLiteral("Le fichier de cet utilisateur est un lien symbolique : "
                                                   "il n'est pas ouvert."));
        s.coderetour = 0;
        return Trouve::Abime;
    }
    return Trouve::Inconnu;
}

void inscrire(int lecon)
{
    etatsession &s = session();
    s.eleve.couleurfond = 0xC0C000;
    nouvellefiche(lecon);
    s.eleve.activiteseleve = s.reglages.activitesdefaut;
    ecrirefiche(s.fichiercourant);
}

} // namespace identification
