#pragma once
// The program's voice, loaded the first time it is wanted. The voice (eSpeak NG
// played through Qt Multimedia) lives in a module of its own, "voix": neither its
// libraries nor its engine are loaded while the program starts, and a teacher's
// session, or a class with reading aloud off, never loads them. Where no module
// is found or it does not load, there is no voice: disponible() is false, and the
// screens offer no reading.

#include "core/parole.h"

#include <QLibrary>
#include <QStringList>

#include <memory>

class VoixAuBesoin final : public Parole {
public:
    // dossiers: the folders where the module is looked for, in order.
    explicit VoixAuBesoin(QStringList dossiers);
    ~VoixAuBesoin() override;

    void parler(const QString &mots, int vitesse) override;
    void arreter() override;
    bool parle() const override;
    bool disponible() const override;

    // True once the module has been looked for (whether found or not).
    bool cherchee() const { return m_cherchee; }

    // The name of the function the module exports, which makes its voice.
    static constexpr const char *fabrique = "quendral_creer_voix";

private:
    Parole *voix() const;

    QStringList m_dossiers;
    mutable bool m_cherchee = false;
    mutable QLibrary m_module;
    mutable std::unique_ptr<Parole> m_voix;
};
