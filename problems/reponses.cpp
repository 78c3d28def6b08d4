/*
 * Reads the expected answer of a problem, builds the estimation question, works out the text of
 * the information box and judges the pupil's final answer and its unit. lireNombre is the one
 * number reader behind the expected answer and the note number, while the pupil's answer is read
 * by evaluer. jugerReponse checks the number first, and only a matching number goes on to
 * uniteAcceptee. texteInformation and questionEstimation both read the estimation field through
 * choixEstimation and nombreEstimation.
 */
#include "problems/reponses.h"

#include "core/texte.h"
#include "problems/evaluateur.h"

#include <cmath>

namespace {

const QString crlf = QStringLiteral("\r\n");

// A number read from the start of a text as the program's readers always read it:
// blanks skipped wherever they are, an optional sign, digits and one decimal point;
// the first character that cannot continue the number ends it.
double lireNombre(const QString &texte, bool decimales)
{
    // Example: " 1 2.5 m" skips its blanks, collects "12.5" and stops at "m", giving 12.5; a sign
    // is taken only as the first character kept, so "3-4" reads as 3.
    QString lu;
    bool point = false;
    for (const QChar c : texte) {
        if (c == QLatin1Char(' '))
            continue;
        if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && lu.isEmpty()) {
            lu += c;
        } else if (c.isDigit() && c.unicode() < 128) {
            lu += c;
        } else if (decimales && c == QLatin1Char('.') && !point) {
            point = true;
            lu += c;
        } else {
            break;
        }
    }
    // A number ended by its point, such as "3.", reads as 3.
    if (lu.endsWith(QLatin1Char('.')))
        lu.chop(1);
    bool ok = false;
    const double v = lu.toDouble(&ok);
    // A text with no digit, such as "" or "-", gives 0.
    return ok ? v : 0.0;
}

// The characters 2 to 10 of an estimation field: the number after ">".
QString nombreEstimation(const QString &estimation)
{
    return estimation.mid(1, 9);
}

bool memeValeur(double a, double b)
{
    // The tolerance is relative to b once |b| passes 1: 1e-6 for b = 1000, and 1e-9 absolute for b
    // = 0.5.
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b));
}

} // namespace

ReponseAttendue lireReponseAttendue(const QString &champ)
{
    ReponseAttendue r;
    // Commas become points before reading, so "2,5 kg" gives 2.5, while texte shows "2,5 kg" and
    // unite is "kg".
    QString avecPoints = champ;
    avecPoints.replace(QLatin1Char(','), QLatin1Char('.'));
    r.valeur = lireNombre(avecPoints, true);
    r.texte = champ;
    r.texte.replace(QLatin1Char('.'), QLatin1Char(','));
    for (const QChar c : champ) {
        if ((c.isDigit() && c.unicode() < 128) || c == QLatin1Char(' ') || c == QLatin1Char(',')
            || c == QLatin1Char('.'))
            continue;
        r.unite += c;
    }
    return r;
}

std::optional<QChar> toucheReponse(QChar touche, GenreReponse genre)
{
    QChar c = texte::capitaleSaisie(touche);
    switch (genre) {
    case GenreReponse::lettre:
        if (c < QLatin1Char('A') || c > QLatin1Char('D'))
            return std::nullopt;
        return c;
    case GenreReponse::ouiNon:
        if (c != QLatin1Char('O') && c != QLatin1Char('N'))
            return std::nullopt;
        return c;
    case GenreReponse::finale:
        break;
    }
    // In a final answer every other key passes unchanged after capitalisation.
    if (c == QLatin1Char('.'))
        c = QLatin1Char(',');
    return c;
}

QStringList choixEstimation(const QString &estimation)
{
    // Example: "20/ 40/60" gives "20", "40", "60" and ""; pieces after the fourth are dropped.
    QStringList morceaux = estimation.split(QLatin1Char('/'));
    QStringList choix;
    for (int i = 0; i < 4; ++i)
        choix << (i < morceaux.size() ? texte::sansBlancsDebut(morceaux[i]) : QString());
    return choix;
}

QuestionEstimation questionEstimation(const QString &estimation, const QString &uniteattendue)
{
    QuestionEstimation q;
    // A field without a leading ">" is a four-choice question, shown as "A) 20 km" and so on.
    if (!estimation.startsWith(QLatin1Char('>'))) {
        q.choix = true;
        q.genre = GenreReponse::lettre;
        q.question = QStringLiteral("La réponse sera environ ...") + crlf + crlf;
        const QStringList choix = choixEstimation(estimation);
        for (int i = 0; i < 4; ++i)
            q.question += QChar(u'A' + i) + QStringLiteral(") ") + choix[i] + QLatin1Char(' ')
                          + uniteattendue + crlf;
        q.instruction = QStringLiteral("Écris une des lettres (A,B,C ou D).  ");
    } else {
        q.choix = false;
        q.genre = GenreReponse::ouiNon;
        q.question = QStringLiteral("D'après toi, la réponse est-elle") + crlf
                     + QStringLiteral("plus grande que ")
                     + texte::sansBlancsDebut(nombreEstimation(estimation)) + QStringLiteral(" ?");
        q.instruction = QStringLiteral("OUI  ou  NON ?  ");
    }
    return q;
}

bool estimationJuste(QChar touche, const QString &reponseestimation)
{
    // The expected reply is stored in lower case ("o", "n", "a" to "d", as used below), hence both
    // comparisons.
    return QString(touche) == reponseestimation || QString(touche.toLower()) == reponseestimation;
}

std::optional<QString> texteInformation(const ContexteInformation &c)
{
    QString info = texte::sansBlancsDebut(c.information);
    // Only the first two characters are read, without decimals: "12 ..." gives 12, "7x" gives 7,
    // and a field not starting with a number gives 0.
    const int n = static_cast<int>(lireNombre(info.left(2), false));
    const QChar f = info.isEmpty() ? QChar() : info[0];
    if (n > 0 && n < 19 && c.note)
        info = c.note(n);
    // The help problem shows no box until a wrong answer exists; this also guarantees derniere
    // further down whenever aide is set.
    if (c.aide && !c.derniere)
        return std::nullopt;
    // Note 0 is taken only when the field starts with "0"; an empty or wordy field reads 0 too but
    // is returned as it is.
    if (n != 0 || f != QLatin1Char('0'))
        return info;

    // Note 0: worked out from the pupil's last answer.
    const double v = c.derniere ? c.derniere->valeur : -0.82;
    const double e = c.attendue;
    // Example: v = 4.5 and e = 5 tells the pupil that the answer is a whole number.
    if (std::floor(v) != v && (std::floor(v) == e || std::floor(v) + 1.0 == e))
        return QStringLiteral("La réponse est un nombre entier.");
    if (c.aide) {
        return QStringLiteral("La réponse est plus") + crlf
               + (e < v ? QStringLiteral("petite que ") : QStringLiteral("grande que "))
               + c.derniere->texte + QLatin1Char('.');
    }
    if (c.reponseestimation == QLatin1String("o") || c.reponseestimation == QLatin1String("n")) {
        return QStringLiteral("La réponse est plus") + crlf
               + (c.reponseestimation == QLatin1String("o") ? QStringLiteral("grande que ")
                                                            : QStringLiteral("petite que "))
               + QLatin1Char(' ') + nombreEstimation(c.estimation) + QLatin1Char('.');
    }
    const QStringList choix = choixEstimation(c.estimation);
    // The letter "a" to "d" picks a choice; any other reply leaves the choice empty.
    const int k = c.reponseestimation.isEmpty() ? -1 : c.reponseestimation[0].unicode() - u'a';
    const QString choisi = k >= 0 && k < 4 ? choix[k] : QString();
    return QStringLiteral(" La réponse est environ") + crlf + choisi + QLatin1Char(' ')
           + c.uniteattendue + QLatin1Char('.');
}

QString replier(const QString &texte)
{
    return texte::replierAccents(texte);
}

bool uniteAcceptee(const QString &saisie, const QString &uniteEleve, const QString &uniteAttendue)
{
    const QString e = replier(uniteAttendue);
    const QString u = replier(uniteEleve);
    // An empty expected unit, or one starting after "Z" such as a lower-case one, accepts any
    // unit.
    if (e.isEmpty() || e[0] > QLatin1Char('Z'))
        return true;
    // Example: "KG" against "KG" passes here, while "KM" against "KILOMETRES" needs the table
    // below.
    if (u.left(2) == e.left(2))
        return true;
    // saisie is compared as typed, without folding.
    if (saisie.contains(QLatin1Char(' ') + e.left(2)))
        return true;
    struct Paire {
        const char *eleve;
        const char *attendue;
    };
    // Each abbreviation must equal the pupil's unit exactly and the expected unit must start with
    // its partner.
    static const Paire paires[] = {{"M", "MET"},  {"KG", "KILOG"},  {"KM", "KILOM"}, {"CM", "CENTI"},
                                   {"$", "DOL"},  {"MM", "MILLIM"}, {"ML", "MILLIL"}};
    for (const Paire &p : paires)
        if (u == QLatin1String(p.eleve) && e.startsWith(QLatin1String(p.attendue)))
            return true;
    if (u.startsWith(QLatin1String("POU")) && e == QLatin1String("%"))
        return true;
    if (u.startsWith(QLatin1String("DO")) && e == QLatin1String("$"))
        return true;
    return false;
}

JugementReponse jugerReponse(const QString &saisie, const ReponseAttendue &attendue)
{
    JugementReponse j;
    const Evaluation ev = evaluer(saisie, ModeEvaluation::reponse, 0);
    // Only a division by 0 can refuse an answer; it reads as no number at all.
    j.valeur = ev.accepte ? ev.valeur : 0.0;
    j.texte = ev.accepte ? ev.texte : QStringLiteral("0");
    j.uniteEleve = ev.unite;
    j.uniteAttendue = replier(attendue.unite);
    // A wrong number gives fauxNombre whatever the unit, so the unit is looked at only once the
    // number matches.
    if (!memeValeur(j.valeur, attendue.valeur))
        j.verdict = Verdict::fauxNombre;
    else if (uniteAcceptee(saisie, j.uniteEleve, attendue.unite))
        j.verdict = Verdict::juste;
    else
        j.verdict = Verdict::uniteRefusee;
    return j;
}

QString messageUnite(const QString &uniteRepliee, const MesureLargeur &largeur)
{
    const QString debut = QStringLiteral("Termine la réponse par ");
    const QString fin = QStringLiteral("« ") + uniteRepliee + QStringLiteral(" ».");
    // Without a measuring function the message stays on one line.
    if (largeur && largeur(debut + fin) > 3150.0)
        return debut + crlf + fin;
    return debut + fin;
}
