/*
 * Holds the installed Parole behind parole(); a voiceless default answers every call, reports
 * nothing spoken and no voice, and comes back when null is installed.
 */
#include "core/parole.h"

namespace {

class Muette final : public Parole {
public:
    void parler(const QString &, int) override {}
    void arreter() override {}
    bool parle() const override { return false; }
    bool disponible() const override { return false; }
};

Muette muette;
Parole *active = &muette;

} // namespace

Parole &parole()
{
    return *active;
}

void installerParole(Parole *p)
{
    active = p ? p : &muette;
}
