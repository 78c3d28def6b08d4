#include "estimation.h"

#include "nombres.h"

#include <QStringList>

#include <vector>

namespace fairelecons {
namespace {

// The round steps, in thousandths: 0,01 0,02 0,05 0,1 ... 1 2 5 10 20 25 50 100 ...
std::vector<qint64> pas()
{
    std::vector<qint64> r;
    for (qint64 p = 10; p <= 100000000; p *= 10) {
        r.push_back(p);
        r.push_back(2 * p);
        if (p >= 10000)
            r.push_back(25 * p / 10);
        r.push_back(5 * p);
    }
    return r;
}

// The round steps that suit the answer, the largest first: at least three steps
// fit in the answer, and the answer is not halfway between two multiples.
std::vector<qint64> pasPossibles(qint64 reponse, bool entiers)
{
    std::vector<qint64> r;
    const std::vector<qint64> tous = pas();
    for (auto i = tous.rbegin(); i != tous.rend(); ++i) {
        const qint64 s = *i;
        if (reponse < 3 * s || (entiers && s < 1000))
            continue;
        if (2 * (reponse % s) == s)
            continue;
        r.push_back(s);
    }
    return r;
}

} // namespace

Estimation faireEstimation(qint64 reponse, bool choix, bool entiers, HasardFixe &h)
{
    const std::vector<qint64> possibles = pasPossibles(reponse, entiers);
    if (possibles.empty()) {
        // An answer too small for round steps (1 or 2): ask whether it is more
        // than the next whole number.
        const qint64 seuil = (reponse / 1000 + 1) * 1000;
        return {QLatin1Char('>') + ecrireMilliemes(seuil), QStringLiteral("n")};
    }
    // The largest step, or now and then the next one, for variety.
    qint64 s = possibles.front();
    if (possibles.size() > 1 && 20 * possibles[1] >= reponse && h.uneFoisSur(3))
        s = possibles[1];
    const qint64 proche = (reponse + s / 2) / s * s;
    Estimation e;
    if (choix) {
        const qint64 p = h.entre(0, std::min<qint64>(3, proche / s - 1));
        QStringList nombres;
        for (qint64 i = 0; i < 4; ++i)
            nombres << ecrireMilliemes(proche + (i - p) * s);
        e.question = nombres.join(QLatin1Char('/'));
        e.lettre = QString(QChar(static_cast<char16_t>(u'a' + p)));
    } else {
        qint64 dessous = reponse / s * s;
        if (dessous == reponse)
            dessous -= s;
        const bool plusGrande = dessous > 0 && h.uneFoisSur(2);
        const qint64 seuil = plusGrande ? dessous : dessous + s + (dessous + s == reponse ? s : 0);
        e.question = QLatin1Char('>') + ecrireMilliemes(seuil);
        e.lettre = reponse > seuil ? QStringLiteral("o") : QStringLiteral("n");
    }
    return e;
}

} // namespace fairelecons
