/*
 * Checks a generated problem record against the rules of a lesson file and reports each breach as
 * a French message. controlerEnonce checks the fields: screen layout, answers, estimation, hint,
 * French, plausibility and units. controlerCalculs replays the calculator lines, checks that their
 * numbers come from the text, and checks that their rounded result is the answer. controlerAide
 * checks that the help problem is no harder, and controlerBornes checks drawn numbers against
 * their bounds. Numbers meet as whole thousandths (enMilliemes), so 12,5 in a text and 12.5 from
 * an evaluation both become 12500.
 */
#include "controles.h"

#include "nombres.h"

#include "core/texte.h"
#include "editor/verificationenonce.h"
#include "problems/evaluateur.h"
#include "problems/miseenpage.h"
#include "problems/reponses.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>

namespace fairelecons {
namespace {

// Advance widths of Arial (metric twin of Helvetica) in thousandths of an em, for
// the characters 32 to 126: regular, then bold.
constexpr std::array<short, 95> arialNormal = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};
constexpr std::array<short, 95> arialGras = {
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611,
    975, 722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778,
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333, 278, 333, 584, 556,
    333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611,
    611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584};

// A screen may measure a little wider than the published widths (glyphs rounded
// to whole pixels): the checks keep this much room.
constexpr double marge = 1.05;

// Sums the table widths of the characters, then scales by the point size, by 20 and by the margin.
// Widths summing to 5000 thousandths of an em at 10 points give 5 × 10 × 20 × 1.05 = 1050.
double largeur(const QString &texte, const std::array<short, 95> &table, double taillePoints)
{
    double milliemes = 0;
    for (const QChar c : texte) {
        if (c.unicode() == 0x0153 || c.unicode() == 0x0152) {
            milliemes += 1000; // œ and Œ, wider than any letter of the table
            continue;
        }
        // An accented letter takes the width of its base letter, the first character of its
        // Unicode decomposition. A no-break space measures as a space.
        QChar base = c;
        if (c.unicode() == 0x00A0)
            base = QLatin1Char(' ');
        else if (c.unicode() > 126 && !c.decomposition().isEmpty())
            base = c.decomposition().at(0); // é as e
        // Anything still outside the printable range of the table, such as a letter with no
        // decomposition, counts 600 thousandths.
        const char16_t u = base.unicode();
        milliemes += (u >= 32 && u <= 126) ? table[static_cast<size_t>(u - 32)] : 600;
    }
    return milliemes / 1000.0 * taillePoints * 20.0 * marge;
}

// Rounds to the nearest whole thousandth so that floating error cannot break an equality: 0.1 +
// 0.2 gives 300, like 0.3 does.
qint64 enMilliemes(double v)
{
    return static_cast<qint64>(std::llround(v * 1000.0));
}

// True when the value has a fraction at thousandth precision: 2.5 gives 2500, which leaves 500
// when divided by 1000.
bool aDesDecimales(double v)
{
    return enMilliemes(v) % 1000 != 0;
}

} // namespace

// Gives every number written in the text as a set of thousandths. Groups of three after a no-break
// space join into one number ("1 250,5" gives 1250500), while an ordinary space separates two
// numbers. A repeated number appears once.
std::set<qint64> nombresDuTexte(const QString &texte)
{
    static const QRegularExpression nombre(QStringLiteral("\\d+(?:\\x{00A0}\\d{3})*(?:,\\d+)?"));
    std::set<qint64> r;
    auto it = nombre.globalMatch(texte);
    while (it.hasNext()) {
        QString n = it.next().captured(0);
        n.remove(QChar(0x00A0));
        n.replace(QLatin1Char(','), QLatin1Char('.'));
        r.insert(enMilliemes(n.toDouble()));
    }
    return r;
}

namespace {

// The percentages of a text ("15 %") as the factors a pupil types (0,15).
std::set<qint64> pourcentagesDuTexte(const QString &texte)
{
    static const QRegularExpression pourcent(QStringLiteral("(\\d+) %"));
    std::set<qint64> r;
    auto it = pourcent.globalMatch(texte);
    // A percentage n is the factor n/100, that is 10 × n thousandths: "15 %" gives 150. Only the
    // digits right before " %" are read.
    while (it.hasNext())
        r.insert(10 * it.next().captured(1).toLongLong());
    return r;
}

// The numbers every pupil knows or the notes give: 2 and 4 (sides of a rectangle
// and a square), 7, 12, 24, 52, 60, 365, 10, 100, 1000, and 3,14.
const std::set<qint64> &constantes()
{
    // The values are in thousandths, like the text numbers they are tested with in
    // controlerCalculs.
    static const std::set<qint64> c = {2000, 4000, 7000, 10000, 12000, 24000, 52000, 60000,
                                       100000, 365000, 1000000, 3140};
    return c;
}

// The keyword groups of a problem text: one or two, each opened after a blank (or
// at the start), closed before a blank (a no-break one too), a punctuation mark
// or the end, never nested and never empty.
void controlerMotsCles(const QString &texte, const QString &champ, QStringList &fautes)
{
    // dedans tells whether a group is open and debut where it opened, so an empty "()" shows as a
    // ")" right after its "(".
    int groupes = 0;
    bool dedans = false;
    qsizetype debut = 0;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c == QLatin1Char('(')) {
            // An opening parenthesis must start the text or follow a space, and no group may
            // already be open. The group is still counted either way.
            if (dedans || (i > 0 && texte[i - 1] != QLatin1Char(' ')))
                fautes << champ + QStringLiteral(": parenthèse ouvrante mal placée");
            dedans = true;
            debut = i;
            ++groupes;
        } else if (c == QLatin1Char(')')) {
            // A closing parenthesis at the very end counts as followed by a space. It is misplaced
            // with no group open, right after its "(", after a space, or before anything but a
            // blank or punctuation: "(combien)de" fails.
            const QChar apres = i + 1 < texte.size() ? texte[i + 1] : QLatin1Char(' ');
            if (!dedans || i == debut + 1 || texte[i - 1] == QLatin1Char(' ')
                || !QStringLiteral(" \u00A0.,?!;:").contains(apres))
                fautes << champ + QStringLiteral(": parenthèse fermante mal placée");
            dedans = false;
        }
    }
    // A group left open at the end also fails the count. "(combien) de pommes (en tout)" has two
    // groups and passes.
    if (dedans || groupes < 1 || groupes > 2)
        fautes << champ + QStringLiteral(": il faut un ou deux groupes de mots-clés");
}

// The text laid out on the seven lines of the problem screen shows every word.
void controlerMiseEnPage(const QString &texte, const QString &champ, QStringList &fautes)
{
    const Disposition d = affichertexte(texte, false, false, largeurEcran);
    QString montre;
    for (int k = 0; k <= d.L; ++k)
        montre += d.lignes[static_cast<size_t>(k)] + QLatin1Char(' ');
    QString attendu = textePrepare(texte);
    attendu.remove(QLatin1Char('('));
    attendu.remove(QLatin1Char(')'));
    if (montre.simplified() != attendu.simplified() || d.L > 6)
        fautes << champ + QStringLiteral(": le texte ne tient pas sur les sept lignes de l'écran");
}

// An answer field: a number of at most three decimals (whole below lesson 61)
// followed by a unit in capitals that the answer check accepts, typed in full or
// by its first two letters.
void controlerReponse(const QString &reponse, int lecon, const QString &champ, QStringList &fautes)
{
    const ReponseAttendue a = lireReponseAttendue(reponse);
    if (reponse.size() > 17)
        fautes << champ + QStringLiteral(": plus de 17 caractères");
    if (a.valeur <= 0)
        fautes << champ + QStringLiteral(": pas de nombre positif");
    // enMilliemes rounds, so a value with a fourth decimal differs from its rounded form: 1,2345
    // gives 1234.5 against 1235.
    if (std::abs(a.valeur * 1000 - static_cast<double>(enMilliemes(a.valeur))) > 1e-6)
        fautes << champ + QStringLiteral(": plus de trois décimales");
    // Lessons 1 to 60 expect whole answers.
    if (lecon <= 60 && aDesDecimales(a.valeur))
        fautes << champ + QStringLiteral(": nombre décimal avant la leçon 61");
    // The unit must be non-empty and must equal what capitalesreponse makes of it, that is,
    // already in answer capitals.
    if (a.unite.isEmpty() || verificationenonce::capitalesreponse(a.unite) != a.unite)
        fautes << champ + QStringLiteral(": l'unité doit être écrite en capitales");
    if (a.unite.contains(QLatin1Char('-')) || a.unite.contains(QLatin1Char('+')))
        fautes << champ + QStringLiteral(": un signe d'opération dans l'unité");
    // The units are written in the plural: an answer below 2 would need the
    // singular ("1 LITRE"), so only sums of money may be that small.
    if (a.valeur < 2 && a.unite != QLatin1String("$"))
        fautes << champ + QStringLiteral(": une réponse plus petite que 2 avec une unité au pluriel");
    // A unit a pupil can type is made only of capital letters (including the listed accented
    // ones), or is a lone $ or a lone %.
    static const QRegularExpression lettres(QStringLiteral("^([A-ZÀÂÉÈÊÎÔÙÛÇ]+|\\$|%)$"));
    if (!lettres.match(a.unite).hasMatch())
        fautes << champ + QStringLiteral(": une unité faite d'autre chose que de lettres qu'un élève peut taper");
    // The number is what comes before the unit. The answer as written and its short form, number
    // plus the unit's first two letters, must both be judged right: "12 LITRES" and "12 LI".
    const QString nombre = reponse.left(reponse.size() - a.unite.size()).trimmed();
    const QStringList saisies = {reponse, nombre + QLatin1Char(' ') + a.unite.left(2)};
    for (const QString &saisie : saisies)
        if (jugerReponse(saisie, a).verdict != Verdict::juste)
            fautes << champ + QStringLiteral(": « ") + saisie + QStringLiteral(" » n'est pas accepté");
}

void controlerEstimation(const enonce &e, QStringList &fautes)
{
    // The base answer in thousandths is the reference for every estimation check below.
    const qint64 r = enMilliemes(lireReponseAttendue(e.reponsebase).valeur);
    if (e.estimation.startsWith(QLatin1Char('>'))) {
        // In the threshold form "> n", the expected reply is "o" when the answer is above n and
        // "n" otherwise. n must stand at least a quarter of the answer away: for an answer of 200,
        // 150 passes, but 160 fails because 4 × 40 is less than 200.
        const qint64 seuil = enMilliemes(verificationenonce::valeurdebut(e.estimation.mid(1)));
        if (seuil == r)
            fautes << QStringLiteral("estimation: la réponse égale le nombre de la question");
        const QString attendue = r > seuil ? QStringLiteral("o") : QStringLiteral("n");
        if (e.reponseestimation != attendue)
            fautes << QStringLiteral("estimation: la réponse attendue est ") + attendue;
        // An estimate, not a calculation: the threshold stands a quarter of the
        // answer away from it, and is not a number the text gives.
        if (4 * std::abs(seuil - r) < r)
            fautes << QStringLiteral("estimation: le nombre de la question est trop près de la réponse");
        if (nombresDuTexte(e.textebase).count(seuil))
            fautes << QStringLiteral("estimation: le nombre de la question est un nombre du texte");
        return;
    }
    // Any other estimation lists four choices, and the expected reply is the letter, a to d, of
    // the choice nearest the answer.
    const QStringList choix = choixEstimation(e.estimation);
    if (choix.size() != 4) {
        fautes << QStringLiteral("estimation: quatre nombres attendus");
        return;
    }
    std::array<qint64, 4> ecarts{};
    for (size_t i = 0; i < 4; ++i)
        ecarts[i] = std::abs(enMilliemes(verificationenonce::valeurdebut(choix[static_cast<qsizetype>(i)])) - r);
    size_t meilleur = 0;
    for (size_t i = 1; i < 4; ++i)
        if (ecarts[i] < ecarts[meilleur])
            meilleur = i;
    // Each choice exactly as near as the best one adds its own message, since the expected letter
    // would then be ambiguous.
    for (size_t i = 0; i < 4; ++i)
        if (i != meilleur && ecarts[i] == ecarts[meilleur])
            fautes << QStringLiteral("estimation: deux nombres sont aussi près de la réponse");
    const QString lettre(QChar(static_cast<char16_t>(u'a' + meilleur)));
    if (e.reponseestimation != lettre)
        fautes << QStringLiteral("estimation: la lettre attendue est ") + lettre;
    // Choices that ask for an estimate: spaced by a fifth of the answer at least,
    // none of them the answer itself or a number the text gives.
    const std::set<qint64> duTexte = nombresDuTexte(e.textebase);
    // Each choice is compared, in thousandths, with the exact answer and with the text's numbers.
    std::array<qint64, 4> valeurs{};
    for (size_t i = 0; i < 4; ++i) {
        valeurs[i] = enMilliemes(verificationenonce::valeurdebut(choix[static_cast<qsizetype>(i)]));
        if (valeurs[i] == r)
            fautes << QStringLiteral("estimation: la réponse exacte est un des choix");
        if (duTexte.count(valeurs[i]))
            fautes << QStringLiteral("estimation: un choix est un nombre du texte");
    }
    std::sort(valeurs.begin(), valeurs.end());
    for (size_t i = 1; i < 4; ++i) {
        // Each gap between neighbouring sorted choices must reach a fifth of the answer. For an
        // answer of 300, choices 200 and 250 fail (5 × 50 is below 300) while 200 and 260 pass.
        // For the midpoint test, 370 between 300 and 400 gives 5 × 40 = 200, which is not below
        // 100, so it passes.
        const qint64 ecart = valeurs[i] - valeurs[i - 1];
        if (5 * ecart < r)
            fautes << QStringLiteral("estimation: des choix plus proches que le cinquième de la réponse");
        // Between two choices, the answer stands clear of their midpoint: less
        // than a tenth of their gap from it, the pupil who estimates well can
        // only toss a coin (348 between 300 and 400).
        if (valeurs[i - 1] < r && r < valeurs[i] && 5 * std::abs(2 * r - valeurs[i - 1] - valeurs[i]) < ecart)
            fautes << QStringLiteral("estimation: la réponse est trop près du milieu de deux choix");
    }
}

void controlerInformation(const QString &information, QStringList &fautes)
{
    static const QRegularExpression note(QStringLiteral("^([1-9]|1[0-8])$"));
    // Information that starts with a digit is a note number and must be exactly 1 to 18, with
    // nothing after it. Any other information is a written hint.
    if (!information.isEmpty() && information[0].isDigit()) {
        if (!note.match(information).hasMatch())
            fautes << QStringLiteral("information: un numéro de note de 1 à 18 attendu");
        return;
    }
    // Empty information lands here and fails the 10-character minimum.
    if (information.size() < 10 || information.size() > 100)
        fautes << QStringLiteral("information: un indice de 10 à 100 caractères attendu");
    // Each line of the hint, split at CRLF, must measure at most 5000 with the regular 10-point
    // measure of largeurInformation.
    for (const QString &l : information.split(QStringLiteral("\r\n")))
        if (largeurInformation(l) > 5000)
            fautes << QStringLiteral("information: une ligne trop large pour la boîte");
}

} // namespace

namespace {

// The operations and the numbers of one calculator line, in order.
struct LigneCalcul {
    std::vector<qint64> nombres; // thousandths
    QString operations;          // "+", "-", "x", the division sign
};

// Splits a calculator line at spaces. A one-character token among +, -, x and ÷ is an operation;
// anything else is read as a number with a decimal comma, in thousandths, and a token that is no
// number reads as 0.
LigneCalcul lireLigne(const QString &ligne)
{
    LigneCalcul l;
    for (const QString &morceau : ligne.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (morceau.size() == 1 && QStringLiteral("+-x\u00F7").contains(morceau[0])) {
            l.operations += morceau;
            continue;
        }
        QString n = morceau;
        n.replace(QLatin1Char(','), QLatin1Char('.'));
        l.nombres.push_back(enMilliemes(n.toDouble()));
    }
    return l;
}

// Whether adding (or taking away) b from a, column by column, carries (or
// borrows) in some column.
bool regroupe(qint64 a, qint64 b, bool ajoute)
{
    // Taking away a larger number counts at once. Otherwise digits are compared from the units
    // upward: 47 + 38 carries (7 + 8 is 15), 52 - 17 borrows (2 is below 7), and 41 + 35 does
    // neither. The values are thousandths, so the decimal columns are compared too.
    if (!ajoute && b > a)
        return true;
    while (a > 0 || b > 0) {
        const qint64 x = a % 10;
        const qint64 y = b % 10;
        if (ajoute ? x + y >= 10 : x < y)
            return true;
        a /= 10;
        b /= 10;
    }
    return false;
}

// Whether a calculation of additions and subtractions only (the lines with a
// product or a quotient are left aside) carries or borrows somewhere.
bool aDesRegroupements(const QStringList &calculs)
{
    for (const QString &ligne : calculs) {
        const LigneCalcul l = lireLigne(ligne);
        // Lines with a product or a quotient are not judged, nor are lines whose count of numbers
        // is not one more than their count of operations.
        if (l.operations.contains(QLatin1Char('x')) || l.operations.contains(QChar(0x00F7))
            || l.nombres.size() != static_cast<size_t>(l.operations.size()) + 1)
            continue;
        // Replays the line left to right on a running value: "25 + 18 - 9" checks 25 + 18, then 43
        // - 9.
        qint64 valeur = l.nombres[0];
        for (qsizetype i = 0; i < l.operations.size(); ++i) {
            const bool ajoute = l.operations[i] == QLatin1Char('+');
            const qint64 b = l.nombres[static_cast<size_t>(i) + 1];
            if (regroupe(valeur, b, ajoute))
                return true;
            valeur = ajoute ? valeur + b : valeur - b;
        }
    }
    return false;
}

// Gives the distinct operation signs of all the lines, in order of first appearance: "3 x 4" then
// "12 + 5" give "x+".
QString operationsDe(const QStringList &calculs)
{
    QString ops;
    for (const QString &l : calculs)
        for (const QChar c : lireLigne(l).operations)
            if (!ops.contains(c))
                ops += c;
    return ops;
}

// Gives the largest number of the text in thousandths, or 0 when the text has none.
qint64 plusGrandNombre(const QString &texte)
{
    const std::set<qint64> n = nombresDuTexte(texte);
    return n.empty() ? 0 : *n.rbegin();
}

// Any comma between two digits counts; a comma followed by a space is not a decimal.
bool aDesDecimalesEcrites(const QString &texte)
{
    static const QRegularExpression decimal(QStringLiteral("\\d,\\d"));
    return texte.contains(decimal);
}

// Words of French whose h is mute (the article elides before them); the others
// ("hockey", "haricot", "hauteur", "huit"...) keep "de" and "le" whole.
// The verb forms the help problems use, conjugated: a sentence without one of
// them, nor a verb turned round a pronoun ("a-t-il", "lit-elle"), is a fragment
// ("12 jeunes, 4 par tente."). A new story with a new verb adds it here.
bool verbeConjugue(const QString &mot)
{
    // Built once on first call. The forms are read as UTF-8, so the accented ones match the
    // lower-cased words of a sentence.
    static const QSet<QString> formes = []() {
        QSet<QString> f;
        for (const char *m : {
        "a", "accompagnent", "accueille", "achète", "achètent", "affiche", "ajoute", "ajoutent", "amène",
        "apporte", "apportent", "apprend", "arrive", "arrivent", "assistent", "attache", "augmente",
        "avait", "bat", "choisit", "clôturent", "colle", "collectionne", "collectionnent", "commence",
        "compte", "construit", "contient", "coud", "coupe", "courent", "court", "coûtait", "coûte",
        "coûtent", "cueille", "cuisine", "cuisinent", "demande", "descendent", "disent", "distribue",
        "divise", "doit", "doivent", "donne", "dorment", "dure", "durent", "découpe", "dépense", "emprunte",
        "empruntent", "enfile", "entaille", "entraîne", "envoie", "envolent", "espère", "est", "exerce",
        "existe", "fabrique", "fabriquent", "fait", "faut", "ferme", "finit", "font", "forme", "forment",
        "gagne", "garde", "gonfle", "habite", "imprime", "joue", "jouent", "laisse", "lance", "lisent",
        "lit", "loue", "mange", "mangent", "marche", "marque", "mesure", "mesurent", "met", "mettent",
        "monte", "montent", "neige", "obtient", "offre", "ont", "ouvre", "paie", "paient", "part",
        "partage", "partagent", "partent", "participent", "perd", "plante", "plantent", "porte", "portent",
        "pose", "possède", "pousse", "pratique", "prend", "prennent", "protège", "préfèrent", "prépare",
        "prête", "pèse", "rallonge", "ramasse", "range", "rapporte", "rapportent", "recycle", "regarde",
        "regroupent", "remplissent", "remplit", "rencontrent", "reste", "restent", "retire", "reçoit", "roule",
        "répartissent", "répartit", "se", "sera", "soit", "sont", "suit", "termine", "tombent", "tond",
        "transportent", "travaille", "utilise", "va", "vaut", "vend", "verse", "veulent", "veut",
        "viennent", "vient", "vole", "vont", "éclatent", "économise", "écrit"})
            f.insert(QString::fromUtf8(m));
        return f;
    }();
    // An inverted verb ends with a pronoun after a hyphen, with or without "-t-": "a-t-il",
    // "lit-elle", "est-ce".
    static const QRegularExpression inversion(QStringLiteral("-(t-)?(il|elle|on|ils|elles|ce)$"));
    return formes.contains(mot) || inversion.match(mot).hasMatch();
}

// controlerFrancais compares these as prefixes, so "heures" and "hôtels" match.
const QStringList &hMuets()
{
    static const QStringList mots = {
        QStringLiteral("heure"), QStringLiteral("herbe"), QStringLiteral("hiver"), QStringLiteral("histoire"),
        QStringLiteral("homme"), QStringLiteral("hôpital"), QStringLiteral("hôtel"), QStringLiteral("huile"),
        QStringLiteral("habit"), QStringLiteral("habitant"), QStringLiteral("horloge"), QStringLiteral("hélicoptère"),
        QStringLiteral("hirondelle"), QStringLiteral("hectare"), QStringLiteral("hebdomadaire"), QStringLiteral("hôte"),
        QStringLiteral("humain"), QStringLiteral("hippopotame"), QStringLiteral("harmonie"), QStringLiteral("hameçon")};
    return mots;
}

// Things counted by weight or volume, that "combien de" takes in the singular.
const QStringList &nomsMassifs()
{
    static const QStringList mots = {
        QStringLiteral("temps"), QStringLiteral("argent"), QStringLiteral("eau"), QStringLiteral("jus"),
        QStringLiteral("lait"), QStringLiteral("farine"), QStringLiteral("sable"), QStringLiteral("peinture"),
        QStringLiteral("terre"), QStringLiteral("sucre"), QStringLiteral("essence"), QStringLiteral("soupe"),
        QStringLiteral("tissu"), QStringLiteral("ruban"), QStringLiteral("fil"), QStringLiteral("corde"),
        QStringLiteral("gazon"), QStringLiteral("neige"), QStringLiteral("pluie"), QStringLiteral("sirop"),
        QStringLiteral("compost"), QStringLiteral("paillis"), QStringLiteral("riz"), QStringLiteral("monnaie"),
        QStringLiteral("place"), QStringLiteral("chemin"), QStringLiteral("distance"), QStringLiteral("papier"),
        QStringLiteral("bois"), QStringLiteral("limonade"), QStringLiteral("nourriture"), QStringLiteral("fromage")};
    return mots;
}

} // namespace

QStringList controlerAide(const enonce &e, const QStringList &calculsbase, const QStringList &calculsaide)
{
    QStringList fautes;
    // The help problem must have a strictly smaller answer and no number larger than the base's
    // largest. It must add no decimals, steps, operations or carries that the base problem lacks.
    if (lireReponseAttendue(e.reponseaide).valeur >= lireReponseAttendue(e.reponsebase).valeur)
        fautes << QStringLiteral("aide: une réponse qui n'est pas plus petite que celle du problème");
    if (plusGrandNombre(e.texteaide) > plusGrandNombre(e.textebase))
        fautes << QStringLiteral("aide: un nombre plus grand que ceux du problème");
    if (aDesDecimalesEcrites(e.texteaide) && !aDesDecimalesEcrites(e.textebase))
        fautes << QStringLiteral("aide: des nombres décimaux que le problème n'a pas");
    if (calculsaide.size() > calculsbase.size())
        fautes << QStringLiteral("aide: plus d'étapes que le problème");
    // Each sign of the help lines that is missing from the base lines is reported once.
    const QString opsBase = operationsDe(calculsbase);
    for (const QChar c : operationsDe(calculsaide))
        if (!opsBase.contains(c))
            fautes << QStringLiteral("aide: une opération (") + c + QStringLiteral(") que le problème n'a pas");
    if (aDesRegroupements(calculsaide) && !aDesRegroupements(calculsbase))
        fautes << QStringLiteral("aide: une retenue ou un emprunt que le problème n'a pas");
    return fautes;
}

// Lists nouns whose singular already ends in s or x, compared in lower case, so "1 fois" and "1
// prix" are not reported.
bool invariableAuPluriel(const QString &mot)
{
    static const QStringList invariables = {QStringLiteral("fois"), QStringLiteral("mois"), QStringLiteral("pas"),
                                            QStringLiteral("jus"), QStringLiteral("repas"), QStringLiteral("tapis"),
                                            QStringLiteral("prix"), QStringLiteral("choix"), QStringLiteral("bois"),
                                            QStringLiteral("colis"), QStringLiteral("os"), QStringLiteral("bras"),
                                            QStringLiteral("maïs")};
    return invariables.contains(mot.toLower());
}

const QRegularExpression &decimalSingulier()
{
    // Matches a number of 0 or 1 with a decimal part, followed by a word ending in s or x. The
    // number must not follow a digit, a comma or a no-break space, which leaves out "11,5" and the
    // tail of "2 001,5".
    static const QRegularExpression expression(
        QStringLiteral("(?<![\\d,\\x{00A0}])([01],\\d+) ([\\p{L}]+[sx])(?![\\p{L}])"),
        QRegularExpression::UseUnicodePropertiesOption);
    return expression;
}

QStringList controlerFrancais(const QString &texte)
{
    QStringList fautes;
    const QString voyelles = QStringLiteral("aeiouyàâäéèêëîïôöûùüœ");
    // The keyword parentheses stand between the words but change nothing:
    // "(de plus que) Adam" needs "qu'Adam" as much as "que Adam" does.
    static const QRegularExpression petitMot(
        QStringLiteral("(?<![\\p{L}'\\-])(de|que|le|la|ne|se|je|me|te|ce|si|jusque|lorsque|puisque)\\)?[ \\x{00A0}]+\\(?([\\p{L}]+)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    // Each match pairs a small word, not preceded by a letter, apostrophe or hyphen, with the next
    // word across blanks and an optional keyword parenthesis.
    auto it = petitMot.globalMatch(texte);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString mot = m.captured(1).toLower();
        const QString suivant = m.captured(2).toLower();
        // A vowel start, or a start with a mute-h word, calls for elision: "que Adam" and "de
        // histoire" are reported, while "de hockey" and any word starting with y are not.
        bool elide = voyelles.contains(suivant[0]) && !suivant.startsWith(QLatin1Char('y'));
        if (suivant.startsWith(QLatin1Char('h')))
            for (const QString &h : hMuets())
                elide = elide || suivant.startsWith(h);
        // "si" elides before "il" and "ils" only; "le", "la" before "un" are
        // numbers ("le un") that the texts never write.
        if (mot == QLatin1String("si"))
            elide = suivant == QLatin1String("il") || suivant == QLatin1String("ils");
        if (elide)
            fautes << QStringLiteral("français: « ") + m.captured(0) + QStringLiteral(" » s'élide");
    }
    static const QRegularExpression contraction(
        QStringLiteral("(?<![\\p{L}'])(de|à)[ \\x{00A0}]+(le|les)(?![\\p{L}'])"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    // Reports every "de le", "de les", "à le" and "à les" written as whole words, since French
    // writes "du", "des", "au", "aux".
    auto c = contraction.globalMatch(texte);
    while (c.hasNext())
        fautes << QStringLiteral("français: « ") + c.next().captured(0) + QStringLiteral(" » se contracte");
    // A measure after "couru", "coûté", "duré"... is no direct object: the
    // participle stays invariable ("les 5 km qu'elle a couru").
    static const QRegularExpression participe(
        QStringLiteral("(?<![\\p{L}])(couru|marché|nagé|roulé|coûté|duré|valu|pédalé|ramé|skié|patiné|dormi)(e|s|es)(?![\\p{L}])"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    // Only the first agreed participle in a text is reported.
    const QRegularExpressionMatch p = participe.match(texte);
    if (p.hasMatch())
        fautes << QStringLiteral("français: « ") + p.captured(0) + QStringLiteral(" » reste invariable");
    static const QRegularExpression combien(
        QStringLiteral("(?<![\\p{L}])[Cc]ombien (?:de |d')([\\p{L}]+)"), QRegularExpression::UseUnicodePropertiesOption);
    auto k = combien.globalMatch(texte);
    while (k.hasNext()) {
        const QString nom = k.next().captured(1).toLower();
        // A noun after "combien de" or "combien d'" must end in s, x or z unless it is a mass
        // noun: "combien de pomme" is reported, "combien d'eau" is not.
        if (!nom.endsWith(QLatin1Char('s')) && !nom.endsWith(QLatin1Char('x')) && !nom.endsWith(QLatin1Char('z'))
            && !nomsMassifs().contains(nom))
            fautes << QStringLiteral("français: « combien de ") + nom + QStringLiteral(" » demande un pluriel");
    }
    // One thing is singular: "1 litre", not "1 litres" (the words that end with
    // an s in the singular as well excepted).
    static const QRegularExpression un(QStringLiteral("(?<![\\d,\\x{00A0}])1 ([\\p{L}]+[sx])(?![\\p{L}])"),
                                       QRegularExpression::UseUnicodePropertiesOption);
    // The lookbehind keeps "21 litres" and "2,1 litres" out, because the 1 must stand alone.
    auto u = un.globalMatch(texte);
    while (u.hasNext()) {
        const QRegularExpressionMatch m = u.next();
        if (!invariableAuPluriel(m.captured(1)))
            fautes << QStringLiteral("français: « ") + m.captured(0) + QStringLiteral(" » demande le singulier");
    }
    // A decimal below 2 is singular too: "1,4 litre", "0,5 kilogramme".
    auto d = decimalSingulier().globalMatch(texte);
    // Applies the same rule to 0,… and 1,… decimals; here the noun is the second capture.
    while (d.hasNext()) {
        const QRegularExpressionMatch m = d.next();
        if (!invariableAuPluriel(m.captured(2)))
            fautes << QStringLiteral("français: « ") + m.captured(0) + QStringLiteral(" » demande le singulier");
    }
    // Finds these fixed phrases by plain substring search.
    for (const QString &tour : {QStringLiteral("tout (en tout)"), QStringLiteral("-on nous "),
                                QStringLiteral("(en tout) en tout"), QStringLiteral(" en tout (en tout)")})
        if (texte.contains(tour))
            fautes << QStringLiteral("français: « ") + tour.trimmed() + QStringLiteral(" »");
    return fautes;
}

QStringList controlerPhrasesAide(const QString &texte)
{
    QStringList fautes;
    // A sentence ends after ., ? or ! followed by whitespace, and keeps its final mark.
    static const QRegularExpression fin(QStringLiteral("(?<=[.?!])\\s+"));
    static const QRegularExpression mot(QStringLiteral("[\\p{L}'\\-]+"), QRegularExpression::UseUnicodePropertiesOption);
    for (const QString &phrase : texte.split(fin, Qt::SkipEmptyParts)) {
        bool verbe = false;
        auto it = mot.globalMatch(phrase);
        while (it.hasNext() && !verbe) {
            const QString m = it.next().captured(0).toLower();
            // Looks up only the part after the last apostrophe, so "l'achète" tests "achète" and
            // "qu'il" tests "il". The search stops at the first verb found.
            verbe = verbeConjugue(m.mid(m.lastIndexOf(QLatin1Char('\'')) + 1));
        }
        if (!verbe)
            fautes << QStringLiteral("français: « ") + phrase + QStringLiteral(" » n'a pas de verbe");
    }
    return fautes;
}

QStringList controlerVraisemblance(const QString &texte)
{
    QStringList fautes;
    // Reads a matched number with its no-break spaces removed and its decimal comma turned into a
    // point.
    auto nombre = [](const QString &n) {
        QString v = n;
        v.remove(QChar(0x00A0));
        v.replace(QLatin1Char(','), QLatin1Char('.'));
        return v.toDouble();
    };
    // Only bills of 5, 10, 20, 50 and 100 $ pass.
    static const QRegularExpression billet(QStringLiteral("billets? de ([\\d\\x{00A0}]+) \\$"));
    auto b = billet.globalMatch(texte);
    while (b.hasNext()) {
        const double v = nombre(b.next().captured(1));
        if (v != 5 && v != 10 && v != 20 && v != 50 && v != 100)
            fautes << QStringLiteral("vraisemblance: un billet de ") + QString::number(v) + QStringLiteral(" $");
    }
    // Reads only the first percentage of the text. taux stays -1 when there is none, which turns
    // off the tip and tax checks.
    static const QRegularExpression pourcent(QStringLiteral("(\\d+(?:,\\d+)?) %"));
    const QRegularExpressionMatch p = pourcent.match(texte);
    const double taux = p.hasMatch() ? nombre(p.captured(1)) : -1;
    if (texte.contains(QStringLiteral("pourboire")) && taux >= 0 && (taux < 10 || taux > 20))
        fautes << QStringLiteral("vraisemblance: un pourboire de ") + p.captured(1) + QStringLiteral(" %");
    // The stories happen in Québec: a tax with one rate is about 15 %, in a help
    // problem as much as in its problem.
    if (texte.contains(QStringLiteral("taxe")) && taux >= 0 && !texte.contains(QStringLiteral("rabais"))
        && (taux < 14 || taux > 15) && !(texte.contains(QStringLiteral("TPS")) && texte.contains(QStringLiteral("TVQ"))))
        fautes << QStringLiteral("vraisemblance: les taxes du Québec ne sont pas de ") + p.captured(1) + QStringLiteral(" %");
    // Covers two phrasings of pupils per bus. Each fills its own capture, and the empty one tells
    // which phrasing matched.
    static const QRegularExpression autobus(
        QStringLiteral("([\\d\\x{00A0}]+) élèves (?:\\(?dans \\(?chaque\\)? autobus|par autobus)"
                       "|autobus (?:transportent|ont) ([\\d\\x{00A0}]+) élèves"));
    const QRegularExpressionMatch a = autobus.match(texte);
    const QString parAutobus = a.captured(1).isEmpty() ? a.captured(2) : a.captured(1);
    if (a.hasMatch() && (nombre(parAutobus) < 20 || nombre(parAutobus) > 72))
        fautes << QStringLiteral("vraisemblance: ") + parAutobus + QStringLiteral(" élèves dans un autobus");
    // A sales tax given as one rate is an approximation: "environ 15 %".
    if (texte.contains(QStringLiteral("taxe")) && taux >= 0 && !texte.contains(QStringLiteral("rabais"))
        && !(texte.contains(QStringLiteral("TPS")) && texte.contains(QStringLiteral("TVQ")))
        && !texte.contains(QStringLiteral("environ")))
        fautes << QStringLiteral("vraisemblance: des taxes de ") + p.captured(1) + QStringLiteral(" % sans « environ »");
    // The sizes of a class and a school, of a child, of the things measured in
    // centimetres: a help problem may be smaller, never absurd.
    struct Mesure {
        // Each pattern has one capture, the number tested against minimum and maximum.
        const char *motif; // the number is the last capture
        double minimum;
        double maximum;
        const char *quoi;
    };
    static const std::array<Mesure, 8> mesures = {{
        {"[Aa]ffiche[^.?!]{0,40}? (\\d+(?:,\\d+)?) cm", 15, 150, "cm pour une affiche"},
        {"[Aa]ffiche[^.?!]{0,40}? cm sur (\\d+(?:,\\d+)?) cm", 15, 150, "cm pour une affiche"},
        {"[Bb]out de ruban[^.?!]{0,20}? (\\d+(?:,\\d+)?) cm", 5, 300, "cm pour un bout de ruban"},
        {"[Cc]lasse(?: [^.?!]{0,30}?)? (?:compte|a) (\\d+) élèves", 15, 32, "élèves dans une classe"},
        {"[Éé]cole(?: [^.?!]{0,30}?)? (?:compte|a) ([\\d\\x{00A0}]+) élèves", 100, 3000, "élèves dans une école"},
        {"mesure (\\d+) cm[^.?!]{0,40}(?:frère|sœur)", 100, 170, "cm pour un enfant"},
        {"[Cc]ahier[^.?!]{0,20}? mesure (\\d+(?:,\\d+)?) cm", 15, 40, "cm pour un cahier"},
        {"[Rr]oue[^.?!]{0,40}? (\\d+(?:,\\d+)?) cm", 40, 70, "cm pour une roue de vélo"},
    }};
    // The sides of a pennant or a triangle cut in paper: a few centimetres at least.
    static const QRegularExpression phrase(QStringLiteral("[^.?!]*(?:fanion|[Tt]riangle)[^.?!]*"));
    // Every centimetre measure in a sentence naming a pennant or a triangle must be 5 or more.
    static const QRegularExpression centimetres(QStringLiteral("(\\d+(?:,\\d+)?) cm\\b"));
    auto ph = phrase.globalMatch(texte);
    while (ph.hasNext()) {
        auto cm = centimetres.globalMatch(ph.next().captured(0));
        while (cm.hasNext()) {
            const QString n = cm.next().captured(1);
            if (nombre(n) < 5)
                fautes << QStringLiteral("vraisemblance: ") + n + QStringLiteral(" cm pour le côté d'un triangle");
        }
    }
    // Compiled once: the content report checks every problem of the 150 lessons.
    static const std::vector<QRegularExpression> expressions = [] {
        std::vector<QRegularExpression> e;
        for (const Mesure &m : mesures)
            e.emplace_back(QString::fromUtf8(m.motif), QRegularExpression::UseUnicodePropertiesOption);
        return e;
    }();
    // expressions holds the compiled patterns in the order of mesures, so index k pairs each
    // pattern with its bounds and label.
    for (size_t k = 0; k < mesures.size(); ++k) {
        const Mesure &m = mesures[k];
        auto it = expressions[k].globalMatch(texte);
        while (it.hasNext()) {
            const QString n = it.next().captured(1);
            if (nombre(n) < m.minimum || nombre(n) > m.maximum)
                fautes << QStringLiteral("vraisemblance: ") + n + QLatin1Char(' ') + QString::fromUtf8(m.quoi);
        }
    }
    return fautes;
}

QStringList controlerBornes(const std::map<QString, std::pair<qint64, qint64>> &bornes,
                            const std::map<QString, Nombre> &nombres, const Nombre &reponse)
{
    QStringList fautes;
    // Bounds are in whole units and values in thousandths: a bound of 3 to 12 refuses 12,5 (12500
    // is above 12000). The name "reponse" checks the answer, and a bound whose name was not drawn
    // is skipped.
    for (const auto &[nom, borne] : bornes) {
        const auto it = nombres.find(nom);
        const Nombre *n = nom == QLatin1String("reponse") ? &reponse : it != nombres.end() ? &it->second : nullptr;
        if (n && (n->milliemes < 1000 * borne.first || n->milliemes > 1000 * borne.second))
            fautes << QStringLiteral("vraisemblance: {") + nom + QStringLiteral("} vaut ") + ecrireMilliemes(n->milliemes)
                          + QStringLiteral(", hors de ") + QString::number(borne.first) + QLatin1Char('-')
                          + QString::number(borne.second);
    }
    return fautes;
}

QStringList controlerUnitesDuTexte(const QString &texte, const QString &reponse)
{
    // The short units a text may write after a number, and the answer unit they
    // stand for (folded, as the answer check compares them).
    static const std::array<std::pair<const char *, const char *>, 11> symboles = {{
        {"L", "LITRES"}, {"mL", "MILLILITRES"}, {"g", "GRAMMES"}, {"kg", "KILOGRAMMES"}, {"h", "HEURES"},
        {"min", "MINUTES"}, {"s", "SECONDES"}, {"km", "KILOMETRES"}, {"m", "METRES"}, {"cm", "CENTIMETRES"},
        {"mm", "MILLIMETRES"}}};
    QStringList fautes;
    // Folds the accents of the answer unit so it compares with the plain names of the symbol
    // table. The number is what comes before the unit in the answer.
    const ReponseAttendue attendue = lireReponseAttendue(reponse);
    const QString unite = texte::replierAccents(attendue.unite);
    const QString nombre = reponse.left(reponse.size() - attendue.unite.size()).trimmed();
    // Builds one pattern per symbol: a digit, one space or no-break space, the symbol, and no
    // letter after it, so "5 m" is found but not "5 mL" or "5 min".
    static const std::vector<QRegularExpression> ecrits = [] {
        std::vector<QRegularExpression> e;
        for (const auto &paire : symboles)
            e.emplace_back(QStringLiteral("\\d[ \\x{00A0}]") + QLatin1String(paire.first) + QStringLiteral("(?![\\p{L}])"),
                           QRegularExpression::UseUnicodePropertiesOption);
        return e;
    }();
    for (size_t k = 0; k < symboles.size(); ++k) {
        const auto &[symbole, nom] = symboles[k];
        // Checks only the symbol of the answer's own unit. For an answer in MILLILITRES, a text
        // writing "250 mL" requires "250" followed by the typed capitals of "mL" to be judged
        // right.
        if (unite != QLatin1String(nom))
            continue;
        const QRegularExpression &ecrit = ecrits[k];
        // Typed in the reply box, the letters come out in capitals.
        QString saisie = nombre + QLatin1Char(' ');
        for (const QChar c : QString::fromLatin1(symbole))
            saisie += texte::capitaleSaisie(c);
        if (texte.contains(ecrit) && jugerReponse(saisie, attendue).verdict != Verdict::juste)
            fautes << QStringLiteral("unité: le texte écrit « ") + QLatin1String(symbole)
                          + QStringLiteral(" », que la réponse en ") + attendue.unite + QStringLiteral(" refuse");
    }
    return fautes;
}

double largeurEcran(const QString &texte)
{
    // The problem screen's measure: bold at 12 points.
    return largeur(texte, arialGras, 12);
}

double largeurInformation(const QString &texte)
{
    // The information box's measure: regular at 10 points.
    return largeur(texte, arialNormal, 10);
}

QStringList controlerEnonce(const enonce &e, int lecon)
{
    QStringList fautes;
    // A non-negative boite means verifierenonce refused the record, and its message is reported as
    // is.
    const verificationenonce::Refus refus = verificationenonce::verifierenonce(e);
    if (refus.boite >= 0)
        fautes << refus.message;
    if (e.textebase.trimmed().isEmpty())
        fautes << QStringLiteral("problème vide");
    const std::array<const QString *, 7> champs = {&e.textebase, &e.reponsebase, &e.estimation,
                                                   &e.reponseestimation, &e.information,
                                                   &e.texteaide, &e.reponseaide};
    for (const QString *c : champs) {
        // Every field must be representable in the lesson file and must hold neither U+00FD nor
        // U+00FE.
        if (!texte::representable(*c) || c->contains(QChar(0x00FD)) || c->contains(QChar(0x00FE)))
            fautes << QStringLiteral("caractère impossible à écrire dans le fichier: ") + *c;
        // Reports a field with blanks at either end, or one that nettoyer would change.
        if (*c != c->trimmed() || *c != verificationenonce::nettoyer(*c))
            fautes << QStringLiteral("blancs en trop: ") + *c;
    }
    for (const QString *c : {&e.reponsebase, &e.estimation, &e.reponseestimation, &e.reponseaide})
        if (c->contains(QLatin1Char('\r')) || c->contains(QLatin1Char('\n')))
            fautes << QStringLiteral("retour de ligne dans un champ d'une ligne");
    if (e.estimation.size() > 40)
        fautes << QStringLiteral("estimation: plus de 40 caractères");
    if (e.information.size() > 100)
        fautes << QStringLiteral("information: plus de 100 caractères");
    // The estimation reply ("o", "n", or a to d) must be in lower case.
    if (e.reponseestimation != e.reponseestimation.toLower())
        fautes << QStringLiteral("réponse de l'estimation en capitale");

    controlerMotsCles(e.textebase, QStringLiteral("texte de base"), fautes);
    controlerMotsCles(e.texteaide, QStringLiteral("texte d'aide"), fautes);
    controlerMiseEnPage(e.textebase, QStringLiteral("texte de base"), fautes);
    controlerMiseEnPage(e.texteaide, QStringLiteral("texte d'aide"), fautes);
    controlerReponse(e.reponsebase, lecon, QStringLiteral("réponse de base"), fautes);
    controlerReponse(e.reponseaide, lecon, QStringLiteral("réponse d'aide"), fautes);
    // Both answers must have the same unit, since controlerAide compares their values.
    if (lireReponseAttendue(e.reponsebase).unite != lireReponseAttendue(e.reponseaide).unite)
        fautes << QStringLiteral("les deux réponses n'ont pas la même unité");
    controlerEstimation(e, fautes);
    controlerInformation(e.information, fautes);
    // The French and plausibility checks cover the base text, the help text and the information;
    // the verb check covers the help text only.
    for (const QString *t : {&e.textebase, &e.texteaide, &e.information}) {
        fautes << controlerFrancais(*t);
        fautes << controlerVraisemblance(*t);
    }
    fautes << controlerPhrasesAide(e.texteaide);
    fautes << controlerUnitesDuTexte(e.textebase, e.reponsebase);
    fautes << controlerUnitesDuTexte(e.texteaide, e.reponseaide);

    static const QRegularExpression decimal(QStringLiteral("\\d,\\d"));
    // Before lesson 61, neither text may write a decimal and the estimation may hold no comma at
    // all.
    if (lecon <= 60 && (e.textebase.contains(decimal) || e.texteaide.contains(decimal)
                        || e.estimation.contains(QLatin1Char(','))))
        fautes << QStringLiteral("nombre décimal avant la leçon 61");
    return fautes;
}

QStringList controlerCalculs(const QString &texte, const QStringList &calculs, int arrondi,
                             const QString &reponse, int lecon)
{
    QStringList fautes;
    static const QRegularExpression nombre(QStringLiteral("\\d+(?:,\\d+)?"));
    // connus starts with the text's numbers and gains each accepted line's result. With "3 boîtes
    // de 12", "3 x 12" gives 36, and "36 + 5" then needs only the 5 from the text.
    std::set<qint64> connus = nombresDuTexte(texte);
    const std::set<qint64> pourcentages = pourcentagesDuTexte(texte);
    // valeur ends as the result of the last accepted line; with no lines it stays 0.
    qint64 valeur = 0;
    if (calculs.isEmpty())
        fautes << QStringLiteral("aucun calcul");
    for (const QString &l : calculs) {
        auto it = nombre.globalMatch(l);
        while (it.hasNext()) {
            QString n = it.next().captured(0);
            n.replace(QLatin1Char(','), QLatin1Char('.'));
            const qint64 m = enMilliemes(n.toDouble());
            // A number is allowed when the text or an earlier line gives it, when it is a common
            // constant, or when it is a text percentage as a factor (0,15 for "15 %").
            if (!connus.count(m) && !constantes().count(m) && !pourcentages.count(m))
                fautes << QStringLiteral("« ") + l + QStringLiteral(" »: ") + n
                              + QStringLiteral(" ne vient pas du texte");
        }
        const Evaluation ev = evaluer(l, ModeEvaluation::calcul, lecon);
        if (!ev.accepte) {
            fautes << QStringLiteral("« ") + l + QStringLiteral(" »: refusé par la calculatrice");
            // A refused line adds nothing to connus and leaves valeur at the previous line's
            // result.
            continue;
        }
        // Before the sixth grade a division shares whole numbers into whole ones
        // (or leaves a remainder to interpret); changing units (÷ 10, 100, 1000)
        // is no division of a decimal.
        static const QRegularExpression division(QStringLiteral("^(\\S+) \\x{00F7} (\\S+)$"));
        const QRegularExpressionMatch d = division.match(l);
        // Judges only a line that is a single division "a ÷ b", before
        // premiereLeconDivisionDecimale and with arrondi above parExces. Dividing by 10, 100 or
        // 1000 passes; otherwise a decimal dividend or a result with a fraction is reported.
        if (d.hasMatch() && lecon < premiereLeconDivisionDecimale && arrondi > parExces) {
            const QString diviseur = d.captured(2);
            const bool conversion = diviseur == QLatin1String("10") || diviseur == QLatin1String("100")
                                    || diviseur == QLatin1String("1000");
            if (!conversion && (d.captured(1).contains(QLatin1Char(',')) || enMilliemes(ev.valeur) % 1000 != 0))
                fautes << QStringLiteral("« ") + l + QStringLiteral(" »: une division décimale avant la 6e année");
        }
        if (ev.texte.contains(QStringLiteral("reste")) && arrondi > parExces)
            fautes << QStringLiteral("« ") + l + QStringLiteral(" »: la division laisse un reste");
        valeur = enMilliemes(ev.valeur);
        connus.insert(valeur);
    }
    // An arrondi of 0 or more is a number of decimals: 2 rounds to hundredths (step 10), 1 to
    // tenths (step 100), and any other value to units (step 1000), half up. With arrondi 1, 12345
    // gives (12345 + 50) / 100 × 100 = 12300, that is 12,3.
    if (arrondi >= 0) {
        const qint64 pas = arrondi == 2 ? 10 : arrondi == 1 ? 100 : 1000;
        valeur = (valeur + pas / 2) / pas * pas;
    } else if (arrondi == parExces) {
        valeur = (valeur + 999) / 1000 * 1000;
    } else if (arrondi == parDefaut) {
        valeur = valeur / 1000 * 1000;
    }
    // The rounded result must equal the written answer in thousandths.
    if (valeur != enMilliemes(lireReponseAttendue(reponse).valeur))
        fautes << QStringLiteral("les calculs donnent ") + ecrireMilliemes(valeur) + QStringLiteral(" et non ")
                      + reponse;
    return fautes;
}

} // namespace fairelecons
