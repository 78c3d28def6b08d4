#pragma once
// The program's voice: eSpeak NG's French voice, working offline from the Debian
// packages libespeak-ng1 and espeak-ng-data. The engine is loaded the first time
// the voice is wanted, and the words synthesised, on a thread of their own,
// sentence by sentence; the samples are
// played through Qt Multimedia as soon as the first ones come, so that neither the
// start of the program nor anything on screen waits for the voice. A machine
// without a sound output still synthesises (and nothing is heard); a machine
// without the French voice has no voice at all: disponible() is false.

#include "core/parole.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

class QAudioSink;
class QIODevice;
class QTimer;

class VoixEspeak final : public QObject, public Parole {
    Q_OBJECT
public:
    // The voice's data are looked for where the system keeps them; a test may
    // name another folder (one that holds "espeak-ng-data").
    explicit VoixEspeak(const QString &donnees = QString(), QObject *parent = nullptr);
    ~VoixEspeak() override;

    void parler(const QString &mots, int vitesse) override;
    void arreter() override;
    bool parle() const override;
    // Waits, the first time, for the engine to be loaded.
    bool disponible() const override;

    // The language the voice reports ("fr"), its sample rate, and the words
    // synthesised into a buffer of 16-bit mono samples, without playing them.
    QString langue() const;
    int frequence() const
    {
        attendrePret();
        return m_frequence;
    }
    QByteArray synthetiser(const QString &mots, int vitesse);

    // Samples synthesised for the reading in progress (for the latency benchmark).
    qint64 echantillonsrecus() const { return m_recus.load(); }

    // Called by the engine with each block of samples (on the synthesising thread).
    static int rappel(short *ondes, int nombre, void *evenements);

private:
    struct Travail {
        quint64 numero = 0;
        QString mots;
        int vitesse = 0;
    };
    void demarrer() const;
    void initialiser(const QByteArray &donnees);
    void boucle();
    void attendrePret() const;
    void pomper();
    void fin();

    bool m_disponible = false; // set by the engine's thread before m_pret
    bool m_pret = false;
    int m_frequence = 0;

    // The synthesis thread, started the first time the voice is wanted, and the
    // reading it works on.
    QByteArray m_chemin;
    mutable std::once_flag m_demarrage;
    mutable std::atomic<bool> m_lance{false};
    std::thread m_fil;
    std::mutex m_moteur;             // the engine: one synthesis at a time
    mutable std::mutex m_verrou;     // the work to do and the samples not yet played
    mutable std::condition_variable m_signal;
    bool m_quitter = false;
    bool m_aFaire = false;
    Travail m_travail;
    std::atomic<quint64> m_numero{0}; // the reading wanted now
    QByteArray m_tampon;              // samples not yet played
    bool m_synthesefinie = true;
    std::atomic<qint64> m_recus{0};
    // Synthesis into a buffer of the caller's (synthetiser) rather than the player.
    QByteArray *m_destination = nullptr;

    bool m_actif = false;
    QAudioSink *m_sortie = nullptr;
    QIODevice *m_flux = nullptr;
    QTimer *m_pompe = nullptr;
};
