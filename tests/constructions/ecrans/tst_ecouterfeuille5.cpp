// Reading aloud on the constructions screen, with a voice that records the words
// it is given: the instruction, the prompt of the command box and the message.

#include "constructions/ecrans/feuille5.h"
#include "core/diction.h"
#include "core/etatsession.h"
#include "core/fichiereleve.h"

#include "support/clavier.h"
#include "support/dossiertemporaire.h"
#include "support/feuille5test.h"
#include "support/messagerietest.h"
#include "support/navigationtest.h"
#include "support/paroletest.h"

#include <QLabel>
#include <QToolButton>
#include <QtTest/QtTest>

#include <memory>

using namespace feuille5test;

class TestEcouterFeuille5 : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void consigneInviteEtMessage();

private:
    std::unique_ptr<DossierTemporaire> m_dossier;
    std::unique_ptr<MessagerieTest> m_boites;
    std::unique_ptr<NavigationTest> m_navigation;
    std::unique_ptr<ParoleTest> m_voix;
};

void TestEcouterFeuille5::init()
{
    m_dossier = std::make_unique<DossierTemporaire>();
    m_dossier->copierDonnee(QStringLiteral("dessins"));
    m_boites = std::make_unique<MessagerieTest>();
    m_navigation = std::make_unique<NavigationTest>();
    m_voix = std::make_unique<ParoleTest>();
    etatsession &s = session();
    etatfrais(s.eleve);
    s.leconcourante = 5;
    s.eleve.listelecons = QStringLiteral("005");
    s.eleve.indexactivite = 2;
    s.eleve.activiteseleve = QStringLiteral("2");
    s.eleve.resultatsconstructions = QByteArray(150, '0');
}

void TestEcouterFeuille5::cleanup()
{
    m_voix.reset();
    m_navigation.reset();
    m_boites.reset();
    m_dossier.reset();
}

void TestEcouterFeuille5::consigneInviteEtMessage()
{
    auto e = ouvrir(1);
    QVERIFY(pret(e.get()));
    const auto f2 = [&e] { toucheFenetre(e.get(), Qt::Key_F2); };
    auto *consigne = controle<QToolButton>(e.get(), QStringLiteral("EcouterConsigne"));
    auto *invite = controle<QToolButton>(e.get(), QStringLiteral("EcouterInvite"));
    auto *message = controle<QToolButton>(e.get(), QStringLiteral("EcouterMessage"));
    QVERIFY(!consigne->isHidden());
    QVERIFY(!invite->isHidden());
    // No message yet: its button waits for one.
    QVERIFY(message->isHidden());
    QTest::mouseClick(consigne, Qt::LeftButton);
    QCOMPARE(m_voix->dernier(), QStringLiteral("Reproduis le dessin ci-dessous. La distance entre chaque point est de vingt unités."));
    m_voix->finir();
    QTest::mouseClick(invite, Qt::LeftButton);
    QVERIFY(m_voix->dernier().startsWith(QStringLiteral("Écris une des commandes suivantes :")));
    // The buttons cover neither the boards nor the command box.
    for (const QToolButton *b : {consigne, invite})
        for (const char *nom : {"Image1_1", "Image1_2", "Texte1", "Etiquette2_6"})
            QVERIFY2(!b->geometry().intersects(controle<QWidget>(e.get(), QString::fromLatin1(nom))->geometry()), nom);

    // A command the turtle does not know: the message, read by its button and F2.
    commande(e.get(), QStringLiteral("XY"));
    const QString texte = controle<QLabel>(e.get(), QStringLiteral("Etiquette4"))->text();
    QVERIFY(!texte.isEmpty());
    QTRY_VERIFY(!message->isHidden());
    m_voix->finir();
    QTest::mouseClick(message, Qt::LeftButton);
    QCOMPARE(m_voix->dernier(), diction::pourloreille(texte));
    m_voix->finir();
    f2();
    QCOMPARE(m_voix->dernier(), diction::pourloreille(texte));
    // The screen closed: the voice stops.
    f2();
    f2();
    QVERIFY(m_voix->parle());
    e.reset();
    QVERIFY(!m_voix->parle());
}

QTEST_MAIN(TestEcouterFeuille5)
#include "tst_ecouterfeuille5.moc"
