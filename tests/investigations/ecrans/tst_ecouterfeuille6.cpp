// Reading aloud on the investigations screen, with a voice that records the words
// it is given: the instruction, the clues, the detective's message, the message
// after "Vérifier", and F2 with the clue under the mouse.

#include "core/diction.h"
#include "core/etatsession.h"
#include "core/hasard.h"
#include "investigations/ecrans/feuille6.h"

#include "support/clavier.h"
#include "support/dossiertemporaire.h"
#include "support/feuille6test.h"
#include "support/messagerietest.h"
#include "support/navigationtest.h"
#include "support/paroletest.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QtTest>

#include <memory>

// Each test opens its own screen through ouvrir, after init has prepared the session and the test
// voice.
class TestEcouterFeuille6 : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void boutonsDeLaSituation();
    void toucheF2();
    void messageApresVerification();
    void sansVoix();

private:
    void ouvrir();
    // The lookup stops the whole run with qFatal when a named control is missing, instead of
    // handing back a null pointer.
    template <typename T> T *c(const QString &nom) const
    {
        T *w = m_ecran->findChild<T *>(nom);
        if (!w)
            qFatal("no control %s", qPrintable(nom));
        return w;
    }
    void f2() { toucheFenetre(m_ecran.get(), Qt::Key_F2); }

    // init creates these in this order and cleanup destroys them in reverse, so the screen is gone
    // before the voice and the other helpers it was opened with.
    std::unique_ptr<DossierTemporaire> m_dossier;
    std::unique_ptr<MessagerieTest> m_messages;
    std::unique_ptr<NavigationTest> m_navigation;
    std::unique_ptr<ParoleTest> m_voix;
    std::unique_ptr<Feuille6> m_ecran;
};

void TestEcouterFeuille6::init()
{
    m_dossier = std::make_unique<DossierTemporaire>();
    m_messages = std::make_unique<MessagerieTest>();
    m_navigation = std::make_unique<NavigationTest>();
    m_voix = std::make_unique<ParoleTest>();
    hasard::imposer({});
    // The random source gets an empty imposed list and seed 11 before each test, so the screen's
    // draws repeat from run to run.
    hasard::semer(11);
    feuille6test::eleveALaLecon30();
    // Two children, two clues: the detective introduces himself.
    session().lotenquetes.fill(feuille6test::code(2, 3, 20, {3, 13}));
}

void TestEcouterFeuille6::cleanup()
{
    m_ecran.reset();
    m_voix.reset();
    m_navigation.reset();
    m_messages.reset();
    m_dossier.reset();
}

void TestEcouterFeuille6::ouvrir()
{
    // The screen is created only here, not in init, so sansVoix can replace the voice before the
    // screen exists.
    m_ecran = std::make_unique<Feuille6>();
    m_ecran->resize(1024, 768);
    m_ecran->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_ecran.get()));
    // The window is activated so that the key presses sent by f2 reach it.
    m_ecran->activateWindow();
    // QTRY_VERIFY waits for Minuterie1 to stop, so each test starts after whatever the timer runs
    // while the screen opens.
    QTRY_VERIFY(!c<QTimer>(QStringLiteral("Minuterie1"))->isActive());
}

void TestEcouterFeuille6::boutonsDeLaSituation()
{
    ouvrir();
    const QString indice0 = c<QLabel>(QStringLiteral("Etiquette8_0"))->text();
    const QString indice1 = c<QLabel>(QStringLiteral("Etiquette8_1"))->text();
    QVERIFY(!indice0.isEmpty() && !indice1.isEmpty());
    // Each case pairs a button's object name with the exact words the voice must receive when that
    // button is clicked.
    struct Cas {
        const char *bouton;
        QString mots;
    };
    const QList<Cas> cas = {
        {"EcouterConsigne", QStringLiteral("À l'aide des indices, complète les deux fiches de droite.")},
        {"EcouterIndices", diction::pourloreille(indice0 + QLatin1Char('\n') + indice1)},
        {"EcouterDetective", QStringLiteral("Je suis l'agent Tazmir. Lis les indices que j'ai notés pendant mon enquête. "
                                            "Puis, aide-moi à remplir chaque fiche.")},
    };
    for (const Cas &k : cas) {
        auto *b = c<QToolButton>(QString::fromLatin1(k.bouton));
        QVERIFY2(!b->isHidden(), k.bouton);
        QCOMPARE(b->accessibleName(), QStringLiteral("Écouter"));
        // The voice is finished before each click, so one button's reading does not carry into the
        // next.
        m_voix->finir();
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(m_voix->dernier(), k.mots);
    }
    // The clues are said in words: "Luc a 3 jeux de plus" is "Luc a trois jeux de plus".
    QVERIFY(!m_voix->lus().at(1).contains(QRegularExpression(QStringLiteral("\\d"))));
    // The buttons sit in the title row of the panel, clear of "INDICES".
    const QLabel *titre = c<QLabel>(QStringLiteral("Etiquette11"));
    const int largeurTitre = titre->fontMetrics().horizontalAdvance(titre->text());
    // This is the rectangle of the title's text, centred in its label. For example, a label at x
    // 100 and 300 wide with text 80 wide gives the span from 210 to 290.
    const QRect mot(titre->x() + (titre->width() - largeurTitre) / 2, titre->y(), largeurTitre, titre->height());
    for (const char *nom : {"EcouterConsigne", "EcouterIndices"}) {
        const QRect r = c<QToolButton>(QString::fromLatin1(nom))->geometry();
        QVERIFY(!r.intersects(mot));
        QVERIFY(!r.intersects(c<QWidget>(QStringLiteral("Etiquette8_0"))->geometry()));
    }
    // The number boxes keep the focus.
    QVERIFY(c<QLineEdit>(QStringLiteral("Texte1_0"))->hasFocus());
}

void TestEcouterFeuille6::toucheF2()
{
    ouvrir();
    // The mouse away from the clues: the instruction.
    QTest::mouseMove(m_ecran.get(), QPoint(m_ecran->width() - 2, m_ecran->height() - 2));
    f2();
    QCOMPARE(m_voix->dernier(), QStringLiteral("À l'aide des indices, complète les deux fiches de droite."));
    // A second F2 while the instruction is being read leaves the voice silent.
    f2();
    QVERIFY(!m_voix->parle());
    // The clue under the mouse.
    auto *indice = c<QLabel>(QStringLiteral("Etiquette8_1"));
    // The real cursor is moved onto the centre of the second clue, so F2 reads that clue instead
    // of the instruction.
    QCursor::setPos(indice->mapToGlobal(indice->rect().center()));
    f2();
    QCOMPARE(m_voix->dernier(), diction::pourloreille(indice->text()));
}

void TestEcouterFeuille6::messageApresVerification()
{
    ouvrir();
    // Checking with every number box still empty brings up the message that asks for a number on
    // each card.
    QTest::mouseClick(c<QPushButton>(QStringLiteral("Commande1_0")), Qt::LeftButton);
    auto *message = c<QLabel>(QStringLiteral("Etiquette13"));
    QVERIFY(!message->isHidden());
    auto *b = c<QToolButton>(QStringLiteral("EcouterMessage"));
    QVERIFY(!b->isHidden());
    // The listen button must sit entirely to the left of the message.
    QVERIFY(b->geometry().right() < message->x());
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(m_voix->dernier(), QStringLiteral("Il faut écrire un nombre sur chacune des fiches."));
    m_voix->finir();
    // While the message is shown, F2 reads the message rather than the instruction.
    f2();
    QCOMPARE(m_voix->dernier(), QStringLiteral("Il faut écrire un nombre sur chacune des fiches."));
    // "&Continuer" takes the message and its button away.
    QTest::mouseClick(c<QPushButton>(QStringLiteral("Commande1_1")), Qt::LeftButton);
    QVERIFY(message->isHidden());
    QVERIFY(b->isHidden());
    // Leaving the screen stops the voice.
    m_voix->finir();
    f2();
    // F2 starts the voice again, so the check below shows that destroying the screen stops it.
    QVERIFY(m_voix->parle());
    m_ecran.reset();
    QVERIFY(!m_voix->parle());
}

void TestEcouterFeuille6::sansVoix()
{
    // A voice built with false is installed before the screen opens. With it, every tool button
    // must stay hidden and F2 must record nothing.
    m_voix = std::make_unique<ParoleTest>(false);
    ouvrir();
    for (QToolButton *b : m_ecran->findChildren<QToolButton *>())
        QVERIFY2(b->isHidden(), qPrintable(b->objectName()));
    f2();
    QVERIFY(m_voix->lus().isEmpty());
}

QTEST_MAIN(TestEcouterFeuille6)
#include "tst_ecouterfeuille6.moc"
