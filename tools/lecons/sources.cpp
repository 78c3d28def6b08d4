/*
 * Loads the four text sources compiled into the library (first names, objects, stories and the
 * lesson plan) and parses each into the members of Sources. lireSources reads all four resources
 * before parsing any of them, then runs the parsers in a fixed order and stops at the first
 * failure. Each parser clears its output, then sets erreur to "file:line: message" for the first
 * bad line it finds. All parsers go through lignesUtiles, so comments and blank lines are skipped
 * while messages keep the file's real line numbers. Stories and the plan check each kind name
 * against trouverSorte.
 */
#include "sources.h"

#include "sortes.h"

#include <QFile>
#include <QRegularExpression>

#include <set>

// The sources are compiled in as a resource of this library.
static void initialiserRessources()
{
    // Kept outside the namespace, as the macro requires. It registers the compiled resources so
    // that paths under ":/lecons/" can be opened.
    Q_INIT_RESOURCE(sources_lecons);
}

namespace fairelecons {
namespace {

// The meaningful lines of a source: comments (from "#") and blank lines left out,
// each with its line number.
std::vector<std::pair<int, QString>> lignesUtiles(const QString &texte)
{
    // Each pair holds the line's number, counted from 1, and its trimmed text.
    std::vector<std::pair<int, QString>> r;
    const QStringList lignes = texte.split(QLatin1Char('\n'));
    for (int i = 0; i < lignes.size(); ++i) {
        QString l = lignes[i];
        // Files saved with CRLF line ends parse the same as LF ones.
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
        // Only a line whose first non-blank character is '#' counts as a comment, so a '#' later
        // on the line stays part of the text.
        if (l.trimmed().startsWith(QLatin1Char('#')) || l.trimmed().isEmpty())
            continue;
        r.emplace_back(i + 1, l.trimmed());
    }
    return r;
}

QString faute(const QString &fichier, int ligne, const QString &quoi)
{
    // For example "plan.txt:12: sorte inconnue x".
    return fichier + QLatin1Char(':') + QString::number(ligne) + QStringLiteral(": ") + quoi;
}

bool lireRessource(const QString &nom, QString &texte, QString &erreur)
{
    QFile f(QStringLiteral(":/lecons/") + nom);
    if (!f.open(QIODevice::ReadOnly)) {
        erreur = nom + QStringLiteral(": introuvable");
        return false;
    }
    // The resource bytes are decoded as UTF-8, which the accented names and words need.
    texte = QString::fromUtf8(f.readAll());
    return true;
}

} // namespace

bool lirePrenoms(const QString &texte, std::vector<Prenom> &prenoms, QString &erreur)
{
    prenoms.clear();
    for (const auto &[numero, l] : lignesUtiles(texte)) {
        // Runs of spaces count as one separator. The line needs exactly two words: the name, then
        // "f" or "g". The flag stored is true only for "f".
        const QStringList mots = l.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (mots.size() != 2 || (mots[1] != QLatin1String("f") && mots[1] != QLatin1String("g"))) {
            erreur = faute(QStringLiteral("prenoms.txt"), numero, QStringLiteral("« prénom f » ou « prénom g » attendu"));
            return false;
        }
        prenoms.push_back({mots[0], mots[1] == QLatin1String("f")});
    }
    return true;
}

bool lireObjets(const QString &texte, std::map<QString, std::vector<Objet>> &objets, QString &erreur)
{
    objets.clear();
    QString categorie;
    for (const auto &[numero, l] : lignesUtiles(texte)) {
        // A "[catégorie]" line sets the category for every object line after it, until the next
        // header.
        if (l.startsWith(QLatin1Char('[')) && l.endsWith(QLatin1Char(']'))) {
            categorie = l.mid(1, l.size() - 2).trimmed();
            continue;
        }
        QStringList champs = l.split(QLatin1Char('|'));
        for (QString &c : champs)
            c = c.trimmed();
        static const QRegularExpression fourchette(QStringLiteral("^(\\d+)-(\\d+) \\$$"));
        // The price range is only read when a fifth field is present. "5-20 $" gives {5, 20}, and
        // "20-5 $" is rejected because the low end is above the high end.
        const QRegularExpressionMatch prix = champs.size() == 5 ? fourchette.match(champs[4]) : QRegularExpressionMatch();
        // An object line that comes before any category header is rejected. The line needs 3 to 5
        // fields, a non-empty singular, and "f" or "m" as its gender.
        if (categorie.isEmpty() || champs.size() < 3 || champs.size() > 5 || champs[0].isEmpty()
            || (champs[2] != QLatin1String("f") && champs[2] != QLatin1String("m"))
            || (champs.size() == 5 && (!prix.hasMatch() || prix.captured(1).toLongLong() > prix.captured(2).toLongLong()))) {
            erreur = faute(QStringLiteral("objets.txt"), numero,
                           QStringLiteral("« singulier | pluriel | f ou m | UNITÉ | 5-20 $ » attendu dans une [catégorie]"));
            return false;
        }
        Objet o;
        o.singulier = champs[0];
        // An empty plural falls back to the singular plus "s", for example "vélo" gives "vélos".
        // An empty or absent unit is the plural in capitals, here "VÉLOS".
        o.pluriel = champs[1].isEmpty() ? champs[0] + QLatin1Char('s') : champs[1];
        o.feminin = champs[2] == QLatin1String("f");
        o.unite = champs.size() >= 4 && !champs[3].isEmpty() ? champs[3] : o.pluriel.toUpper();
        if (prix.hasMatch())
            o.prix = {prix.captured(1).toLongLong(), prix.captured(2).toLongLong()};
        objets[categorie].push_back(o);
    }
    return true;
}

bool lireModeles(const QString &texte, std::vector<Modele> &modeles, QString &erreur)
{
    modeles.clear();
    // The kind in a header is made of word characters and must be known to trouverSorte. The story
    // name is one word with no spaces.
    static const QRegularExpression entete(QStringLiteral("^\\[(\\w+)\\]\\s+(\\S+)$"));
    static const QRegularExpression lecons(QStringLiteral("^(\\d+)-(\\d+)$"));
    for (const auto &[numero, l] : lignesUtiles(texte)) {
        const auto m = entete.match(l);
        if (m.hasMatch()) {
            Modele nouveau;
            nouveau.sorte = m.captured(1);
            nouveau.nom = m.captured(2);
            nouveau.ligne = numero;
            if (!trouverSorte(nouveau.sorte)) {
                erreur = faute(QStringLiteral("histoires.txt"), numero, QStringLiteral("sorte inconnue ") + nouveau.sorte);
                return false;
            }
            modeles.push_back(nouveau);
            continue;
        }
        // Any other line is a "clé: valeur" pair that belongs to the last header read. The split
        // is at the first colon, so a value may contain more colons.
        const qsizetype deuxPoints = l.indexOf(QLatin1Char(':'));
        if (modeles.empty() || deuxPoints < 0) {
            erreur = faute(QStringLiteral("histoires.txt"), numero, QStringLiteral("« [sorte] nom » ou « clé: valeur » attendu"));
            return false;
        }
        Modele &md = modeles.back();
        const QString cle = l.left(deuxPoints).trimmed();
        const QString valeur = l.mid(deuxPoints + 1).trimmed();
        // When a key is repeated within one story, the last line wins.
        if (cle == QLatin1String("base")) {
            md.base = valeur;
        } else if (cle == QLatin1String("aide")) {
            md.aide = valeur;
        } else if (cle == QLatin1String("info")) {
            md.info = valeur;
        } else if (cle == QLatin1String("unite")) {
            md.unite = valeur;
        } else if (cle == QLatin1String("objets")) {
            for (const QString &paire : valeur.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const QStringList deux = paire.split(QLatin1Char('='));
                if (deux.size() != 2) {
                    erreur = faute(QStringLiteral("histoires.txt"), numero, QStringLiteral("« o=catégorie » attendu"));
                    return false;
                }
                md.objets[deux[0]] = deux[1];
            }
        } else if (cle == QLatin1String("bornes")) {
            for (const QString &paire : valeur.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                // With "k=12", capture 2 is empty and converts to 0, so the bounds are {0, 12}.
                // With "k=5-12" they are {5, 12}.
                static const QRegularExpression borne(QStringLiteral("^(\\w+)=(?:(\\d+)-)?(\\d+)$"));
                const auto bm = borne.match(paire);
                if (!bm.hasMatch()) {
                    erreur = faute(QStringLiteral("histoires.txt"), numero, QStringLiteral("« k=12 » ou « k=5-12 » attendu"));
                    return false;
                }
                md.bornes[bm.captured(1)] = {bm.captured(2).toLongLong(), bm.captured(3).toLongLong()};
            }
        } else if (cle == QLatin1String("prix")) {
            for (const QString &paire : valeur.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const QStringList deux = paire.split(QLatin1Char('='));
                // A price names an object slot, and that slot must already be on an "objets:" line
                // read earlier for this story. So "objets:" has to come before "prix:".
                if (deux.size() != 2 || !md.objets.count(deux[1])) {
                    erreur = faute(QStringLiteral("histoires.txt"), numero,
                                   QStringLiteral("« u=o » attendu, o étant une chose de la ligne objets:"));
                    return false;
                }
                md.prix[deux[0]] = deux[1];
            }
        } else if (cle == QLatin1String("lecons")) {
            // "1-60" sets premiere to 1 and derniere to 60.
            const auto lm = lecons.match(valeur);
            if (!lm.hasMatch()) {
                erreur = faute(QStringLiteral("histoires.txt"), numero, QStringLiteral("« lecons: 1-60 » attendu"));
                return false;
            }
            md.premiere = lm.captured(1).toInt();
            md.derniere = lm.captured(2).toInt();
        } else {
            erreur = faute(QStringLiteral("histoires.txt"), numero, QStringLiteral("clé inconnue ") + cle);
            return false;
        }
    }
    // These checks run after the whole file is read. Their errors point at the story's header
    // line.
    std::set<QString> noms;
    for (const Modele &md : modeles) {
        if (!noms.insert(md.nom).second) {
            erreur = faute(QStringLiteral("histoires.txt"), md.ligne, QStringLiteral("deux histoires s'appellent ") + md.nom);
            return false;
        }
        if (md.base.isEmpty() || md.aide.isEmpty() || md.info.isEmpty() || md.unite.isEmpty()) {
            erreur = faute(QStringLiteral("histoires.txt"), md.ligne,
                           QStringLiteral("il faut base, aide, unite et info pour ") + md.nom);
            return false;
        }
    }
    return true;
}

bool lirePlan(const QString &texte, std::vector<PlanLecon> &plan, QString &erreur)
{
    plan.clear();
    for (const auto &[numero, l] : lignesUtiles(texte)) {
        const QStringList champs = l.split(QLatin1Char('|'));
        PlanLecon p;
        // The line needs exactly four '|' fields. A failed toInt or toLongLong clears ok, and the
        // steps after it are skipped.
        bool ok = champs.size() == 4;
        if (ok) {
            p.numero = champs[0].trimmed().toInt(&ok);
            p.niveau = champs[1].trimmed();
        }
        if (ok)
            p.grandeur = champs[2].trimmed().toLongLong(&ok);
        if (ok)
            p.sortes = champs[3].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The lesson number must equal its position in the file, so lessons run 1, 2, 3 with no
        // gap or repeat. Each lesson lists 1 to 10 kinds.
        if (!ok || p.numero != static_cast<int>(plan.size()) + 1 || p.niveau.size() > 15 || p.sortes.isEmpty()
            || p.sortes.size() > 10) {
            erreur = faute(QStringLiteral("plan.txt"), numero,
                           QStringLiteral("« leçon | niveau (15 caractères au plus) | grandeur | sortes » attendu, "
                                          "leçons dans l'ordre"));
            return false;
        }
        for (const QString &s : std::as_const(p.sortes)) {
            if (!trouverSorte(s)) {
                erreur = faute(QStringLiteral("plan.txt"), numero, QStringLiteral("sorte inconnue ") + s);
                return false;
            }
        }
        plan.push_back(p);
    }
    // Together with the numbering check, this means the plan holds exactly lessons 1 through 150.
    if (plan.size() != 150) {
        erreur = QStringLiteral("plan.txt: il faut 150 leçons");
        return false;
    }
    return true;
}

bool lireSources(Sources &s, QString &erreur)
{
    initialiserRessources();
    QString prenoms, objets, histoires, plan;
    // Because && stops at the first false, any parser after a failure does not run. The members of
    // s that it would fill keep what they held before.
    return lireRessource(QStringLiteral("prenoms.txt"), prenoms, erreur)
           && lireRessource(QStringLiteral("objets.txt"), objets, erreur)
           && lireRessource(QStringLiteral("histoires.txt"), histoires, erreur)
           && lireRessource(QStringLiteral("plan.txt"), plan, erreur)
           && lirePrenoms(prenoms, s.prenoms, erreur) && lireObjets(objets, s.objets, erreur)
           && lireModeles(histoires, s.modeles, erreur) && lirePlan(plan, s.plan, erreur);
}

} // namespace fairelecons
