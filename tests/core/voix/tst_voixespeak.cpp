// The program's real voice, on this machine, without a sound card: a sentence of
// the first lesson is synthesised and the samples are checked as French speech.

#include "core/diction.h"
#include "core/texte.h"
#include "core/voix/voixespeak.h"

#include <QFile>
#include <QTest>

#include <cmath>

namespace {

// The first problem of the first lesson, as the shipped data hold it.
QString premierprobleme()
{
    QFile f(qEnvironmentVariable("QUENDRAL_DONNEES") + QStringLiteral("/LECON1.QLV"));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return texte::depuisAnsi(texte::lignes(f.readAll()).value(0));
}

struct Analyse {
    double secondes = 0;
    double efficace = 0;     // root mean square of the samples
    double partsonore = 0;   // share of 20 ms frames above a whisper
    double partsilence = 0;  // share of 20 ms frames of silence
};

Analyse analyser(const QByteArray &pcm, int frequence)
{
    Analyse a;
    const auto *e = reinterpret_cast<const qint16 *>(pcm.constData());
    const qsizetype n = pcm.size() / 2;
    if (n == 0 || frequence <= 0)
        return a;
    a.secondes = static_cast<double>(n) / frequence;
    double somme = 0;
    for (qsizetype i = 0; i < n; ++i)
        somme += static_cast<double>(e[i]) * e[i];
    a.efficace = std::sqrt(somme / static_cast<double>(n));
    const qsizetype trame = frequence / 50;
    int trames = 0, sonores = 0, silences = 0;
    for (qsizetype debut = 0; debut + trame <= n; debut += trame) {
        double s = 0;
        for (qsizetype i = debut; i < debut + trame; ++i)
            s += static_cast<double>(e[i]) * e[i];
        const double rms = std::sqrt(s / static_cast<double>(trame));
        ++trames;
        if (rms > 500)
            ++sonores;
        else if (rms < 100)
            ++silences;
    }
    a.partsonore = static_cast<double>(sonores) / trames;
    a.partsilence = static_cast<double>(silences) / trames;
    return a;
}

int mots(const QString &t)
{
    return static_cast<int>(t.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
}

} // namespace

class TestVoixEspeak : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void voixfrancaise();
    void parolereelle();
    void dureeproportionnelle();
    void vitesse();
    void parlersansattendre();
    void donneesabsentes();

private:
    VoixEspeak *m_voix = nullptr;
    QString m_phrase;
};

void TestVoixEspeak::initTestCase()
{
    m_voix = new VoixEspeak(QString(), this);
    QVERIFY2(m_voix->disponible(), "the French voice of espeak-ng-data must be installed");
    m_phrase = diction::pourloreille(premierprobleme());
    QVERIFY(m_phrase.startsWith(QStringLiteral("Dans le panier de la cuisine, il y a deux poires.")));
}

void TestVoixEspeak::voixfrancaise()
{
    QVERIFY2(m_voix->langue().startsWith(QStringLiteral("fr")), qPrintable(m_voix->langue()));
    QVERIFY(m_voix->frequence() >= 8000);
}

void TestVoixEspeak::parolereelle()
{
    const QByteArray pcm = m_voix->synthetiser(m_phrase, 150);
    const Analyse a = analyser(pcm, m_voix->frequence());
    qInfo("%s: %.2f s, RMS %.0f, %.0f %% voiced frames, %.0f %% silent frames", qPrintable(m_phrase), a.secondes,
          a.efficace, 100 * a.partsonore, 100 * a.partsilence);
    // Not silent, and shaped as speech: sound most of the time, with the short
    // silences between words and sentences.
    QVERIFY(a.efficace > 500);
    QVERIFY(a.partsonore > 0.4);
    QVERIFY(a.partsilence > 0.02);
    // About the time a reader takes: at 150 words a minute, 0.4 s a word.
    const double parmot = a.secondes / mots(m_phrase);
    QVERIFY2(parmot > 0.2 && parmot < 0.8, qPrintable(QString::number(parmot)));
}

void TestVoixEspeak::dureeproportionnelle()
{
    const QString courte = QStringLiteral("Dans le panier de la cuisine, il y a deux poires.");
    const double d1 = analyser(m_voix->synthetiser(courte, 150), m_voix->frequence()).secondes;
    const double d2 = analyser(m_voix->synthetiser(m_phrase, 150), m_voix->frequence()).secondes;
    const double rapportmots = static_cast<double>(mots(m_phrase)) / mots(courte);
    const double rapportdurees = d2 / d1;
    qInfo("%d words %.2f s, %d words %.2f s", mots(courte), d1, mots(m_phrase), d2);
    QVERIFY2(rapportdurees > rapportmots * 0.6 && rapportdurees < rapportmots * 1.6,
             qPrintable(QStringLiteral("%1 / %2").arg(rapportdurees).arg(rapportmots)));
}

void TestVoixEspeak::vitesse()
{
    const double lente = analyser(m_voix->synthetiser(m_phrase, 90), m_voix->frequence()).secondes;
    const double normale = analyser(m_voix->synthetiser(m_phrase, 150), m_voix->frequence()).secondes;
    QVERIFY2(lente > normale * 1.3, qPrintable(QStringLiteral("%1 %2").arg(lente).arg(normale)));
}

void TestVoixEspeak::parlersansattendre()
{
    // No sound card here: the reading is synthesised all the same, and ends.
    m_voix->parler(m_phrase, 250);
    QVERIFY(m_voix->parle());
    QTRY_VERIFY_WITH_TIMEOUT(m_voix->echantillonsrecus() > 0, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_voix->parle(), 30000);
    // A reading stopped at once stops the engine; the next one still works.
    m_voix->parler(m_phrase, 150);
    m_voix->arreter();
    QVERIFY(!m_voix->parle());
    m_voix->parler(QStringLiteral("Tu as bien travaillé."), 150);
    QTRY_VERIFY_WITH_TIMEOUT(m_voix->echantillonsrecus() > 0, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_voix->parle(), 30000);
}

void TestVoixEspeak::donneesabsentes()
{
    // The engine is one per process: a second voice has none, and says so, as a
    // machine without the French voice does; the screens then offer no reading.
    VoixEspeak autre(QStringLiteral("/nonexistent"));
    QVERIFY(!autre.disponible());
    QVERIFY(autre.synthetiser(m_phrase, 150).isEmpty());
    autre.parler(m_phrase, 150);
    QVERIFY(!autre.parle());
}

QTEST_GUILESS_MAIN(TestVoixEspeak)
#include "tst_voixespeak.moc"
