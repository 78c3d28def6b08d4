#pragma once
// A clock for screen tests whose waits pass at once, and that lets a test look at
// the screen during each wait: installed while it lives, each wait recorded.

#include "core/horloge.h"

#include <QDate>
#include <QList>

#include <functional>

class HorlogeEspion final : public Horloge {
public:
    HorlogeEspion() { installerHorloge(this); }
    ~HorlogeEspion() override { installerHorloge(nullptr); }
    double secondes() const override { return m_secondes; }
    QDate aujourdhui() const override { return QDate(2026, 9, 1); }
    void attendre(double s) override
    {
        m_secondes += s;
        attentes.append(s);
        if (pendant)
            pendant(s);
    }
    // Time passing without a wait of the program's (the pupil thinking).
    void avancer(double s) { m_secondes += s; }
    int appels() const { return static_cast<int>(attentes.size()); }

    // Called during each wait, with its length.
    std::function<void(double)> pendant;
    QList<double> attentes;

private:
    double m_secondes = 36000.0;
};
