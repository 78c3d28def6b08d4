#pragma once
// A computer of a classroom for tests: its name, the process the program runs as,
// and the other processes still running on it. Installed while it lives.

#include "core/verrou.h"

#include <QSet>

class PosteEssai final : public Poste {
public:
    PosteEssai() { installerPoste(this); }
    ~PosteEssai() override { installerPoste(nullptr); }

    QString nom() const override { return m_nom; }
    qint64 processus() const override { return m_pid; }
    bool processusVivant(qint64 pid) const override { return pid == m_pid || vivants.contains(pid); }

    void devenir(const QString &nom, qint64 pid = 100)
    {
        m_nom = nom;
        m_pid = pid;
    }

    QSet<qint64> vivants;

private:
    QString m_nom = QStringLiteral("POSTE01");
    qint64 m_pid = 100;
};
