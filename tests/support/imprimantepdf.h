#pragma once
// The program's own printer writing PDF files into a test's folder, and a clock held
// on a known day for the dates the pages and the files' names carry, both installed
// for the fixture's life.

#include "core/horloge.h"
#include "core/imprimante.h"
#include "printing/ecrans/imprimanteqt.h"

class ImprimantePdf {
public:
    explicit ImprimantePdf(const QString &dossier)
    {
        installerHorloge(&m_horloge);
        m_imprimante.versPdf(dossier);
        installerImprimante(&m_imprimante);
    }
    ~ImprimantePdf()
    {
        installerImprimante(nullptr);
        installerHorloge(nullptr);
    }
    ImprimantePdf(const ImprimantePdf &) = delete;
    ImprimantePdf &operator=(const ImprimantePdf &) = delete;

    ImprimanteQt &imprimante() { return m_imprimante; }
    HorlogeManuelle &horloge() { return m_horloge; }

private:
    HorlogeManuelle m_horloge;
    ImprimanteQt m_imprimante;
};
