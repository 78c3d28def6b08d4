/*
 * Reads one group folder into a Groupe and gives its printable parts: the pupils sorted by display
 * name, the damaged files and, lesson by lesson, how many results of each letter every activity
 * gave. lire passes over the files that a half-done rename doubled, reads each pupil file with
 * retries, files the damaged ones apart, sorts the rest through inscriptions::trierinscriptions,
 * then counts results for lessons 1 to 150. Letters fall into bands of three (tranche), named by
 * lettrestranche and nomtranche. texteeleves and textelecons give the same content as sentences.
 */
#include "management/vueensemble.h"

#include "core/dossier.h"
#include "core/fichiereleve.h"
#include "core/fichierssurs.h"
#include "core/texte.h"
#include "management/inscriptions.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace vueensemble {

// Activities 0 to 2 have names; any other number gives an empty text.
QString nomactivite(int activite)
{
    switch (activite) {
    case 0: return QStringLiteral("Problèmes écrits");
    case 1: return QStringLiteral("Enquêtes");
    case 2: return QStringLiteral("Constructions");
    default: return {};
    }
}

// Letters fall in threes: 'E' gives 1. A character outside A–Z, and any letter past the last
// band's start, goes to the last band.
int tranche(QChar lettre)
{
    const int i = lettre.unicode() - 'A';
    if (i < 0 || i > 25)
        return tranches - 1;
    return std::min(i / 3, tranches - 1);
}

QString lettrestranche(int t)
{
    static const char *const noms[tranches] = {"A-C", "D-F", "G-I", "J-L", "M-Z"};
    return (t >= 0 && t < tranches) ? QString::fromLatin1(noms[t]) : QString();
}

QString nomtranche(int t)
{
    static const char *const noms[tranches] = {"très bien", "bien", "assez bien", "insuffisant", "échec"};
    return (t >= 0 && t < tranches) ? QString::fromUtf8(noms[t]) : QString();
}

// The number of results the activity has in this lesson, all 26 letters added.
int Lecon::nombre(int activite) const
{
    int n = 0;
    for (int c : lettres.at(static_cast<size_t>(activite)))
        n += c;
    return n;
}

// Adds the counts of the letters that tranche puts in band t.
int Lecon::partranche(int activite, int t) const
{
    int n = 0;
    const auto &l = lettres.at(static_cast<size_t>(activite));
    for (int i = 0; i < 26; ++i)
        if (tranche(QChar('A' + i)) == t)
            n += l.at(static_cast<size_t>(i));
    return n;
}

// The share of results in bands 3 and 4 over every activity: 3 weak of 10 gives 0.3; a lesson
// without results gives 0.
double Lecon::partfaible() const
{
    int faibles = 0;
    int tous = 0;
    for (int a = 0; a < activites; ++a) {
        tous += nombre(a);
        faibles += partranche(a, 3) + partranche(a, 4);
    }
    return tous > 0 ? static_cast<double>(faibles) / tous : 0.0;
}

// Rounds half up: 1 of 8 gives 13, 1 of 3 gives 33; a total of zero or less gives 0.
int pourcentage(int partie, int tout)
{
    if (tout <= 0)
        return 0;
    return static_cast<int>(std::floor(100.0 * partie / tout + 0.5));
}

namespace {

// The lesson reached: the programme's entry at indexlecon, or its last entry once
// the programme is done.
void leconatteinte(Eleve &eleve)
{
    // listelecons holds lesson numbers in fields of three characters; reading stops at the first
    // field that is not a positive number. With "  5 12 20", indexlecon 1 gives 12 and indexlecon
    // 3 gives 20 with the programme done.
    const fichiereleve &f = eleve.fiche;
    int derniere = 0;
    for (int i = 0; i * 3 < f.listelecons.size(); ++i) {
        bool ok = false;
        const int L = f.listelecons.mid(i * 3, 3).trimmed().toInt(&ok);
        if (!ok || L <= 0)
            break;
        if (i == f.indexlecon) {
            eleve.leconatteinte = L;
            return;
        }
        derniere = L;
    }
    if (f.indexlecon > 0 && derniere > 0) {
        eleve.leconatteinte = derniere;
        eleve.programmetermine = true;
    }
}

// A file replaced from another computer can, on a network folder, read as missing
// or cut short for a moment: it is read again a little later before being called
// damaged (or, missing still, deleted).
constexpr int lectures = 3;
// The pause before each new read.
constexpr unsigned long attente = 30;   // ms

// Codes 0 and 3 end the tries at once; any other code is read again, up to lectures times. The
// record is emptied before each try so no field survives a failed read.
int lireavecreprise(const Lecteur &lecteur, const QString &chemin, fichiereleve &e)
{
    int resultat = 1;
    for (int k = 0; k < lectures; ++k) {
        if (k > 0)
            QThread::msleep(attente);
        e = fichiereleve();
        resultat = lecteur(chemin, e);
        if (resultat == 0 || resultat == 3)
            break;
    }
    return resultat;
}

// The files a rename left half done has made one too many: a marker's old file
// when its new file is whole, its new file otherwise. Nothing is removed here.
QSet<QString> doublons(const QDir &d, const Lecteur &lecteur)
{
    // A marker bears the old name plus the suffix and holds the new name in its first 64 bytes.
    // When the new file reads whole the old one is set aside, otherwise the new one. Markers that
    // are links, unreadable, or name themselves are passed over.
    QSet<QString> ecartes;
    const QString suffixe = QLatin1String(suffixerenommage);
    const QFileInfoList marqueurs = d.entryInfoList({QLatin1Char('*') + suffixe}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &m : marqueurs) {
        const QString ancien = m.fileName().chopped(suffixe.size());
        QByteArray contenu;
        if (m.isSymLink() || !nomdefiche(ancien)
            || fichiers::lireBorne(m.filePath(), 64, contenu) != fichiers::Lecture::Lu)
            continue;
        const QString nouveau = QString::fromLatin1(contenu.trimmed());
        if (!nomdefiche(nouveau) || nouveau == ancien)
            continue;
        fichiereleve e;
        ecartes.insert(lecteur(d.filePath(nouveau), e) == 0 ? ancien : nouveau);
    }
    return ecartes;
}

QString pluriel(int n)
{
    return n > 1 ? QStringLiteral("s") : QString();
}

// Surname first, then first name.
QString nomaffiche(const fichiereleve &e)
{
    return e.nom.trimmed() + QLatin1Char(' ') + e.prenom.trimmed();
}

} // namespace

Groupe lire(const QString &dossiergroupe, int numero, int ponderation, const Lecteur &lecteurdonne)
{
    // Without a reader given, files are read as whole pupil records.
    const Lecteur lecteur = lecteurdonne ? lecteurdonne : [](const QString &chemin, fichiereleve &e) {
        return lireenregistrement(chemin, e, false);
    };
    Groupe g;
    g.numero = numero;
    g.code = inscriptions::codegroupe(numero);
    const QDir d(dossier::versChemin(dossiergroupe));
    // A missing folder gives a group with its number and code but no pupils.
    if (!d.exists())
        return g;
    const QSet<QString> ecartes = doublons(d, lecteur);
    QList<EntreeInscription> entrees;
    QHash<QString, Eleve> lus;
    for (const QString &n : d.entryList(QDir::Files, QDir::Name)) {
        // Only kept pupils count towards the limit; damaged files do not.
        if (entrees.size() >= inscriptions::maximumliste)
            break;
        if (n.startsWith(QLatin1Char('.')) || !nomdefiche(n) || ecartes.contains(n))
            continue;
        const QString chemin = dossiergroupe + n;
        Eleve eleve;
        eleve.chemin = chemin;
        const int lu = lireavecreprise(lecteur, chemin, eleve.fiche);
        // Code 2 lists the file as damaged, with whatever names it gave.
        if (lu == 2) {
            const QString noms = nomaffiche(eleve.fiche).trimmed();
            g.abimes.append({chemin, n, noms});
            continue;
        }
        // Other failures and records without any name are left out without notice.
        if (lu != 0 || (eleve.fiche.prenom.trimmed().isEmpty() && eleve.fiche.nom.trimmed().isEmpty()))
            continue;
        eleve.nomaffiche = nomaffiche(eleve.fiche);
        eleve.bilan = bilan::calculerbilan(eleve.fiche, bilan::poids(ponderation, eleve.fiche.activiteseleve));
        leconatteinte(eleve);
        eleve.enregistre = QFileInfo(d.filePath(n)).lastModified().date();
        entrees.append({chemin, eleve.nomaffiche, false});
        lus.insert(chemin, std::move(eleve));
    }
    // The pupils are keyed by path, so take moves each one into the sorted order exactly once.
    inscriptions::trierinscriptions(entrees, static_cast<int>(entrees.size()));
    for (const EntreeInscription &e : std::as_const(entrees))
        g.eleves.append(lus.take(e.chemin));

    // The lessons done: every result an activity left, lesson by lesson.
    std::array<Lecon, 151> parlecon{};
    // Index 0 is unused: lessons run from 1 to 150.
    std::array<bool, 151> faite{};
    for (const Eleve &e : std::as_const(g.eleves))
        for (int a = 0; a < activites; ++a) {
            for (int L = 1; L <= 150; ++L) {
                const int niveau = bilan::niveauactivite(a, bilan::coderesultat(e.fiche, a, L));
                // A negative level means the activity left no result for that lesson.
                if (niveau < 0)
                    continue;
                const int lettre = bilan::lettre(niveau).unicode() - 'A';
                ++parlecon[static_cast<size_t>(L)].lettres[static_cast<size_t>(a)][static_cast<size_t>(lettre)];
                faite[static_cast<size_t>(L)] = true;
            }
        }
    // Only lessons with at least one result are kept, in increasing number.
    for (int L = 1; L <= 150; ++L)
        if (faite[static_cast<size_t>(L)]) {
            Lecon l = parlecon[static_cast<size_t>(L)];
            l.numero = L;
            g.lecons.append(l);
        }
    return g;
}

// Unlike inscriptions::listergroupes, only looks: any file with a pupil file's name keeps a group,
// and nothing is cleaned or removed.
QList<int> groupes()
{
    QList<int> g;
    for (int n = 0; n <= 99; ++n) {
        const QDir d(dossier::versChemin(inscriptions::dossiergroupe(n)));
        if (!d.exists())
            continue;
        const QStringList noms = d.entryList(QDir::Files);
        if (std::any_of(noms.cbegin(), noms.cend(), [](const QString &f) { return nomdefiche(f); }))
            g << n;
    }
    return g;
}

QList<Lecon> parDifficulte(const QList<Lecon> &lecons)
{
    QList<Lecon> tries = lecons;
    std::stable_sort(tries.begin(), tries.end(), [](const Lecon &a, const Lecon &b) {
        const double fa = a.partfaible();
        const double fb = b.partfaible();
        // Highest weak share first; equal shares keep lesson order.
        return fa != fb ? fa > fb : a.numero < b.numero;
    });
    return tries;
}

QStringList texteeleves(const Groupe &g)
{
    QStringList lignes;
    for (const Eleve &e : g.eleves) {
        QString l = e.nomaffiche + QStringLiteral(" : ");
        if (e.leconatteinte == 0)
            l += QStringLiteral("aucune leçon commencée");
        else if (e.programmetermine)
            l += QStringLiteral("programme terminé à la leçon %1").arg(e.leconatteinte);
        else
            l += QStringLiteral("leçon %1").arg(e.leconatteinte);
        // pluriel serves both words: 1 gives "1 leçon terminée", 3 gives "3 leçons terminées".
        l += QStringLiteral(", %1 leçon%2 terminée%2").arg(e.bilan.nombre).arg(pluriel(e.bilan.nombre));
        if (e.bilan.niveaumoyen >= 0)
            l += QStringLiteral(", niveau moyen %1 (%2 %)").arg(e.bilan.moyenne).arg(e.bilan.niveaumoyen);
        else
            l += QStringLiteral(", pas encore de niveau moyen");
        lignes << l + QLatin1Char('.');
    }
    for (const Abime &a : g.abimes)
        lignes << QStringLiteral("Fichier abîmé : ") + a.fichier
                      + (a.nomaffiche.isEmpty() ? QString() : QStringLiteral(" (") + a.nomaffiche + QLatin1Char(')'))
                      + QLatin1Char('.');
    return lignes;
}

QStringList textelecons(const Groupe &g)
{
    QStringList lignes;
    for (const Lecon &l : g.lecons) {
        QStringList parties;
        for (int a = 0; a < activites; ++a) {
            const int n = l.nombre(a);
            if (n == 0)
                continue;
            QStringList parts;
            for (int t = 0; t < tranches; ++t) {
                const int k = l.partranche(a, t);
                if (k > 0)
                    parts << QStringLiteral("%1 %2 %").arg(lettrestranche(t)).arg(pourcentage(k, n));
            }
            // Each band's percentage is rounded apart, so the parts of one activity need not add
            // up to 100.
            parties << QStringLiteral("%1, %2 élève%3 : %4")
                           .arg(nomactivite(a).toLower())
                           .arg(n)
                           .arg(pluriel(n))
                           .arg(parts.join(QStringLiteral(", ")));
        }
        lignes << QStringLiteral("Leçon %1%2 : ").arg(l.numero).arg(l.difficile() ? QStringLiteral(" (difficile)") : QString())
                      + parties.join(QStringLiteral(" ; ")) + QLatin1Char('.');
    }
    return lignes;
}

} // namespace vueensemble
