#include "core/voix/voixespeak.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>

#include <espeak-ng/speak_lib.h>

#include <algorithm>

namespace {

// The instance that the engine's callback feeds: eSpeak NG is one engine per
// process.
VoixEspeak *instance = nullptr;

struct Etiquette {
    quint64 numero;
};

int rappelmoteur(short *ondes, int nombre, espeak_EVENT *evenements)
{
    return VoixEspeak::rappel(ondes, nombre, evenements);
}

} // namespace

VoixEspeak::VoixEspeak(const QString &donnees, QObject *parent) : QObject(parent)
{
    m_pompe = new QTimer(this);
    m_pompe->setInterval(10);
    connect(m_pompe, &QTimer::timeout, this, &VoixEspeak::pomper);
    if (instance) {
        m_pret = true; // one voice per process: a second one stays without voice
        return;
    }
    instance = this;
    m_chemin = donnees.toLocal8Bit();
}

// Loading the engine and its French voice takes some tens of milliseconds and some
// megabytes: it is done the first time the voice is wanted (the first activity
// screen, the settings' example), on the voice's own thread, so that neither the
// start of the program nor a teacher's session pays for it.
void VoixEspeak::demarrer() const
{
    std::call_once(m_demarrage, [this] {
        m_lance = true;
        auto *voix = const_cast<VoixEspeak *>(this);
        voix->m_fil = std::thread([voix] {
            voix->initialiser(voix->m_chemin);
            voix->boucle();
        });
    });
}

void VoixEspeak::initialiser(const QByteArray &donnees)
{
    bool ok = false;
    {
        std::lock_guard<std::mutex> moteur(m_moteur);
        // Samples come back through the callback in blocks of 40 ms: the first
        // block of a reading is ready quickly.
        m_frequence = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 40, donnees.isEmpty() ? nullptr : donnees.constData(),
                                        espeakINITIALIZE_DONT_EXIT);
        if (m_frequence > 0) {
            espeak_VOICE voulue{};
            voulue.languages = "fr";
            ok = espeak_SetVoiceByProperties(&voulue) == EE_OK && langue().startsWith(QLatin1String("fr"));
            if (ok)
                espeak_SetSynthCallback(&rappelmoteur);
            else
                espeak_Terminate();
        }
    }
    {
        std::lock_guard<std::mutex> g(m_verrou);
        m_disponible = ok;
        m_pret = true;
        if (!ok)
            m_quitter = true;
    }
    m_signal.notify_all();
}

void VoixEspeak::attendrePret() const
{
    if (instance == this)
        demarrer();
    std::unique_lock<std::mutex> g(m_verrou);
    m_signal.wait(g, [this] { return m_pret; });
}

bool VoixEspeak::disponible() const
{
    attendrePret();
    return m_disponible;
}

VoixEspeak::~VoixEspeak()
{
    if (instance != this)
        return;
    {
        std::lock_guard<std::mutex> g(m_verrou);
        m_quitter = true;
        ++m_numero;
    }
    m_signal.notify_all();
    if (m_fil.joinable())
        m_fil.join();
    if (m_sortie)
        m_sortie->stop();
    if (m_disponible)
        espeak_Terminate();
    instance = nullptr;
}

QString VoixEspeak::langue() const
{
    const espeak_VOICE *v = espeak_GetCurrentVoice();
    // The languages are a list of a priority byte followed by a name.
    return v && v->languages && v->languages[0] ? QString::fromLatin1(v->languages + 1) : QString();
}

int VoixEspeak::rappel(short *ondes, int nombre, void *evenements)
{
    VoixEspeak *v = instance;
    const auto *e = static_cast<espeak_EVENT *>(evenements);
    if (!v || !e)
        return 1;
    const auto *etiquette = static_cast<const Etiquette *>(e->user_data);
    // A reading stopped or replaced: the engine stops too.
    if (etiquette && etiquette->numero != v->m_numero.load())
        return 1;
    if (!ondes || nombre <= 0)
        return 0;
    const auto *octets = reinterpret_cast<const char *>(ondes);
    const qsizetype taille = static_cast<qsizetype>(nombre) * 2;
    // synthetiser() runs the engine on its caller's thread, under m_moteur.
    if (!etiquette) {
        if (v->m_destination)
            v->m_destination->append(octets, taille);
        return 0;
    }
    std::lock_guard<std::mutex> g(v->m_verrou);
    v->m_tampon.append(octets, taille);
    v->m_recus += nombre;
    return 0;
}

void VoixEspeak::boucle()
{
    for (;;) {
        Travail t;
        {
            std::unique_lock<std::mutex> g(m_verrou);
            m_signal.wait(g, [this] { return m_quitter || m_aFaire; });
            if (m_quitter)
                return;
            m_aFaire = false;
            t = m_travail;
        }
        Etiquette etiquette{t.numero};
        const QByteArray mots = t.mots.toUtf8();
        {
            std::lock_guard<std::mutex> moteur(m_moteur);
            espeak_SetParameter(espeakRATE, t.vitesse, 0);
            espeak_Synth(mots.constData(), static_cast<size_t>(mots.size()) + 1, 0, POS_CHARACTER, 0,
                         espeakCHARS_UTF8, nullptr, &etiquette);
        }
        std::lock_guard<std::mutex> g(m_verrou);
        if (t.numero == m_numero.load())
            m_synthesefinie = true;
    }
}

QByteArray VoixEspeak::synthetiser(const QString &mots, int vitesse)
{
    QByteArray resultat;
    if (!disponible())
        return resultat;
    const QByteArray texte = mots.toUtf8();
    std::lock_guard<std::mutex> moteur(m_moteur);
    m_destination = &resultat;
    espeak_SetParameter(espeakRATE, vitesse, 0);
    espeak_Synth(texte.constData(), static_cast<size_t>(texte.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                 nullptr, nullptr);
    m_destination = nullptr;
    return resultat;
}

void VoixEspeak::parler(const QString &mots, int vitesse)
{
    if (!disponible())
        return;
    arreter();
    {
        std::lock_guard<std::mutex> g(m_verrou);
        m_travail = Travail{m_numero.load(), mots, vitesse};
        m_aFaire = true;
        m_synthesefinie = false;
        m_recus = 0;
    }
    m_signal.notify_all();
    m_actif = true;

    // The sound output of the moment (a headset plugged in since the last
    // reading is taken); none on a machine without sound: the words are then
    // synthesised and dropped.
    const QAudioDevice sortie = QMediaDevices::defaultAudioOutput();
    if (!sortie.isNull()) {
        QAudioFormat format;
        format.setSampleRate(m_frequence);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        delete m_sortie;
        m_sortie = new QAudioSink(sortie, format, this);
        m_flux = m_sortie->start();
    }
    m_pompe->start();
}

void VoixEspeak::pomper()
{
    QByteArray bloc;
    bool finie = false;
    {
        std::lock_guard<std::mutex> g(m_verrou);
        qsizetype n = m_tampon.size();
        if (m_flux && m_sortie)
            n = std::min<qsizetype>(n, m_sortie->bytesFree());
        bloc = m_tampon.left(n);
        m_tampon.remove(0, n);
        finie = m_synthesefinie && m_tampon.isEmpty();
    }
    if (m_flux && !bloc.isEmpty())
        m_flux->write(bloc);
    if (!finie)
        return;
    // Everything is handed to the output: the reading ends when it has played.
    if (m_sortie && m_flux && m_sortie->error() == QAudio::NoError
        && m_sortie->bytesFree() < m_sortie->bufferSize() && m_sortie->state() == QAudio::ActiveState)
        return;
    fin();
}

void VoixEspeak::fin()
{
    m_pompe->stop();
    if (m_sortie) {
        m_sortie->stop();
        m_flux = nullptr;
    }
    m_actif = false;
}

void VoixEspeak::arreter()
{
    // Never loaded: nothing is being read.
    if (!m_lance || !disponible())
        return;
    {
        std::lock_guard<std::mutex> g(m_verrou);
        ++m_numero;
        m_aFaire = false;
        m_tampon.clear();
        m_synthesefinie = true;
    }
    fin();
}

bool VoixEspeak::parle() const
{
    return m_actif;
}
