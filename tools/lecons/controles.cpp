#include "controles.h"

#include "nombres.h"

#include "core/texte.h"
#include "editor/verificationenonce.h"
#include "problems/evaluateur.h"
#include "problems/miseenpage.h"
#include "problems/reponses.h"

#include <QRegularExpression>

#include <array>
#include <cmath>
#include <set>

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

double largeur(const QString &texte, const std::array<short, 95> &table, double taillePoints)
{
    double milliemes = 0;
    for (const QChar c : texte) {
        if (c.unicode() == 0x0153 || c.unicode() == 0x0152) {
            milliemes += 1000; // œ and Œ, wider than any letter of the table
            continue;
        }
        QChar base = c;
        if (c.unicode() == 0x00A0)
            base = QLatin1Char(' ');
        else if (c.unicode() > 126 && !c.decomposition().isEmpty())
            base = c.decomposition().at(0); // é as e
        const char16_t u = base.unicode();
        milliemes += (u >= 32 && u <= 126) ? table[static_cast<size_t>(u - 32)] : 600;
    }
    return milliemes / 1000.0 * taillePoints * 20.0 * marge;
}

qint64 enMilliemes(double v)
{
    return static_cast<qint64>(std::llround(v * 1000.0));
}

bool aDesDecimales(double v)
{
    return enMilliemes(v) % 1000 != 0;
}

// The numbers written in a text, in thousandths; thousands are grouped with a
// no-break space.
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

// The percentages of a text ("15 %") as the factors a pupil types (0,15).
std::set<qint64> pourcentagesDuTexte(const QString &texte)
{
    static const QRegularExpression pourcent(QStringLiteral("(\\d+) %"));
    std::set<qint64> r;
    auto it = pourcent.globalMatch(texte);
    while (it.hasNext())
        r.insert(10 * it.next().captured(1).toLongLong());
    return r;
}

// The numbers every pupil knows or the notes give: 2 and 4 (sides of a rectangle
// and a square), 7, 12, 24, 52, 60, 365, 10, 100, 1000, and 3,14.
const std::set<qint64> &constantes()
{
    static const std::set<qint64> c = {2000, 4000, 7000, 10000, 12000, 24000, 52000, 60000,
                                       100000, 365000, 1000000, 3140};
    return c;
}

// The keyword groups of a problem text: one or two, each opened after a blank (or
// at the start), closed before a blank (a no-break one too), a punctuation mark
// or the end, never nested and never empty.
void controlerMotsCles(const QString &texte, const QString &champ, QStringList &fautes)
{
    int groupes = 0;
    bool dedans = false;
    qsizetype debut = 0;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c == QLatin1Char('(')) {
            if (dedans || (i > 0 && texte[i - 1] != QLatin1Char(' ')))
                fautes << champ + QStringLiteral(": parenthèse ouvrante mal placée");
            dedans = true;
            debut = i;
            ++groupes;
        } else if (c == QLatin1Char(')')) {
            const QChar apres = i + 1 < texte.size() ? texte[i + 1] : QLatin1Char(' ');
            if (!dedans || i == debut + 1 || texte[i - 1] == QLatin1Char(' ')
                || !QStringLiteral(" \u00A0.,?!;:").contains(apres))
                fautes << champ + QStringLiteral(": parenthèse fermante mal placée");
            dedans = false;
        }
    }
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
    if (std::abs(a.valeur * 1000 - static_cast<double>(enMilliemes(a.valeur))) > 1e-6)
        fautes << champ + QStringLiteral(": plus de trois décimales");
    if (lecon <= 60 && aDesDecimales(a.valeur))
        fautes << champ + QStringLiteral(": nombre décimal avant la leçon 61");
    if (a.unite.isEmpty() || verificationenonce::capitalesreponse(a.unite) != a.unite)
        fautes << champ + QStringLiteral(": l'unité doit être écrite en capitales");
    if (a.unite.contains(QLatin1Char('-')) || a.unite.contains(QLatin1Char('+')))
        fautes << champ + QStringLiteral(": un signe d'opération dans l'unité");
    // The units are written in the plural: an answer below 2 would need the
    // singular ("1 LITRE"), so only sums of money may be that small.
    if (a.valeur < 2 && a.unite != QLatin1String("$"))
        fautes << champ + QStringLiteral(": une réponse plus petite que 2 avec une unité au pluriel");
    static const QRegularExpression lettres(QStringLiteral("^([A-ZÀÂÉÈÊÎÔÙÛÇ]+|\\$|%)$"));
    if (!lettres.match(a.unite).hasMatch())
        fautes << champ + QStringLiteral(": une unité faite d'autre chose que de lettres qu'un élève peut taper");
    const QString nombre = reponse.left(reponse.size() - a.unite.size()).trimmed();
    const QStringList saisies = {reponse, nombre + QLatin1Char(' ') + a.unite.left(2)};
    for (const QString &saisie : saisies)
        if (jugerReponse(saisie, a).verdict != Verdict::juste)
            fautes << champ + QStringLiteral(": « ") + saisie + QStringLiteral(" » n'est pas accepté");
}

void controlerEstimation(const enonce &e, QStringList &fautes)
{
    const qint64 r = enMilliemes(lireReponseAttendue(e.reponsebase).valeur);
    if (e.estimation.startsWith(QLatin1Char('>'))) {
        const qint64 seuil = enMilliemes(verificationenonce::valeurdebut(e.estimation.mid(1)));
        if (seuil == r)
            fautes << QStringLiteral("estimation: la réponse égale le nombre de la question");
        const QString attendue = r > seuil ? QStringLiteral("o") : QStringLiteral("n");
        if (e.reponseestimation != attendue)
            fautes << QStringLiteral("estimation: la réponse attendue est ") + attendue;
        return;
    }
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
    for (size_t i = 0; i < 4; ++i)
        if (i != meilleur && ecarts[i] == ecarts[meilleur])
            fautes << QStringLiteral("estimation: deux nombres sont aussi près de la réponse");
    const QString lettre(QChar(static_cast<char16_t>(u'a' + meilleur)));
    if (e.reponseestimation != lettre)
        fautes << QStringLiteral("estimation: la lettre attendue est ") + lettre;
}

void controlerInformation(const QString &information, QStringList &fautes)
{
    static const QRegularExpression note(QStringLiteral("^([1-9]|1[0-8])$"));
    if (!information.isEmpty() && information[0].isDigit()) {
        if (!note.match(information).hasMatch())
            fautes << QStringLiteral("information: un numéro de note de 1 à 18 attendu");
        return;
    }
    if (information.size() < 10 || information.size() > 100)
        fautes << QStringLiteral("information: un indice de 10 à 100 caractères attendu");
    for (const QString &l : information.split(QStringLiteral("\r\n")))
        if (largeurInformation(l) > 5000)
            fautes << QStringLiteral("information: une ligne trop large pour la boîte");
}

} // namespace

double largeurEcran(const QString &texte)
{
    return largeur(texte, arialGras, 12);
}

double largeurInformation(const QString &texte)
{
    return largeur(texte, arialNormal, 10);
}

QStringList controlerEnonce(const enonce &e, int lecon)
{
    QStringList fautes;
    const verificationenonce::Refus refus = verificationenonce::verifierenonce(e);
    if (refus.boite >= 0)
        fautes << refus.message;
    if (e.textebase.trimmed().isEmpty())
        fautes << QStringLiteral("problème vide");
    const std::array<const QString *, 7> champs = {&e.textebase, &e.reponsebase, &e.estimation,
                                                   &e.reponseestimation, &e.information,
                                                   &e.texteaide, &e.reponseaide};
    for (const QString *c : champs) {
        if (!texte::representable(*c) || c->contains(QChar(0x00FD)) || c->contains(QChar(0x00FE)))
            fautes << QStringLiteral("caractère impossible à écrire dans le fichier: ") + *c;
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
    if (e.reponseestimation != e.reponseestimation.toLower())
        fautes << QStringLiteral("réponse de l'estimation en capitale");

    controlerMotsCles(e.textebase, QStringLiteral("texte de base"), fautes);
    controlerMotsCles(e.texteaide, QStringLiteral("texte d'aide"), fautes);
    controlerMiseEnPage(e.textebase, QStringLiteral("texte de base"), fautes);
    controlerMiseEnPage(e.texteaide, QStringLiteral("texte d'aide"), fautes);
    controlerReponse(e.reponsebase, lecon, QStringLiteral("réponse de base"), fautes);
    controlerReponse(e.reponseaide, lecon, QStringLiteral("réponse d'aide"), fautes);
    if (lireReponseAttendue(e.reponsebase).unite != lireReponseAttendue(e.reponseaide).unite)
        fautes << QStringLiteral("les deux réponses n'ont pas la même unité");
    controlerEstimation(e, fautes);
    controlerInformation(e.information, fautes);

    static const QRegularExpression decimal(QStringLiteral("\\d,\\d"));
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
    std::set<qint64> connus = nombresDuTexte(texte);
    const std::set<qint64> pourcentages = pourcentagesDuTexte(texte);
    qint64 valeur = 0;
    if (calculs.isEmpty())
        fautes << QStringLiteral("aucun calcul");
    for (const QString &l : calculs) {
        auto it = nombre.globalMatch(l);
        while (it.hasNext()) {
            QString n = it.next().captured(0);
            n.replace(QLatin1Char(','), QLatin1Char('.'));
            const qint64 m = enMilliemes(n.toDouble());
            if (!connus.count(m) && !constantes().count(m) && !pourcentages.count(m))
                fautes << QStringLiteral("« ") + l + QStringLiteral(" »: ") + n
                              + QStringLiteral(" ne vient pas du texte");
        }
        const Evaluation ev = evaluer(l, ModeEvaluation::calcul, lecon);
        if (!ev.accepte) {
            fautes << QStringLiteral("« ") + l + QStringLiteral(" »: refusé par la calculatrice");
            continue;
        }
        if (ev.texte.contains(QStringLiteral("reste")))
            fautes << QStringLiteral("« ") + l + QStringLiteral(" »: la division laisse un reste");
        valeur = enMilliemes(ev.valeur);
        connus.insert(valeur);
    }
    if (arrondi >= 0) {
        const qint64 pas = arrondi == 2 ? 10 : arrondi == 1 ? 100 : 1000;
        valeur = (valeur + pas / 2) / pas * pas;
    }
    if (valeur != enMilliemes(lireReponseAttendue(reponse).valeur))
        fautes << QStringLiteral("les calculs donnent ") + ecrireMilliemes(valeur) + QStringLiteral(" et non ")
                      + reponse;
    return fautes;
}

} // namespace fairelecons
