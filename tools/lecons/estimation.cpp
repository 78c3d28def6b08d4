#include "estimation.h"

#include "nombres.h"

#include <QStringList>

#include <cstdlib>
#include <vector>

namespace fairelecons {
namespace {

// The round steps, in thousandths, the smallest first: 0,01 0,02 0,05 0,1 ... 1 2
// 5 10 20 25 50 100 ...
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

QString lettre(qint64 i)
{
    return QString(QChar(static_cast<char16_t>(u'a' + i)));
}

// Four choices on a grid of round steps of a fifth of the answer or more, the
// answer off the grid and a tenth of the step or more away from the midpoint of
// its two neighbours. The smallest step that allows it; the place of the right
// choice drawn among those whose numbers avoid the text's.
bool quatreChoix(qint64 reponse, bool entiers, const std::set<qint64> &aEviter, HasardFixe &h, Estimation &e)
{
    for (const qint64 s : pas()) {
        if (5 * s < reponse || (entiers && s % 1000 != 0) || s > reponse)
            continue;
        // The answer off the grid, and not near the middle of its two grid
        // neighbours (less than a tenth of the step from it), where choosing
        // between them would be a coin toss.
        const qint64 reste = reponse % s;
        if (reste == 0 || 5 * std::abs(2 * reste - s) < s)
            continue;
        const qint64 proche = (reponse + s / 2) / s * s;
        std::vector<qint64> places;
        for (qint64 p = 0; p <= std::min<qint64>(3, proche / s - 1); ++p) {
            bool libre = true;
            for (qint64 i = 0; i < 4; ++i)
                libre = libre && !aEviter.count(proche + (i - p) * s);
            if (libre)
                places.push_back(p);
        }
        if (places.empty())
            continue;
        const qint64 p = h.parmi(places);
        QStringList nombres;
        for (qint64 i = 0; i < 4; ++i)
            nombres << ecrireMilliemes(proche + (i - p) * s);
        e.question = nombres.join(QLatin1Char('/'));
        e.lettre = lettre(p);
        return true;
    }
    return false;
}

// A round threshold a quarter of the answer away or more, and not so far that the
// question answers itself: within 60 % of the answer when a round number fits,
// else a little further.
Estimation seuil(qint64 reponse, bool entiers, const std::set<qint64> &aEviter, HasardFixe &h)
{
    // The roundest step not above a quarter of the answer (a whole one in whole
    // lessons).
    qint64 s = entiers ? 1000 : 10;
    for (const qint64 p : pas())
        if (4 * p <= reponse && (!entiers || p % 1000 == 0))
            s = std::max(s, p);
    for (const qint64 limite : {60, 100, 200, 400}) {
        std::vector<qint64> seuils;
        for (qint64 t = s; 100 * (t - reponse) <= limite * reponse; t += s) {
            const qint64 ecart = std::abs(t - reponse);
            if (4 * ecart >= reponse && 100 * ecart <= limite * reponse && !aEviter.count(t))
                seuils.push_back(t);
        }
        if (!seuils.empty()) {
            const qint64 t = h.parmi(seuils);
            return {QLatin1Char('>') + ecrireMilliemes(t), reponse > t ? QStringLiteral("o") : QStringLiteral("n")};
        }
    }
    // Out of reach of any sensible source (the text holds every number nearby).
    return {};
}

} // namespace

Estimation faireEstimation(qint64 reponse, bool choix, bool entiers, const std::set<qint64> &aEviter,
                           HasardFixe &h)
{
    std::set<qint64> evites = aEviter;
    evites.insert(reponse);
    Estimation e;
    if (choix && quatreChoix(reponse, entiers, evites, h, e))
        return e;
    return seuil(reponse, entiers, evites, h);
}

} // namespace fairelecons
