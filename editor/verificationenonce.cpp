/*
 * Checks the seven boxes of a written problem against the editor's rules and builds the editor's
 * refusal messages. verifierchamp cleans a box's text with nettoyer and sansBlancs, then hands it
 * to one rule function per kind of box. verifierenonce runs it over boxes 0 to 6 and stops at the
 * first broken rule, which messagerefus, nomchamp and messageregle turn into text. valeurdebut and
 * commenceparnombre share debutnumerique, so the answer rule and every number read from a text
 * agree on where a number starts. noteannoncee reads the information box with the same
 * two-character reading as its rule.
 */
#include "editor/verificationenonce.h"

#include "core/texte.h"

#include <QStringList>

#include <array>

namespace verificationenonce {
namespace {

// Joins the title line and the rule in messagerefus; nettoyer removes line breaks at the end only
// as CR LF pairs, so a lone LF at the end stays.
const QString crlf = QStringLiteral("\r\n");

// Blanks around a text: the editor trims spaces only, never line breaks.
QString sansBlancs(const QString &t)
{
    qsizetype debut = 0;
    qsizetype fin = t.size();
    while (debut < fin && t[debut] == QLatin1Char(' '))
        ++debut;
    while (fin > debut && t[fin - 1] == QLatin1Char(' '))
        --fin;
    return t.mid(debut, fin - debut);
}

// Removes leading spaces only, so a value or sign can be found at the start of a piece such as "
// 14" after a "/".
QString sansBlancsDevant(const QString &t)
{
    qsizetype debut = 0;
    while (debut < t.size() && t[debut] == QLatin1Char(' '))
        ++debut;
    return t.mid(debut);
}

// Only ASCII digits count, so a text starting with a letter, sign or blank takes the hint path of
// regleInformation.
bool commenceParChiffre(const QString &t)
{
    return !t.isEmpty() && t[0] >= QLatin1Char('0') && t[0] <= QLatin1Char('9');
}

Regle regleProbleme(const QString &s)
{
    // Parentheses are only counted, not paired, so ")(" passes the parenthesis test.
    const qsizetype ouvrantes = s.count(QLatin1Char('('));
    const qsizetype fermantes = s.count(QLatin1Char(')'));
    // The three tests are made in this order and the last that applies wins.
    Regle r = Regle::aucune;
    // Example: "Combien (x" (10 characters, one "(" and no ")") is first tropcourt and ends as
    // parenthese; an empty text ends as motscles.
    if (s.size() <= 29)
        r = Regle::tropcourt;
    if (ouvrantes != fermantes)
        r = Regle::parenthese;
    if (ouvrantes == 0)
        r = Regle::motscles;
    return r;
}

Regle regleEstimation(const QString &s)
{
    // After the ">" only the next 40 characters are looked at; since verifierchamp has trimmed the
    // text, ">" alone is refused.
    if (s.startsWith(QLatin1Char('>')))
        return sansBlancsDevant(s.mid(1, 40)).isEmpty() ? Regle::symbolesansnombre
                                                         : Regle::aucune;
    QString t = s;
    // Decimal commas become points before the split, so "1,5/2/3/4" reads 1.5 first.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const QStringList morceaux = t.split(QLatin1Char('/'));
    const qsizetype traits = morceaux.size() - 1;
    // The first piece is read without a digit test; valeurdebut gives 0 for it when it holds no
    // number.
    std::array<double, 4> nombres{valeurdebut(morceaux[0]), 0, 0, 0};
    int numeriques = 0;
    // Only pieces after a "/" that begin, past blanks, with a digit or "-" are counted; the first
    // three fill nombres[1] to [3], later ones are counted but not stored.
    for (qsizetype i = 1; i < morceaux.size(); ++i) {
        const QString m = sansBlancsDevant(morceaux[i]);
        if (!m.isEmpty() && (m[0].isDigit() || m[0] == QLatin1Char('-'))) {
            ++numeriques;
            if (numeriques <= 3)
                nombres[static_cast<size_t>(numeriques)] = valeurdebut(m);
        }
    }
    // Example: "12/14/16/18" has three counted pieces and three "/", so it passes both tests;
    // "12/14/16" has two counted pieces and is refused before the "/" count is looked at.
    if (numeriques <= 2)
        return Regle::quatrenombres;
    if (traits >= 4)
        return Regle::troistraits;
    // All six pairs are compared exactly as doubles, so "12/12.0/13/14" is refused.
    for (size_t i = 0; i < nombres.size(); ++i)
        for (size_t j = i + 1; j < nombres.size(); ++j)
            if (nombres[i] == nombres[j])
                return Regle::nombresidentiques;
    return Regle::aucune;
}

Regle regleLettre(const QString &s, const QString &estimation)
{
    // Judged on the trimmed text, so " a " passes as "a".
    if (s.size() != 1)
        return Regle::uneseulelettre;
    const QChar lettre = s[0].toLower();
    // The question is taken as given, with only its leading spaces skipped: after a ">" question
    // the reply must be "o" or "n", otherwise "a" to "d", in either case.
    if (sansBlancsDevant(estimation).startsWith(QLatin1Char('>')))
        return (lettre == QLatin1Char('o') || lettre == QLatin1Char('n')) ? Regle::aucune
                                                                           : Regle::ouinon;
    return (lettre >= QLatin1Char('a') && lettre <= QLatin1Char('d')) ? Regle::aucune
                                                                        : Regle::lettreabcd;
}

Regle regleInformation(const QString &s)
{
    // A text not starting with a digit is a hint judged by length only: "Cherche" (7) is too
    // short, a 10-character text passes.
    if (!commenceParChiffre(s))
        return s.size() > 9 ? Regle::aucune : Regle::messagecourt;
    // "0" alone passes and names note 0; "04" is refused before its value is read.
    if (s.startsWith(QLatin1Char('0')) && s.size() > 1)
        return Regle::zerodevant;
    // Only the first two characters are read: "25" gives 25 and is refused, "123" reads 12 and
    // passes, "4 est" reads 4.
    return valeurdebut(s.left(2)) < 19 ? Regle::aucune : Regle::nombretropgrand;
}

} // namespace

QString nettoyer(const QString &texte)
{
    QString t = texte;
    // Pairs go before spaces, so "a " followed by CR LF becomes "a", but "a", CR LF, then a space
    // keeps its line break once the space goes.
    while (t.endsWith(crlf))
        t.chop(2);
    while (t.endsWith(QLatin1Char(' ')))
        t.chop(1);
    return t;
}

Regle verifierchamp(int boite, const QString &texte, const QString &estimation)
{
    // Every rule sees the cleaned text stripped of spaces at both ends; a box number outside 0 to
    // 6 breaks no rule.
    const QString s = sansBlancs(nettoyer(texte));
    switch (boite) {
    case boitetextebase:
    case boitetexteaide:
        return regleProbleme(s);
    case boitereponsebase:
    case boitereponseaide:
        // Past an optional sign and blanks the answer must begin with a digit: "14 ENFANTS" and
        // "-3" pass, "six" is refused.
        if (s.isEmpty())
            return Regle::reponsevide;
        return commenceparnombre(s) ? Regle::aucune : Regle::reponsesansnombre;
    case boiteestimation:
        return regleEstimation(s);
    case boitereponseestimation:
        return regleLettre(s, estimation);
    case boiteinformation:
        return regleInformation(s);
    default:
        return Regle::aucune;
    }
}

QString messageregle(Regle regle, const QString &texte)
{
    switch (regle) {
    case Regle::aucune:
        return {};
    case Regle::tropcourt:
        return QStringLiteral("Ce problème est trop court.");
    case Regle::parenthese:
        return QStringLiteral("Il manque une parenthèse.");
    case Regle::motscles:
        return QStringLiteral("Placer des mots-clés entre parenthèses.");
    case Regle::reponsevide:
        return QStringLiteral("Écrire la réponse du problème.");
    case Regle::reponsesansnombre:
        return QStringLiteral("La réponse doit commencer par un nombre écrit en chiffres. (Exemple: 14 ENFANTS)");
    case Regle::symbolesansnombre:
        return QStringLiteral("Le symbole « > » doit être suivi d'un nombre.");
    case Regle::quatrenombres:
        return QStringLiteral("Il faut écrire quatre nombres séparés par «/». (Exemple : 12/14/16/18)");
    case Regle::troistraits:
        return QStringLiteral("Il ne doit y avoir que trois traits obliques ( / ).");
    case Regle::nombresidentiques:
        return QStringLiteral("Il ne doit pas y avoir deux nombres identiques.");
    case Regle::uneseulelettre:
        return QStringLiteral("Écrire seulement UNE lettre.");
    case Regle::ouinon:
        return QStringLiteral("Écrire « o » ou « n ».");
    case Regle::lettreabcd:
        return QStringLiteral("Écrire « a », « b », « c » ou « d ».");
    case Regle::messagecourt:
        return QStringLiteral("Le message est trop court.");
    case Regle::zerodevant:
        return QStringLiteral("Ne pas écrire de « 0 » devant « ") + texte + QStringLiteral(" ».");
    case Regle::nombretropgrand:
        return QStringLiteral("Écrire un nombre plus petit que 19.");
    }
    return {};
}

QString nomchamp(int boite)
{
    switch (boite) {
    case boitetextebase:
        return QStringLiteral("le texte du problème de base");
    case boitereponsebase:
        return QStringLiteral("la réponse au problème de base");
    case boiteestimation:
        return QStringLiteral("l'estimation de la réponse");
    case boitereponseestimation:
        return QStringLiteral("la réponse de l'estimation");
    case boitetexteaide:
        return QStringLiteral("le texte du problème d'aide");
    case boitereponseaide:
        return QStringLiteral("la réponse au problème d'aide");
    case boiteinformation:
        return QStringLiteral("l'indice ou l'information");
    default:
        return {};
    }
}

QString messagerefus(int boite, Regle regle, const QString &texte)
{
    return QStringLiteral("Vérifier ") + nomchamp(boite) + QLatin1Char('.') + crlf + crlf
           + messageregle(regle, texte);
}

Refus verifierenonce(const enonce &e)
{
    // Pointers are in box-number order, so the index b is both the box judged and the box
    // reported.
    const std::array<const QString *, nombreboites> boites = {
        &e.textebase, &e.reponsebase, &e.estimation, &e.reponseestimation,
        &e.texteaide, &e.reponseaide, &e.information};
    for (int b = 0; b < nombreboites; ++b) {
        const QString &texte = *boites[static_cast<size_t>(b)];
        // The estimation reply is judged against the raw estimation text of the same problem.
        const Regle r = verifierchamp(b, texte, e.estimation);
        // An empty problem is caught at box 0: an empty base text breaks motscles, and the slot
        // test below then returns an empty refusal.
        if (r == Regle::aucune)
            continue;
        // An empty slot: a save passes over it in silence.
        if (sansBlancs(nettoyer(e.textebase)).isEmpty()
            && sansBlancs(nettoyer(e.reponsebase)).isEmpty())
            return {};
        // Reached only when the base text or answer holds something; the message quotes the
        // trimmed text, as the "0" rule needs.
        return {b, r, messagerefus(b, r, sansBlancs(nettoyer(texte)))};
    }
    return {};
}

int noteannoncee(const QString &information)
{
    // Only spaces are trimmed; unlike regleInformation a leading "0" is accepted, so "04" names
    // note 4.
    const QString s = sansBlancs(information);
    if (!commenceParChiffre(s))
        return -1;
    // Same two-character reading as the rule: "18" gives 18, while "19" and "190" both give -1.
    const double n = valeurdebut(s.left(2));
    return n <= 18 ? static_cast<int>(n) : -1;
}

QString capitalesreponse(const QString &texte)
{
    QString r = texte;
    // Each character is mapped on its own, so the text keeps its length.
    for (QChar &c : r)
        c = texte::capitaleSaisie(c);
    return r;
}

namespace {

// The number at the start of a text, as valeurdebut reads it, in the form toDouble
// reads ("-12.5"); empty of digits when the text does not begin with a number.
QString debutnumerique(const QString &texte, bool &chiffre)
{
    QString chiffres;
    bool point = false;
    bool debut = true;
    chiffre = false;
    // Spaces are skipped anywhere, not only in front: "1 000" reads 1000 and "- 5" reads -5.
    for (const QChar c : texte) {
        if (c == QLatin1Char(' '))
            continue;
        // A sign counts only as the first non-blank character; "--1" stops at the second "-" with
        // no digit.
        if (debut && (c == QLatin1Char('-') || c == QLatin1Char('+'))) {
            chiffres += c;
            debut = false;
            continue;
        }
        debut = false;
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            chiffres += c;
            chiffre = true;
        } else if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !point) {
            point = true;
            chiffres += QLatin1Char('.');
        } else {
            break;
        }
    }
    return chiffres;
}

} // namespace

double valeurdebut(const QString &texte)
{
    bool chiffre = false;
    QString chiffres = debutnumerique(texte, chiffre);
    if (chiffres.endsWith(QLatin1Char('.')))
        chiffres += QLatin1Char('0');
    bool ok = false;
    const double v = chiffres.toDouble(&ok);
    return ok ? v : 0.0;
}

bool commenceparnombre(const QString &texte)
{
    bool chiffre = false;
    // Only the digit flag matters: "-" or "." alone is no number.
    debutnumerique(texte, chiffre);
    return chiffre;
}

} // namespace verificationenonce
