#include "core/voixaubesoin.h"

#include <QDir>

VoixAuBesoin::VoixAuBesoin(QStringList dossiers) : m_dossiers(std::move(dossiers)) {}

VoixAuBesoin::~VoixAuBesoin()
{
    // The voice is made by the module's code: it goes before the module could.
    m_voix.reset();
}

Parole *VoixAuBesoin::voix() const
{
    if (m_cherchee)
        return m_voix.get();
    m_cherchee = true;
    for (const QString &dossier : m_dossiers) {
        // Without a suffix QLibrary tries the system's own (voix.so, voix.dll).
        m_module.setFileName(QDir(dossier).filePath(QStringLiteral("voix")));
        if (!m_module.load())
            continue;
        using Fabrique = Parole *(*)();
        if (auto creer = reinterpret_cast<Fabrique>(m_module.resolve(fabrique))) {
            m_voix.reset(creer());
            if (m_voix)
                return m_voix.get();
        }
        m_module.unload();
    }
    return nullptr;
}

void VoixAuBesoin::parler(const QString &mots, int vitesse)
{
    if (Parole *v = voix())
        v->parler(mots, vitesse);
}

void VoixAuBesoin::arreter()
{
    // Never loaded: nothing is being read.
    if (m_voix)
        m_voix->arreter();
}

bool VoixAuBesoin::parle() const
{
    return m_voix && m_voix->parle();
}

bool VoixAuBesoin::disponible() const
{
    const Parole *v = voix();
    return v && v->disponible();
}
