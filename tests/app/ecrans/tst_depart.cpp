#include "app/ecrans/depart.h"
#include "core/etatsession.h"
#include "core/navigation.h"
#include "core/parametres.h"
#include "shell/ecrans/mdi1.h"

#include "support/dossiertemporaire.h"
#include "support/messagerietest.h"

#include <QAccessible>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QtTest/QtTest>

class TestDepart : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fichierManquant_data();
    void fichierManquant();
    void premiereFois();
    void reglagesLusOuvrentLIdentification();
    void dansLaPrincipale();
    void principalePeinteUneFois();
    void secondeCopieRemetLaPremiere();
    void disquetteALaRacine();
    void fichierDAccesSansCasse();
    void afficheCouvreLEcran_data();
    void afficheCouvreLEcran();

private:
    void donnees();
    std::unique_ptr<DossierTemporaire> m_dossier;
    std::unique_ptr<MessagerieTest> m_messages;
};

void TestDepart::init()
{
    m_dossier = std::make_unique<DossierTemporaire>();
    m_messages = std::make_unique<MessagerieTest>();
}

void TestDepart::cleanup()
{
    delete MDI1::instance();
    m_messages.reset();
    m_dossier.reset();
}

void TestDepart::donnees()
{
    m_dossier->ecrire(QStringLiteral("tazmir"), QByteArray(158 * 30, ' '));
    m_dossier->ecrire(QStringLiteral("lecon.lst"), QByteArray(3000, ' '));
    m_dossier->ecrire(QStringLiteral("DESSINS"), QByteArray(200 * 138, ' '));
}

void TestDepart::fichierManquant_data()
{
    QTest::addColumn<QString>("absent");
    QTest::newRow("tazmir") << QStringLiteral("tazmir");
    QTest::newRow("lecon.lst") << QStringLiteral("lecon.lst");
    QTest::newRow("dessins") << QStringLiteral("DESSINS");
}

void TestDepart::fichierManquant()
{
    QFETCH(QString, absent);
    donnees();
    QFile::remove(m_dossier->fichier(absent));
    depart ecran;
    QVERIFY(ecran.echoue());
    QCOMPARE(m_messages->boites().size(), 1);
    const QString nom = absent == QLatin1String("DESSINS") ? QStringLiteral("dessins") : absent;
    QCOMPARE(m_messages->dernierTexte(), QStringLiteral("Le fichier «") + QDir::toNativeSeparators(m_dossier->fichier(nom))
                                             + QStringLiteral("» est absent ou défectueux."));
    QCOMPARE(m_messages->boites()[0].icone, Icone::Exclamation);
    QVERIFY(!MDI1::instance());
}

void TestDepart::premiereFois()
{
    donnees();
    depart ecran;
    ecran.reglerAttente(0);
    ecran.show();
    auto *continuer = ecran.findChild<QPushButton *>(QStringLiteral("Commande1"));
    QTRY_VERIFY(continuer->isVisible());
    QCOMPARE(ecran.findChild<QLabel *>(QStringLiteral("Etiquette1"))->text(),
             QStringLiteral("Comme vous utilisez QUENDRAL pour la première fois, nous allons vous demander de définir "
                            "certaines options du logiciel.\r\n\r\nVous pourrez toujours modifier ces choix."));
    QCOMPARE(session().modeecran, -99);
    // The picture is told to a screen reader.
    QAccessibleInterface *affiche
        = QAccessible::queryAccessibleInterface(ecran.findChild<QWidget *>(QStringLiteral("Dessin1")));
    QCOMPARE(affiche->role(), QAccessible::Graphic);
    QCOMPARE(affiche->text(QAccessible::Name), QStringLiteral("Affiche de Quendral"));
    QVERIFY(affiche->text(QAccessible::Description).contains(QStringLiteral("tortue")));
    QVERIFY(!MDI1::instance());
    continuer->click();
    QVERIFY(MDI1::instance());
    QVERIFY(MDI1::instance()->ecran(ecran::parametres));
    QVERIFY(!MDI1::instance()->menuActif(MDI1::Menu::redemarrer));
    QVERIFY(MDI1::instance()->menuActif(MDI1::Menu::quitte));
}

void TestDepart::reglagesLusOuvrentLIdentification()
{
    donnees();
    m_dossier->ecrire(QStringLiteral("defaut"), "C:\\ELEVES\r-1 \r 0 \r01\r-1 \r 2 \r\n\r\r\r 0 \r 0 \r 0 \r\n");
    depart ecran;
    ecran.reglerAttente(0);
    ecran.show();
    QTRY_VERIFY(MDI1::instance());
    QVERIFY(MDI1::instance()->ecran(ecran::identification));
    // The splash's window, and its buffer the size of the screen, are gone before the
    // main window is painted.
    QVERIFY(ecran.isHidden());
    QVERIFY(!ecran.windowHandle());
    QCOMPARE(session().reglages.dossiereleves, QStringLiteral("C:\\ELEVES\\"));
    QCOMPARE(session().reglages.ponderation, 2);
    QCOMPARE(session().cheminacces, session().dossierdonnees + QStringLiteral("motpasse"));
    QVERIFY(session().facteurecran >= 1.0f && session().facteurecran <= 3.2f);
    QVERIFY(m_messages->boites().isEmpty());
}

// As the program shows it, the splash covers the main window, whose menu bar is
// hidden, then gives it its first screen, laid under the menu bar, and goes.
void TestDepart::dansLaPrincipale()
{
    donnees();
    m_dossier->ecrire(QStringLiteral("defaut"), "C:\\ELEVES\r-1 \r 0 \r01\r-1 \r 2 \r\n\r\r\r 0 \r 0 \r 0 \r\n");
    QPointer<depart> ecran = new depart;
    ecran->setAttribute(Qt::WA_DeleteOnClose);
    ecran->reglerAttente(300);
    ecran->montrerDansPrincipale();
    MDI1 *principale = MDI1::instance();
    QVERIFY(principale);
    QVERIFY(QTest::qWaitForWindowExposed(principale));
    QCOMPARE(ecran->window(), principale);
    QVERIFY(principale->menuBar()->isHidden());
    QCOMPARE(ecran->geometry(), principale->rect());
    QVERIFY(!principale->ecran(ecran::identification));
    // The main window grows (the window system maximises it): the splash with it.
    principale->resize(principale->size() + QSize(40, 30));
    QTRY_COMPARE(ecran->geometry(), principale->rect());
    QTRY_VERIFY(principale->ecran(ecran::identification));
    QVERIFY(principale->menuBar()->isVisible());
    QCOMPARE(principale->ecran(ecran::identification)->geometry(), principale->zone()->rect());
    QCOMPARE(principale->zone()->geometry().top(), principale->menuBar()->geometry().bottom() + 1);
    QTRY_VERIFY(!ecran);
}

// The main window and its first screen are painted whole once when they open, not
// a second time for the repaint requests their controls made as they were shown.
void TestDepart::principalePeinteUneFois()
{
    donnees();
    m_dossier->ecrire(QStringLiteral("defaut"), "C:\\ELEVES\r-1 \r 0 \r01\r-1 \r 2 \r\n\r\r\r 0 \r 0 \r 0 \r\n");
    struct Peintures : QObject {
        int fois = 0;
        bool eventFilter(QObject *objet, QEvent *evenement) override
        {
            // A paint of the whole screen (the focus ring, shown once the screen has
            // the focus, repaints its own small place).
            if (evenement->type() == QEvent::Paint && MDI1::instance()
                && objet == MDI1::instance()->ecran(ecran::identification)
                && static_cast<QPaintEvent *>(evenement)->rect() == static_cast<QWidget *>(objet)->rect())
                ++fois;
            return false;
        }
    } peintures;
    qApp->installEventFilter(&peintures);
    auto *ecran = new depart;
    ecran->setAttribute(Qt::WA_DeleteOnClose);
    ecran->reglerAttente(200);
    ecran->montrerDansPrincipale();
    QVERIFY(QTest::qWaitForWindowExposed(MDI1::instance()));
    QTRY_VERIFY(MDI1::instance()->ecran(ecran::identification));
    QTRY_VERIFY(peintures.fois > 0);
    QTest::qWait(100);
    QCOMPARE(peintures.fois, 1);
}

void TestDepart::secondeCopieRemetLaPremiere()
{
    donnees();
    const QByteArray reglages("/ELEVES/\r-1 \r 0 \r01\r-1 \r 1 \r\n\r\r\r 0 \r 0 \r 0 \r\n");
    m_dossier->ecrire(QStringLiteral("defaut1"), reglages);
    depart ecran;
    ecran.reglerAttente(0);
    ecran.show();
    QTRY_VERIFY(MDI1::instance());
    QCOMPARE(m_dossier->lire(QStringLiteral("defaut")), reglages);
}

void TestDepart::disquetteALaRacine()
{
    donnees();
    m_dossier->ecrire(QStringLiteral("defaut"), "B:\\CLASSE\r-1 \r 0 \r01\r-1 \r 1 \r\n\r\r\r 0 \r 0 \r 0 \r\n");
    depart ecran;
    ecran.reglerAttente(0);
    ecran.show();
    QTRY_VERIFY(MDI1::instance());
#ifdef Q_OS_WIN
    QCOMPARE(session().reglages.dossiereleves, QStringLiteral("B:\\"));
#else
    // No drive letters here: "B:" is a folder's name like any other.
    QCOMPARE(session().reglages.dossiereleves, QStringLiteral("B:\\CLASSE\\"));
#endif
}

void TestDepart::fichierDAccesSansCasse()
{
    // An access file named in capitals, as a copy from a diskette may leave it.
    donnees();
    m_dossier->ecrire(QStringLiteral("defaut"), "C:\\ELEVES\r-1 \r 0 \r01\r-1 \r 2 \r\n\r\r\r 0 \r 0 \r 0 \r\n");
    session().cheminacces = m_dossier->fichier(QStringLiteral("MOTPASSE"));
    ecrireacces("000020000000000", QStringLiteral("PROF"), QStringLiteral("CHEF"));
    QCOMPARE(session().coderetour, 0);
    session().acces = {};
    depart ecran;
    ecran.reglerAttente(0);
    ecran.show();
    QTRY_VERIFY(MDI1::instance());
    QCOMPARE(session().cheminacces, session().dossierdonnees + QStringLiteral("MOTPASSE"));
    QCOMPARE(session().acces.niveauxmenus, QByteArray("000020000000000"));
    QCOMPARE(session().acces.motpassegestionnaire, QStringLiteral("CHEF"));
}

void TestDepart::afficheCouvreLEcran_data()
{
    QTest::addColumn<QSize>("taille");
    QTest::newRow("640 x 480") << QSize(640, 480);
    QTest::newRow("1024 x 768") << QSize(1024, 768);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080);
    QTest::newRow("1280 x 1024") << QSize(1280, 1024);
}

// The splash picture covers the whole splash, whatever the screen's shape: no
// white band below it, nothing of it outside the screen.
void TestDepart::afficheCouvreLEcran()
{
    QFETCH(QSize, taille);
    donnees();
    depart ecran;
    ecran.resize(taille);
    ecran.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ecran));
    auto *dessin = ecran.findChild<QWidget *>(QStringLiteral("Dessin1"));
    QCOMPARE(dessin->geometry(), QRect(QPoint(0, 0), taille));
    // Painted to its corners: the sky at the top left, the green at the bottom right.
    const QImage image = dessin->grab().toImage();
    QCOMPARE(image.size(), taille);
    QCOMPARE(image.pixelColor(0, 0), QColor(20, 40, 110));
    QCOMPARE(image.pixelColor(taille.width() - 1, taille.height() - 1), QColor(90, 170, 120));
    // The title stays on the picture, centred across it.
    const QRect titre = ecran.findChild<QLabel *>(QStringLiteral("Etiquette5"))->geometry();
    QVERIFY(dessin->geometry().contains(titre.center()));
}

QTEST_MAIN(TestDepart)
#include "tst_depart.moc"
