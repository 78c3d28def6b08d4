/*
 * Applies the registration form's rules to the session's pupil record. It covers the field checks
 * and notices, writing a new pupil, reading one for change, moving the programme's starting
 * lesson, and saving changes. The functions work on session().eleve and session().fichiercourant,
 * so choisir must fill them before modifier runs. modifier locks the old file, snapshots the
 * record, then applies the lesson, activity and name changes. Any refusal or failed write restores
 * the snapshot.
 */
#include "management/ficheinscription.h"

#include "core/dossier.h"
#include "core/fichiereleve.h"
#include "core/messages.h"
#include "core/texte.h"
#include "management/inscriptions.h"
#include "management/parametrage.h"

#include <QFileInfo>

namespace ficheinscription {

namespace {

// The lesson number of a field or of a programme entry, 0 when it is none.
int numerolecon(const QString &t)
{
    bool ok = false;
    // Blank or non-numeric text gives 0, which champvalide rejects as a lesson.
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Clears the result of lesson `lecon` and of the following ones.
void effacerresultats(QByteArray &resultats, int lecon)
{
    // Short result strings are padded with '0' up to 150 so every lesson has a byte; lecon must be
    // 1 or more. For lecon 40, bytes 39 to 149 become '0'.
    if (resultats.size() < 150)
        resultats.append(QByteArray(150 - resultats.size(), '0'));
    for (int l = lecon; l <= 150; ++l)
        resultats[l - 1] = '0';
}

} // namespace

QChar convertirnom(QChar c, int position)
{
    // Only a leading blank is refused here; every other character goes through
    // texte::caractereNom.
    if (c == QLatin1Char(' ') && position == 0)
        return QChar();
    return texte::caractereNom(c);
}

bool champvalide(int champ, const QString &texte)
{
    switch (champ) {
    case 0: return !texte.isEmpty();
    case 1:
    case 2: return texte.trimmed().size() >= 2;
    // Field 3 and any other number are checked as a lesson.
    default: {
        const int n = numerolecon(texte);
        return n >= 1 && n <= 150;
    }
    }
}

void avischamp(int champ)
{
    static const char *const sujets[4] = {"le numéro du groupe.", "le prénom de l'élève.", "le nom de l'élève.",
                                          "un nombre entre 1 et 150."};
    // The field number is clamped into 0 to 3, so any larger one gets the lesson notice.
    message(QStringLiteral("Écrire ") + QString::fromUtf8(sujets[std::clamp(champ, 0, 3)]), Icone::Information);
}

QString activites(bool ecrits, bool enquetes, bool constructions)
{
    return parametrage::activites(ecrits, enquetes, constructions);
}

void avisactivites()
{
    message(QStringLiteral("Aucune activité n'a été choisie.") + session().sautligne
                + QStringLiteral("Placer un  X  dans le carré d'au moins une activité."),
            Icone::Information);
}

Resultat inscrire(const QString &prenom, const QString &nom, int lecon, const QString &activitesEleve)
{
    etatsession &s = session();
    fichiereleve &e = s.eleve;
    // The record is reset before it is filled, so nothing of the previous pupil carries over.
    e = fichiereleve{};
    e.prenom = prenom.trimmed();
    e.nom = nom.trimmed();
    nouvellefiche(lecon);
    e.activiteseleve = activitesEleve;
    e.couleurfond = 0xC0C000;
    nomfiche();
    // nomfiche has set s.fichiercourant from the names. A file already there belongs to another
    // registration and is not written over.
    if (QFileInfo::exists(dossier::versChemin(s.fichiercourant))) {
        inscriptions::homonyme();
        return Resultat::Homonyme;
    }
    ecrirefiche(s.fichiercourant);
    // ecrirefiche reports through s.coderetour, where 0 means written.
    return s.coderetour == 0 ? Resultat::Ecrit : Resultat::Echec;
}

bool choisir(const EntreeInscription &entree, QString &leconmontree)
{
    etatsession &s = session();
    fichiereleve &e = s.eleve;
    e = fichiereleve{};
    s.fichiercourant = entree.chemin;
    lirefiche(entree.chemin, false);
    if (s.coderetour != 0)
        return false;
    // The programme holds three characters per lesson, so "012013014" holds 3 entries.
    const int entrees = static_cast<int>(e.listelecons.size() / 3);
    int k = e.indexlecon;
    // An index out of range or on a blank entry falls back to the last entry. With indexlecon 5 in
    // that example, k becomes 2 and lesson 14 is shown. An empty programme gives k = -1 and an
    // empty lesson.
    if (k < 0 || k >= entrees || e.listelecons.mid(3 * k, 3).trimmed().isEmpty())
        k = entrees - 1;
    const int l = k >= 0 ? numerolecon(e.listelecons.mid(3 * k, 3)) : 0;
    leconmontree = l > 0 ? QString::number(l) : QString();
    return true;
}

void changerlecon(int lecon)
{
    fichiereleve &e = session().eleve;
    // Lessons are stored zero-padded, so lesson 7 is looked for as "007".
    const QString code = QStringLiteral("%1").arg(lecon, 3, 10, QLatin1Char('0'));
    int trouve = -1;
    for (int k = 0; 3 * k + 3 <= e.listelecons.size(); ++k) {
        if (e.listelecons.mid(3 * k, 3) == code) {
            trouve = k;
            break;
        }
    }
    if (trouve < 0) {
        // A new programme from that lesson; the results of the lessons before it
        // stay in the file.
        const QByteArray ecrits = e.resultatsecrits;
        const QByteArray enquetes = e.resultatsenquetes;
        const QByteArray constructions = e.resultatsconstructions;
        nouvellefiche(lecon);
        e.resultatsecrits = ecrits;
        e.resultatsenquetes = enquetes;
        e.resultatsconstructions = constructions;
    } else {
        e.indexlecon = trouve;
        const int premier = premierdessin(lecon);
        // The drawing counters restart only when the lesson's first drawing lies beyond the
        // pupil's current one.
        if (premier > e.numerodessin) {
            e.numerodessin = premier;
            e.tempsrestant = 0;
            e.pointsconstructions = 0;
            e.essaisdessin = 0;
        }
        e.indexactivite = 0;
        e.pointsecrits = 130;
        e.pointsenquetes = 130;
        e.cerclesremplis = 0;
        e.itemcourant = 7;
        e.etatsitems.fill(1);
    }
    // In both branches, the results of this lesson and of the ones after it are cleared.
    effacerresultats(e.resultatsecrits, lecon);
    effacerresultats(e.resultatsenquetes, lecon);
    effacerresultats(e.resultatsconstructions, lecon);
}

Resultat modifier(QList<EntreeInscription> &entrees, int entree, const QString &prenom, const QString &nom,
                  const QString &lecon, const QString &leconmontree, const QString &activitesEleve)
{
    etatsession &s = session();
    fichiereleve &e = s.eleve;
    if (entree < 0 || entree >= entrees.size())
        return Resultat::Inchange;
    const QString ancienchemin = entrees[entree].chemin;
    // A pupil at work on a computer is neither changed nor renamed: that computer
    // would write its own record back over the change.
    const std::unique_ptr<Verrou> verrou = inscriptions::reserver(ancienchemin);
    if (!verrou)
        return Resultat::Echec;
    s.fichiercourant = ancienchemin;
    // The record as saved: a refused change puts it back whole, so that the next
    // save compares with it and writes nothing half applied.
    const fichiereleve enregistre = e;
    // Restores the snapshot and the old path, then returns the result it was given.
    const auto refuser = [&](Resultat r) {
        e = enregistre;
        s.fichiercourant = ancienchemin;
        return r;
    };
    bool change = false;

    const int nouvelle = numerolecon(lecon);
    // Compared as numbers, so "07" and "7" count as the same lesson.
    if (nouvelle != numerolecon(leconmontree)) {
        changerlecon(nouvelle);
        change = true;
    }
    if (activitesEleve != e.activiteseleve) {
        e.activiteseleve = activitesEleve;
        change = true;
    }
    const QString p = prenom.trimmed();
    const QString n = nom.trimmed();
    if (p != e.prenom || n != e.nom) {
        e.prenom = p;
        e.nom = n;
        nomfiche();
        bool conflit = false;
        // Names that give the same file name need no conflict check.
        if (s.fichiercourant != ancienchemin) {
            for (const EntreeInscription &autre : std::as_const(entrees))
                conflit = conflit || autre.chemin == s.fichiercourant;
            // A file the list does not show (past its end, or unreadable) is
            // another pupil's all the same: it is never written over.
            const QFileInfo cible(dossier::versChemin(s.fichiercourant));
            conflit = conflit || cible.exists() || cible.isSymLink();
        }
        if (conflit) {
            refuser(Resultat::Homonyme);
            inscriptions::homonyme();
            return Resultat::Homonyme;
        }
        change = true;
    }
    if (!change)
        return Resultat::Inchange;

    // The new name may be at work too (a pupil registering under it right now).
    std::unique_ptr<Verrou> verrounouveau;
    if (s.fichiercourant != ancienchemin) {
        verrounouveau = inscriptions::reserver(s.fichiercourant);
        if (!verrounouveau)
            return refuser(Resultat::Echec);
    }
    // An unchanged path is written in place; a new path goes through renommerfiche instead.
    if (s.fichiercourant == ancienchemin)
        ecrirefiche(s.fichiercourant);
    else
        renommerfiche(ancienchemin, s.fichiercourant);
    // A failure restores the record, so the next save compares with the file as it stands on disk.
    if (s.coderetour != 0)
        return refuser(Resultat::Echec);
    EntreeInscription &modifiee = entrees[entree];
    modifiee.chemin = s.fichiercourant;
    modifiee.nomaffiche = e.nom + QLatin1Char(' ') + e.prenom;
    // Sorted again because the displayed name may have changed.
    inscriptions::trierinscriptions(entrees, static_cast<int>(entrees.size()));
    s.coderetour = 0;
    return Resultat::Ecrit;
}

} // namespace ficheinscription
