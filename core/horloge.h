#pragma once
// The seam of time: the time of day, today's date, and the waits that keep the
// screen alive. The real clock reads the system clock and lets the event loop run
// while it waits; tests install one that moves on at once.

#include <QDate>

#include <functional>

class Horloge {
public:
    virtual ~Horloge() = default;
    // Seconds since midnight, with fractions.
    virtual double secondes() const = 0;
    virtual QDate aujourdhui() const = 0;
    // Waits the given seconds while the window system handles pending events.
    virtual void attendre(double secondes) = 0;
    // The same wait, ended as soon as fini() turns true (a screen closed by an
    // event handled meanwhile). A clock whose waits pass at once waits whole.
    virtual void attendrejusqua(double secondes, const std::function<bool()> &fini)
    {
        static_cast<void>(fini);
        attendre(secondes);
    }
};

Horloge &horloge();
void installerHorloge(Horloge *h); // nullptr puts back the system clock

// A clock for tests: time only moves when a wait is asked for or when set.
class HorlogeManuelle final : public Horloge {
public:
    double secondes() const override { return m_secondes; }
    QDate aujourdhui() const override { return m_date; }
    void attendre(double s) override { m_secondes += s; m_attente += s; }
    void regler(double s) { m_secondes = s; }
    void reglerDate(const QDate &d) { m_date = d; }
    double attenteTotale() const { return m_attente; }

private:
    double m_secondes = 36000.0;
    double m_attente = 0.0;
    QDate m_date = QDate(2026, 9, 1);
};
