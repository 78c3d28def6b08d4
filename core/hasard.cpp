/*
 * Draws come first from the queue that imposer sets, then from one Mersenne Twister shared by the
 * whole program. It starts from a fixed seed until semer or semerHorloge reseeds it.
 */
#include "core/hasard.h"

#include "core/horloge.h"

#include <cmath>
#include <random>

namespace hasard {
namespace {

std::mt19937 &generateur()
{
    static std::mt19937 g(12345u);
    return g;
}

QList<double> &imposes()
{
    static QList<double> v;
    return v;
}

} // namespace

double tirage()
{
    if (!imposes().isEmpty())
        return imposes().takeFirst();
    // The canonical draw is scaled just below 1, so the result stays inside [0, 1) even if the
    // draw comes out as exactly 1.0.
    return std::generate_canonical<double, 32>(generateur()) * (1.0 - 1e-12);
}

void semerHorloge()
{
    semer(static_cast<quint32>(horloge().secondes() * 1000.0));
}

void semer(quint32 graine)
{
    generateur().seed(graine);
}

void imposer(const QList<double> &valeurs)
{
    imposes() = valeurs;
}

} // namespace hasard

long long arrondi(double valeur)
{
    return static_cast<long long>(std::nearbyint(valeur));
}
