#pragma once
// A voice for tests: records the words it is given and speaks until stopped.

#include "core/parole.h"

#include <QList>
#include <QString>

class ParoleTest final : public Parole {
public:
    explicit ParoleTest(bool disponible = true) : m_disponible(disponible) { installerParole(this); }
    ~ParoleTest() override { installerParole(nullptr); }

    void parler(const QString &mots, int vitesse) override
    {
        m_lus << mots;
        m_vitesse = vitesse;
        m_parle = true;
    }
    void arreter() override
    {
        if (m_parle)
            ++m_arrets;
        m_parle = false;
    }
    bool parle() const override { return m_parle; }
    bool disponible() const override { return m_disponible; }

    const QList<QString> &lus() const { return m_lus; }
    QString dernier() const { return m_lus.isEmpty() ? QString() : m_lus.last(); }
    int vitesse() const { return m_vitesse; }
    // Readings stopped before their end.
    int arrets() const { return m_arrets; }
    void vider()
    {
        m_lus.clear();
        m_arrets = 0;
    }
    // The reading comes to its end by itself.
    void finir() { m_parle = false; }

private:
    bool m_disponible;
    bool m_parle = false;
    int m_vitesse = 0;
    int m_arrets = 0;
    QList<QString> m_lus;
};
