/*
 * Keeps the lesson catalogue lecon.lst in step with the lesson files and with the investigation
 * records of tazmir, and supplies the lesson editor's help lines, messages and note lookup.
 * recompterlecons rebuilds each lesson's two counts from what is on disk. supprimerlecon clears a
 * lesson's problems or investigations: it zeroes the count first and restores it if the removal
 * fails. reserverlecons takes the lock on the catalogue that keeps another computer from editing
 * the lessons at the same time.
 */
#include "editor/editionlecon.h"

#include "core/dossier.h"
#include "core/ecritureenplace.h"
#include "core/etatsession.h"
#include "core/fichierssurs.h"
#include "core/messages.h"
#include "core/texte.h"
#include "editor/verificationenonce.h"
#include "investigations/enquetes.h"
#include "problems/lecons.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace editionlecon {
namespace {

constexpr int nombrelecons = 150;
// Each lesson owns 20 bytes of the catalogue. Its two count bytes sit right after its 15-byte
// level, at offsets 15 and 16 of the entry.
constexpr int tailleentree = 20;
constexpr int tailleniveau = 15;
constexpr int taillecatalogue = nombrelecons * tailleentree;
constexpr int taillecode = 15;
// Each lesson owns 30 bytes of tazmir: its two 15-byte investigation codes, side by side.
constexpr int tailleenregistrement = 2 * taillecode;
// Lesson n's records start at 30 × (n + 7): byte 240 for lesson 1, and byte 4710 for lesson 150,
// whose second code ends at 4740, inside the 4850 bytes read.
constexpr int premierenregistrement = -7;
// The part of "tazmir" that holds the review records and the 150 lessons.
constexpr qint64 tailletazmir = 4850;
// A lesson file is a few KiB; a larger file is not one and counts 0.
constexpr qint64 taillemaxlecon = 1024 * 1024;

QString crlf()
{
    return session().sautligne;
}

QString chemintazmir()
{
    return dossier::fichierFixe(session().dossierdonnees, QStringLiteral("tazmir"));
}

QString chemincatalogue()
{
    return dossier::fichierFixe(session().dossierdonnees, QStringLiteral("lecon.lst"));
}

// Difficulty of each problem of a lesson, for the help line of its base text.
struct Difficulte {
    const char *mots;
    const char *part;
};
constexpr Difficulte difficultes[10] = {
    {"très facile", "plus de 95"},
    {"très facile", "plus de 95"},
    {"assez facile", "plus de 85"},
    {"assez facile", "plus de 80"},
    {"facile", "plus de 75"},
    {"moyennement difficile", "plus de 65"},
    {"moyennement difficile", "plus de 60"},
    {"moyennement difficile", "plus de 50"},
    {"moyennement difficile", "moins de 40"},
    {"moyennement très difficile", "moins de 20"},
};

} // namespace

int compterproblemes(const QByteArray &octets)
{
    const QList<QByteArray> lignes = texte::lignes(octets);
    // A lesson holds 10 problems of 7 lines each, so a file with fewer than 70 lines counts none.
    if (lignes.size() < 70)
        return 0;
    for (int i = 0; i < 70; ++i)
        if (lignes[i].isEmpty())
            return i / 7; // problem i / 7 + 1 has an empty line
    return 10;
}

int compterenquetes(const QByteArray &premiere, const QByteArray &seconde)
{
    // A second investigation counts 2, even when the first is absent.
    if (enquetepresente(seconde))
        return 2;
    return enquetepresente(premiere) ? 1 : 0;
}

bool recompterlecons()
{
    etatsession &s = session();
    QByteArray tazmir;
    {
        QFile f(chemintazmir());
        // A missing or unreadable tazmir leaves the bytes empty, and every slice taken from them
        // below is then empty too.
        if (f.open(QIODevice::ReadOnly))
            tazmir = f.read(tailletazmir);
    }
    // Only the two count bytes of each entry change below. The rest of cataloguelecons is written
    // back as it is.
    lirecatalogue();
    for (int n = 1; n <= nombrelecons; ++n) {
        QByteArray octets;
        int problemes = 0;
        // Any outcome other than Lu leaves the count of problems at 0.
        if (fichiers::lireBorne(fichierlecon(n), taillemaxlecon, octets) == fichiers::Lecture::Lu)
            problemes = compterproblemes(octets);
        const qsizetype debut = qsizetype(tailleenregistrement) * (n - premierenregistrement);
        const QByteArray premiere = tazmir.mid(debut, taillecode);
        const QByteArray seconde = tazmir.mid(debut + taillecode, taillecode);
        const int enquetes = compterenquetes(premiere, seconde);
        const qsizetype entree = qsizetype(n - 1) * tailleentree + tailleniveau;
        // Counts are stored as printable characters: 3 problems become byte 35.
        s.cataloguelecons[entree] = static_cast<char>(32 + problemes);
        s.cataloguelecons[entree + 1] = static_cast<char>(32 + enquetes);
    }
    // Only the 3000 bytes of the 150 entries are written, in place from offset 0.
    return ecrireenplace(chemincatalogue(), 0, s.cataloguelecons.left(taillecatalogue));
}

std::unique_ptr<Verrou> reserverlecons()
{
    auto v = std::make_unique<Verrou>(chemincatalogue());
    // Any outcome other than Occupe hands the lock to the caller.
    if (v->prendre() != Verrou::Prise::Occupe)
        return v;
    message(QStringLiteral("Les leçons sont en cours de modification sur un autre ordinateur."), Icone::Information);
    return nullptr;
}

bool leconsupprimable(int lecon)
{
    if (lecon < 1 || lecon > nombrelecons)
        return false;
    // A lesson listed in tablerevision is never deletable.
    return std::find(tablerevision.begin(), tablerevision.end(), lecon) == tablerevision.end();
}

QString phrasecompte(int mode, int nombre)
{
    return texte::nombreMessage(nombre)
           + (mode == modeenquetes ? QStringLiteral(" des 2 enquêtes de l'agent Tazmir ont été créées.")
                                   : QStringLiteral(" des 10 problèmes que doit contenir la leçon sont rédigés."));
}

int comptemode(int mode, int lecon)
{
    return mode == modeenquetes ? nbenquetes(lecon) : nbenonces(lecon);
}

QString titreediteur(int mode)
{
    return QStringLiteral("Créer ou modifier ")
           + (mode == modeenquetes ? QStringLiteral("des enquêtes pour l'agent Tazmir")
                                   : QStringLiteral("des problèmes écrits"));
}

QString questionsuppression(int mode)
{
    return mode == modeenquetes ? QStringLiteral("Désirez-vous effacer les deux enquêtes de cette leçon?")
                                : QStringLiteral("Désirez-vous effacer tous les problèmes de cette leçon?");
}

bool supprimerlecon(int mode, const QString &niveau)
{
    etatsession &s = session();
    const int lecon = s.leconcourante;
    if (lecon < 1 || lecon > nombrelecons)
        return false;
    // The count goes to 0 before the content goes: lecon.lst never counts what the
    // disk no longer holds, even when the program is stopped in between (the
    // editor's recount at its next opening then finds the content still there).
    const int avant = comptemode(mode, lecon);
    ecrireentree(mode, niveau, 0);
    if (s.coderetour != 0)
        return false; // told by ecrireentree; the content is left as it is
    QString chemin;
    bool fait = false;
    if (mode == modeenquetes) {
        chemin = chemintazmir();
        // Investigations are cleared by writing two empty codes instead of removing a file, since
        // tazmir holds the records of every lesson.
        fait = ecrireenquetes(lecon, enquetevide(), enquetevide());
    } else {
        chemin = fichierlecon(lecon);
        // A file that is already absent counts as removed.
        fait = !QFile::exists(chemin) || QFile::remove(chemin);
    }
    if (!fait) {
        // The lesson is still there: its count must say so again.
        message(QStringLiteral("Impossible de modifier le fichier") + crlf() + QStringLiteral("« ")
                    + QDir::toNativeSeparators(chemin) + QStringLiteral(" »."),
                Icone::Exclamation);
        ecrireentree(mode, niveau, avant);
        return false;
    }
    return true;
}

QString aidechamp(int boite, int item, const QString &estimation)
{
    const QString n = crlf();
    const QString deuxlignes = QStringLiteral("Rédiger le texte du problème. Pour passer à l'autre carreau, "
                                              "appuyer la touche « Entrée ».")
                               + n + QStringLiteral("Placer un ou deux groupes de mots-clés entre parenthèses.");
    switch (boite) {
    case verificationenonce::boitetextebase: {
        // The item is clamped to 1–10 to index the table. Item 3 reads "assez facile" and "plus de
        // 85".
        const Difficulte &d = difficultes[std::clamp(item, 1, 10) - 1];
        return deuxlignes + n + QStringLiteral("Ce problème est ") + QString::fromUtf8(d.mots)
               + QStringLiteral(".  Il sera réussi sans aide par ") + QString::fromUtf8(d.part)
               + QStringLiteral(" % du groupe.");
    }
    case verificationenonce::boitetexteaide:
        return deuxlignes;
    case verificationenonce::boitereponsebase:
    case verificationenonce::boitereponseaide:
        return n + QStringLiteral("Écrire une réponse complète. (Exemple: 14 ENFANTS)");
    case verificationenonce::boiteestimation:
        return QStringLiteral("Pour demander si la réponse est supérieure à un nombre, taper > suivi du nombre.   "
                              "EXEMPLE : « >25 »")
               + n + QStringLiteral("Pour demander d'estimer la réponse, écrire 4 nombres séparés par  / .") + n
               + QStringLiteral("EXEMPLE : « 20/40/60/80 » demandera lequel de ces nombres est le plus près de la "
                                "réponse.");
    case verificationenonce::boitereponseestimation: {
        // Leading blanks are dropped before the '>' test, so " >25" gets the yes/no help about 25.
        const QString question = texte::sansBlancsDebut(estimation);
        if (question.startsWith(QLatin1Char('>'))) {
            const QString nombre = question.mid(1);
            return QStringLiteral("Écrire « o » (oui) si la réponse est") + QStringLiteral(" plus grand que ") + nombre
                   + QStringLiteral(".") + n + QStringLiteral("Écrire « n » (non) si la réponse n'est pas")
                   + QStringLiteral(" plus grand que ") + nombre + QStringLiteral(".");
        }
        // Any other estimation is taken as the four-number form, answered by a letter from a to d.
        return QStringLiteral("Écrire la lettre correspondant au nombre à choisir parmi ceux ci-desssus.") + n
               + QStringLiteral("« a » pour le premier nombre,         « b » pour le second,") + n
               + QStringLiteral("« c » pour le troisième          et          « d » pour le quatrième.");
    }
    case verificationenonce::boiteinformation:
        return QStringLiteral("On peut soit taper le texte de l'information") + n
               + QStringLiteral("ou écrire le numéro d'un des indices affichés à gauche (0 à 18).") + n
               + QStringLiteral("Le message doit convenir au problème de base et au problème d'aide.");
    default:
        return {};
    }
}

NoteAnnoncee noteaafficher(const QString &information)
{
    const int note = verificationenonce::noteannoncee(information);
    // A negative number means no note is named. The empty NoteAnnoncee returned here has an empty
    // title, which the problem editor takes as a signal to hide the note frame.
    if (note < 0)
        return {};
    return {QStringLiteral("L'indice numéro ") + QString::number(note) + QStringLiteral(" est :"),
            notesinfo()[static_cast<size_t>(note)].textenote};
}

} // namespace editionlecon
