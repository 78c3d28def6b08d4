#include "problems/evaluateur.h"

#include <QList>

#include <cmath>

namespace {

// A number of the line as typed: its digits with "." for each comma. Empty when no
// digit or comma was typed for it (an empty number counts as 0, but an operator
// never takes it as its right operand).
struct Nombre {
    QString chiffres;
    double valeur = 0.0;
    bool vide = true;
};

bool estOperateur(QChar c)
{
    return c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('x')
        || c == QChar(signeDivision);
}

// The value of a number's digits: read up to a second decimal point, as the
// calculator always did ("1.2.3" is 1.2).
double valeurChiffres(const QString &chiffres)
{
    const qsizetype premier = chiffres.indexOf(QLatin1Char('.'));
    const qsizetype second = premier < 0 ? -1 : chiffres.indexOf(QLatin1Char('.'), premier + 1);
    QString lu = second < 0 ? chiffres : chiffres.left(second);
    if (lu.isEmpty() || lu == QLatin1String("."))
        return 0.0;
    if (lu.endsWith(QLatin1Char('.')))
        lu.chop(1);
    if (lu.startsWith(QLatin1Char('.')))
        lu.prepend(QLatin1Char('0'));
    return lu.toDouble();
}

bool estEntier(double v)
{
    return std::floor(v) == v;
}

// The digits of a whole number, in groups of three from the units when asked.
QString entierEcrit(double entier, bool groupes)
{
    QString chiffres = QString::number(entier, 'f', 0);
    if (!groupes)
        return chiffres;
    for (qsizetype i = chiffres.size() - 3; i > 0; i -= 3)
        chiffres.insert(i, QLatin1Char(' '));
    return chiffres;
}

// The last operation performed, for the remainder shown below lesson 61.
struct DerniereOperation {
    bool divisionEntiere = false;
    double dividende = 0.0;
    double diviseur = 0.0;
    double quotient = 0.0;
};

// Works the operators of one kind out, from left to right. An operator takes the
// number on its left and the next non-empty number on its right; the result takes
// the left number's place and the operator that followed the right number comes to
// the left number's place, to be looked at again. False on a division by 0.
bool calculerGenre(QList<Nombre> &nombres, QList<QChar> &operateurs, QChar genre,
                   DerniereOperation &derniere)
{
    for (qsizetype i = 0; i < operateurs.size(); ++i) {
        while (operateurs[i] == genre) {
            qsizetype j = i + 1;
            while (j < nombres.size() && nombres[j].vide)
                ++j;
            if (j >= nombres.size()) {
                operateurs[i] = QChar(); // nothing on its right: dropped
                break;
            }
            const double a = nombres[i].valeur;
            const double b = nombres[j].valeur;
            double r = 0.0;
            derniere = DerniereOperation{};
            if (genre == QChar(signeDivision)) {
                if (b == 0.0)
                    return false;
                r = a / b;
                derniere.divisionEntiere = estEntier(a) && estEntier(b);
                derniere.dividende = a;
                derniere.diviseur = b;
                derniere.quotient = r;
            } else if (genre == QLatin1Char('x')) {
                r = a * b;
            } else if (genre == QLatin1Char('-')) {
                r = a - b;
            } else {
                r = a + b;
            }
            nombres[i].valeur = r;
            nombres[i].vide = false;
            nombres[j].vide = true;
            nombres[j].valeur = 0.0;
            const QChar suivant = j < operateurs.size() ? operateurs[j] : QChar();
            if (j < operateurs.size())
                operateurs[j] = QChar();
            operateurs[i] = suivant;
        }
    }
    return true;
}

} // namespace

Evaluation evaluer(const QString &texte, ModeEvaluation mode, int lecon)
{
    Evaluation resultat;
    const QString ligne = texte.trimmed();
    const bool calcul = mode == ModeEvaluation::calcul;

    QList<Nombre> nombres(1);
    QList<QChar> operateurs;
    bool uniteCommencee = false;
    // In calculation mode an operator may not follow an operator or a comma with no
    // digit between them.
    enum class Dernier { rien, chiffre, operateur, virgule } dernier = Dernier::rien;

    for (qsizetype i = 0; i < ligne.size(); ++i) {
        const QChar c = ligne[i];
        if (c == QLatin1Char(' '))
            continue;
        if (c == QLatin1Char(',')) {
            nombres.last().chiffres += QLatin1Char('.');
            nombres.last().vide = false;
            dernier = Dernier::virgule;
            continue;
        }
        if (c.isDigit() && c.unicode() < 128 && !uniteCommencee) {
            nombres.last().chiffres += c;
            nombres.last().vide = false;
            dernier = Dernier::chiffre;
            continue;
        }
        if (!calcul && (uniteCommencee || !estOperateur(c))) {
            uniteCommencee = true;
            resultat.unite += c;
            if (!estOperateur(c))
                continue;
        }
        if (estOperateur(c)) {
            // "++" counts once: the same operator typed again directly is skipped.
            while (i + 1 < ligne.size() && ligne[i + 1] == c) {
                ++i;
                if (uniteCommencee)
                    resultat.unite += c;
            }
            if (calcul && (dernier == Dernier::operateur || dernier == Dernier::virgule
                           || nombres.size() >= 10))
                return resultat;
            operateurs.append(c);
            nombres.append(Nombre{});
            dernier = Dernier::operateur;
        }
        // Any other character is ignored in calculation mode.
    }

    for (Nombre &n : nombres)
        n.valeur = n.vide ? 0.0 : valeurChiffres(n.chiffres);

    DerniereOperation derniere;
    for (QChar genre : {QChar(signeDivision), QChar(QLatin1Char('x')), QChar(QLatin1Char('-')),
                        QChar(QLatin1Char('+'))}) {
        if (!calculerGenre(nombres, operateurs, genre, derniere))
            return resultat;
    }

    const double valeur = std::floor(nombres.first().valeur * 1000.0 + 0.5) / 1000.0;
    if (calcul && (valeur > 1e12 || valeur < -1e14))
        return resultat;

    const double absolue = std::fabs(valeur);
    const double entiere = std::floor(absolue);
    QString ecrit = entierEcrit(entiere, valeur >= 10000.0);
    if (valeur < 0)
        ecrit.prepend(QLatin1Char('-'));
    if (!estEntier(valeur)) {
        if (calcul && derniere.divisionEntiere && lecon < 61 && derniere.quotient > 1.0) {
            const double reste = derniere.dividende
                                 - std::floor(derniere.quotient) * derniere.diviseur;
            ecrit += QStringLiteral(" reste ") + QString::number(reste, 'f', 0);
        } else {
            // The thousandths of the fraction, so that 2.3 gives ",3" and not the
            // ",299" its binary value would truncate to.
            const long long milliemes = std::min(999LL, std::llround((absolue - entiere) * 1000.0));
            if (milliemes > 0) {
                QString decimales = QStringLiteral("%1").arg(milliemes, 3, 10, QLatin1Char('0'));
                while (decimales.endsWith(QLatin1Char('0')))
                    decimales.chop(1);
                ecrit += QLatin1Char(',') + decimales;
            }
        }
    }

    resultat.accepte = true;
    resultat.valeur = valeur;
    resultat.texte = ecrit;
    return resultat;
}

QChar toucheCalculatrice(QChar c)
{
    c = c.toLower();
    if (c == QLatin1Char('*'))
        return QLatin1Char('x');
    if (c == QLatin1Char('.'))
        return QLatin1Char(',');
    if (c == QLatin1Char('/') || c == QChar(0x00E9))
        return QChar(signeDivision);
    const bool permis = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-')
                        || c == QLatin1Char('+') || c == QLatin1Char('x') || c == QLatin1Char(' ')
                        || c == QLatin1Char(',') || c == QChar(signeDivision);
    return permis ? c : QChar();
}
