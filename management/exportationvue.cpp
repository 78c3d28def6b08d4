/*
 * Turns a group's results into spreadsheet rows and writes them as a CSV file. lignescsv builds
 * the rows, and nomexportation picks a file name no file or link holds yet. exporter writes the
 * document and gathers the success flag, the path and any error in an Exportation.
 * annoncerexportation then shows that outcome to the teacher.
 */
#include "management/exportationvue.h"

#include "core/dossier.h"
#include "core/etatsession.h"
#include "core/fichierssurs.h"
#include "core/messages.h"
#include "management/tableurcsv.h"

#include <QFileInfo>
#include <QHash>

namespace vueensemble {

namespace {

// An activity's mark in percent, to a tenth: points out of 130, or the
// constructions' percentage.
QString note(int activite, int c)
{
    // The result code minus 50 gives the points. Outside activity 2 they are out of 130, so
    // dividing by 1.3 gives a percentage: code 180 gives 130 points and 100 to one decimal. For
    // activity 2, code 125 gives 75.
    const double score = c - 50;
    return tableurcsv::nombre(activite == 2 ? score : score / 1.3, 1);
}

} // namespace

QList<QStringList> lignescsv(const Groupe &g)
{
    using tableurcsv::texte;
    QList<QStringList> lignes;
    QStringList titres = {QStringLiteral("Groupe"), QStringLiteral("Nom"), QStringLiteral("Prénom"),
                          QStringLiteral("Leçon"), QStringLiteral("Niveau"), QStringLiteral("Niveau (%)")};
    for (int a = 0; a < activites; ++a)
        titres << nomactivite(a) + QStringLiteral(" : lettre") << nomactivite(a) + QStringLiteral(" : note (%)");
    titres << QStringLiteral("Fiche enregistrée le");
    for (QString &t : titres)
        t = texte(t);
    lignes << titres;

    for (const Eleve &e : g.eleves) {
        // The pupil's lesson summaries keyed by lesson number, used for the lesson letter and
        // level columns.
        QHash<int, bilan::Lecon> lettres;
        for (const bilan::Lecon &l : e.bilan.lecons)
            lettres.insert(l.numero, l);
        // Lessons 1 to 150 are each scanned. A row is written only when at least one activity has
        // a level, and a lesson with no summary leaves its letter and level cells empty.
        for (int L = 1; L <= 150; ++L) {
            QStringList champs;
            bool faite = false;
            for (int a = 0; a < activites; ++a) {
                const int c = bilan::coderesultat(e.fiche, a, L);
                const int niveau = bilan::niveauactivite(a, c);
                // A negative level means the activity was not done in that lesson; two empty cells
                // keep the later columns aligned.
                if (niveau < 0) {
                    champs << QString() << QString();
                    continue;
                }
                faite = true;
                champs << QString(bilan::lettre(niveau)) << note(a, c);
            }
            if (!faite)
                continue;
            const auto l = lettres.constFind(L);
            const bool lettre = l != lettres.constEnd();
            lignes << (QStringList{QString::number(g.numero), texte(e.fiche.nom.trimmed()),
                                   texte(e.fiche.prenom.trimmed()), QString::number(L),
                                   lettre ? QString(l->lettre) : QString(),
                                   lettre ? QString::number(l->niveau) : QString()}
                       + champs + QStringList{e.enregistre.toString(Qt::ISODate)});
        }
    }
    return lignes;
}

QString nomexportation(const QString &dossier, const QString &code, const QDate &jour)
{
    const QString base = QStringLiteral("Groupe ") + code + QLatin1Char(' ') + jour.toString(Qt::ISODate);
    QString nom = base + QStringLiteral(".csv");
    // A name counts as taken when the file exists or is a link, even a broken one that exists()
    // does not see. The suffixes then start at 2: "... (2).csv", then "... (3).csv".
    for (int k = 2; QFileInfo::exists(dossier::versChemin(dossier + nom)) || QFileInfo(dossier::versChemin(dossier + nom)).isSymLink(); ++k)
        nom = base + QStringLiteral(" (%1).csv").arg(k);
    return dossier + nom;
}

Exportation exporter(const Groupe &g, const QString &dossier, const QDate &jour)
{
    Exportation r;
    r.chemin = nomexportation(dossier, g.code, jour);
    // The write is told to refuse links at the target path.
    r.reussie = fichiers::ecrireAtomique(r.chemin, tableurcsv::document(lignescsv(g)), &r.erreur,
                                         fichiers::Liens::refuser);
    return r;
}

void annoncerexportation(const Exportation &e)
{
    const QString &saut = session().sautligne;
    if (e.reussie)
        message(QStringLiteral("Les résultats du groupe ont été enregistrés dans le fichier :") + saut + e.chemin,
                Icone::Information);
    else
        message(QStringLiteral("Les résultats n'ont pas pu être enregistrés dans le fichier :") + saut + e.chemin
                + saut + e.erreur);
}

} // namespace vueensemble
