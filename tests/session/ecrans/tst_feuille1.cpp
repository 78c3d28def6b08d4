/*
 * Drives the identification screen Feuille1 through its widgets. Each test types a group number, a
 * first name and a last name, presses OK, and answers the frames that follow: Cadre2 for an
 * unknown pupil and Cadre1 for the starting lesson. `init` makes a temporary folder, points the
 * session's pupil folder inside it and shows a fresh screen, and `cleanup` destroys the screen
 * before the folder. Message boxes are read back from MessagerieTest, and screen changes from the
 * "ouvrir N" / "fermer N" entries of NavigationTest's journal. Pupil files are prepared directly
 * with `nouvellefiche` and `ecrirefiche`, and the `session()` state they use is global, so each
 * test sets the fields it needs.
 */
#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "problems/lecons.h"
#include "session/ecrans/feuille1.h"

#include "support/dossiertemporaire.h"
#include "support/messagerietest.h"
#include "support/navigationtest.h"
#include "support/arrivees.h"
#include "support/clavier.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QtTest>

#include <atomic>
#include <chrono>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Writes lesson file LECON<n>.QLV with ten identical problems encoded by `coderlecon`, so that
// tests registering a pupil at lesson 12 find a readable lesson.
void ecrireleconcomplete(const DossierTemporaire &d, int lecon)
{
    std::array<enonce, 10> e;
    for (auto &p : e)
        p = {QStringLiteral("Luc a (de plus) 3 billes que Anne, combien en a-t-il ?"), QStringLiteral("4 BILLES"),
             QStringLiteral("1/4/9/20"), QStringLiteral("b"), QStringLiteral("2"),
             QStringLiteral("Anne a (en tout) 3 billes et 1 bille."), QStringLiteral("4 BILLES")};
    d.ecrire(QStringLiteral("LECON%1.QLV").arg(lecon), coderlecon(e));
}

} // namespace

class TestFeuille1 : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void filtreDesNoms_data();
    void filtreDesNoms();
    void filtreDesAutresArrivees_data();
    void filtreDesAutresArrivees();
    void champsTropCourts();
    void entreeDeChampEnChamp();
    void inscriptionRefusee();
    void nouvelleInscription();
    void eleveConnuSansProgramme();
    void groupeSeptEgalZeroSept();
    void fichierAbime();
    void dossierDuGroupeImpossible_data();
    void dossierDuGroupeImpossible();
    void annulerLeconDeDepart();
    void corriger();
    void eleveConnuRepriseEnCours_data();
    void eleveConnuRepriseEnCours();
    void nomProcheDansLeCadre_data();
    void nomProcheDansLeCadre();
    void tremasInscritsPuisRetrouves();
#ifdef Q_OS_UNIX
    void ficheLienRefusee();
    void ficheTubeRefuseeSansAttendre();
#endif

private:
    // The three fields are found by object name: élève_0 is the group, élève_1 the first name and
    // élève_2 the last name. The label Etiquette4 carries the notices.
    QLineEdit *champ(int i) { return m_ecran->findChild<QLineEdit *>(QStringLiteral("élève_%1").arg(i)); }
    QLabel *avis() { return m_ecran->findChild<QLabel *>(QStringLiteral("Etiquette4")); }
    template <typename T> T *controle(const QString &nom) { return m_ecran->findChild<T *>(nom); }
    // Types each field in turn and presses Return after each one. The group goes in with keyClicks
    // and the names with the `taper` helper. After the last Return, focus is on OK.
    void remplir(const QString &groupe, const QString &prenom, const QString &nom);
    // Registers a pupil in group 5 and gives the path of its file.
    QString inscrire(const QString &prenom, const QString &nom);

    // `cleanup` releases these in the reverse order of `init`, so the screen is gone before the
    // temporary folder and its files.
    std::unique_ptr<DossierTemporaire> m_dossier;
    std::unique_ptr<MessagerieTest> m_messages;
    std::unique_ptr<NavigationTest> m_navigation;
    std::unique_ptr<Feuille1> m_ecran;
};

void TestFeuille1::init()
{
    m_dossier = std::make_unique<DossierTemporaire>();
    m_messages = std::make_unique<MessagerieTest>();
    m_navigation = std::make_unique<NavigationTest>();
    // Writes a "tazmir" file of 158 × 30 = 4740 blanks into the folder before the screen is built.
    m_dossier->ecrire(QStringLiteral("tazmir"), QByteArray(158 * 30, ' '));
    // The folder path ends with '/', because the tests build group paths such as "eleves/QUEND05"
    // by concatenation.
    session().reglages.dossiereleves = m_dossier->chemin() + QStringLiteral("eleves/");
    // Reset to 0 so that the check at the end of `init` proves it is showing the screen that sets
    // it to 1.
    session().ecrancourant = 0;
    m_ecran = std::make_unique<Feuille1>(nullptr);
    m_ecran->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_ecran.get()));
    m_ecran->activateWindow();
    // Focus only arrives once the activation has gone through the event loop, hence QTRY rather
    // than QVERIFY.
    QTRY_VERIFY(champ(0)->hasFocus());
    QCOMPARE(session().ecrancourant, 1);
}

void TestFeuille1::cleanup()
{
    m_ecran.reset();
    m_navigation.reset();
    m_messages.reset();
    m_dossier.reset();
}

void TestFeuille1::remplir(const QString &groupe, const QString &prenom, const QString &nom)
{
    champ(0)->setFocus();
    QTest::keyClicks(champ(0), groupe);
    QTest::keyClick(champ(0), Qt::Key_Return);
    taper(champ(1), prenom);
    QTest::keyClick(champ(1), Qt::Key_Return);
    taper(champ(2), nom);
    QTest::keyClick(champ(2), Qt::Key_Return);
}

QString TestFeuille1::inscrire(const QString &prenom, const QString &nom)
{
    etatsession &s = session();
    s.eleve = fichiereleve{};
    s.eleve.prenom = prenom;
    s.eleve.nom = nom;
    nouvellefiche(12);
    s.eleve.activiteseleve = QStringLiteral("0");
    QDir().mkpath(m_dossier->chemin() + QStringLiteral("eleves/QUEND05"));
    const QString chemin = m_dossier->chemin() + QStringLiteral("eleves/QUEND05/") + nomfichier(prenom, nom);
    ecrirefiche(chemin);
    effacersession();
    return chemin;
}

// The column i selects the field. Names are upper-cased, including ë, ï and ü, and ÿ is refused. A
// leading blank and punctuation are dropped, while the apostrophe, the hyphen and digits stay. The
// group keeps only digits, and 30 characters are cut to 24.
void TestFeuille1::filtreDesNoms_data()
{
    QTest::addColumn<int>("i");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("garde");
    QTest::newRow("é devient É") << 1 << QStringLiteral("é") << QStringLiteral("É");
    QTest::newRow("ë devient Ë") << 1 << QStringLiteral("noël") << QStringLiteral("NOËL");
    QTest::newRow("ï et ü") << 2 << QStringLiteral("anaïs ümit") << QStringLiteral("ANAÏS ÜMIT");
    QTest::newRow("Ï gardé") << 1 << QStringLiteral("LOÏC") << QStringLiteral("LOÏC");
    QTest::newRow("ÿ refusé") << 1 << QStringLiteral("ÿ") << QString();
    QTest::newRow("blanc en tête refusé") << 2 << QStringLiteral(" a b") << QStringLiteral("A B");
    QTest::newRow("D'ARC-2") << 2 << QStringLiteral("d'arc-2") << QStringLiteral("D'ARC-2");
    QTest::newRow("ponctuation refusée") << 1 << QStringLiteral("l#u;c") << QStringLiteral("LUC");
    QTest::newRow("groupe chiffres") << 0 << QStringLiteral("a1b2c3") << QStringLiteral("12");
    QTest::newRow("prénom de 24") << 1 << QString(30, QLatin1Char('x')) << QString(24, QLatin1Char('X'));
}

void TestFeuille1::filtreDesNoms()
{
    QFETCH(int, i);
    QFETCH(QString, tape);
    QFETCH(QString, garde);
    champ(i)->setFocus();
    taper(champ(i), tape);
    QCOMPARE(champ(i)->text(), garde);
}

void TestFeuille1::filtreDesAutresArrivees_data()
{
    QTest::addColumn<int>("i");
    QTest::addColumn<QString>("voie");
    QTest::addColumn<QString>("arrivee");
    QTest::addColumn<QString>("garde");
    // Every row is repeated for four ways text can arrive (paste, drop, compose, AltGr) through
    // the `arriver` helper, because the filter must hold for each of them, not only for key
    // presses.
    for (const char *voie : {"coller", "deposer", "composer", "altgr"}) {
        QTest::addRow("groupe #@ %s", voie) << 0 << voie << QStringLiteral("#@") << QString();
        QTest::addRow("groupe ab %s", voie) << 0 << voie << QStringLiteral("ab") << QString();
        QTest::addRow("groupe 1a2b3 %s", voie) << 0 << voie << QStringLiteral("1a2b3") << QStringLiteral("12");
        QTest::addRow("prénom saut de ligne %s", voie)
            << 1 << voie << QStringLiteral("eli\r\nse") << QStringLiteral("ELISE");
        QTest::addRow("nom blanc en tête %s", voie) << 2 << voie << QStringLiteral("  d'arc") << QStringLiteral("D'ARC");
        QTest::addRow("nom trop long %s", voie) << 2 << voie << QString(30, QLatin1Char('y'))
                                               << QString(24, QLatin1Char('Y'));
    }
    QTest::newRow("touche morte é") << 1 << "composer" << QStringLiteral("é") << QStringLiteral("É");
}

void TestFeuille1::filtreDesAutresArrivees()
{
    QFETCH(int, i);
    QFETCH(QString, voie);
    QFETCH(QString, arrivee);
    QFETCH(QString, garde);
    champ(i)->setFocus();
    arriver(champ(i), voie, arrivee);
    QCOMPARE(champ(i)->text(), garde);
}

void TestFeuille1::champsTropCourts()
{
    // Return on an empty group keeps the focus there and shows the notice. The first key typed
    // afterwards hides it again.
    QTest::keyClick(champ(0), Qt::Key_Return);
    QVERIFY(champ(0)->hasFocus());
    QVERIFY(avis()->isVisible());
    QCOMPARE(avis()->text(), QStringLiteral("\r\nÉcris le numéro de ton groupe.\r\n"));
    QTest::keyClicks(champ(0), QStringLiteral("5"));
    QVERIFY(!avis()->isVisible());
    QTest::keyClick(champ(0), Qt::Key_Return);
    QVERIFY(champ(1)->hasFocus());
    QTest::keyClicks(champ(1), QStringLiteral("a"));
    // One letter is too short for a first name, so Down does not leave the field.
    QTest::keyClick(champ(1), Qt::Key_Down);
    QVERIFY(champ(1)->hasFocus());
    QCOMPARE(avis()->text(), QStringLiteral("\r\nÉcris ton prénom.\r\n"));
    // The notice is centred on the design point 7700.
    const QRect r = avis()->geometry();
    // The design point is in twips, converted to pixels at 15 twips each, scaled by
    // `facteurecran`. At a factor of 1 that is about 513 px, with 2 px of tolerance.
    QVERIFY(qAbs(r.center().x() - 7700 * session().facteurecran / 15) <= 2);
    QTest::keyClick(champ(1), Qt::Key_Up);
    QVERIFY(champ(0)->hasFocus());
    QVERIFY(!controle<QPushButton>(QStringLiteral("Commande1"))->isEnabled());
}

void TestFeuille1::entreeDeChampEnChamp()
{
    remplir(QStringLiteral("3"), QStringLiteral("Luc"), QStringLiteral("Roy"));
    auto *ok = controle<QPushButton>(QStringLiteral("Commande1"));
    QVERIFY(ok->hasFocus());
    QVERIFY(ok->isEnabled());
    QVERIFY(!controle<QGroupBox>(QStringLiteral("Cadre2"))->isVisible());
    QTest::keyClick(ok, Qt::Key_Return);
    // An unknown pupil: the frame asks whether this is a new registration.
    QTRY_VERIFY(controle<QGroupBox>(QStringLiteral("Cadre2"))->isVisible());
    QCOMPARE(controle<QLabel>(QStringLiteral("Etiquette3_1"))->text(),
             QStringLiteral("Dans le groupe 3,  personne ne s'appelle LUC ROY.\r\n\r\nEst-ce une NOUVELLE inscription?"));
    // OK creates the group folder even for an unknown pupil. The group "3" is padded to two digits
    // in the name QUEND03.
    QVERIFY(QDir(m_dossier->chemin() + QStringLiteral("eleves/QUEND03")).exists());
    // N: no, the spelling notice and back to the group.
    QTest::keyClick(controle<QPushButton>(QStringLiteral("Commande5_0")), Qt::Key_N);
    QVERIFY(!controle<QGroupBox>(QStringLiteral("Cadre2"))->isVisible());
    QVERIFY(avis()->text().contains(QStringLiteral("Corrige le numéro du groupe")));
    QVERIFY(champ(0)->hasFocus());
}

void TestFeuille1::inscriptionRefusee()
{
    // With registration refused, the frame offers only "Continuer", no group folder is made, and
    // even O leads back to the spelling notice.
    session().reglages.inscriptionrefusee = true;
    remplir(QStringLiteral("4"), QStringLiteral("Ana"), QStringLiteral("Roy"));
    controle<QPushButton>(QStringLiteral("Commande1"))->click();
    auto *cadre2 = controle<QGroupBox>(QStringLiteral("Cadre2"));
    QVERIFY(cadre2->isVisible());
    QCOMPARE(cadre2->title(), QStringLiteral("Utilisateur inconnu"));
    QVERIFY(!controle<QPushButton>(QStringLiteral("Commande5_1"))->isVisible());
    auto *continuer = controle<QPushButton>(QStringLiteral("Commande5_0"));
    QCOMPARE(continuer->text(), QStringLiteral("&Continuer"));
    QVERIFY(controle<QLabel>(QStringLiteral("Etiquette3_1"))->text().endsWith(QStringLiteral("Vérifie la fiche d'identication.")));
    QVERIFY(!QDir(m_dossier->chemin() + QStringLiteral("eleves/QUEND04")).exists());
    // O is no "yes" here: the spelling notice.
    QTest::keyClick(continuer, Qt::Key_O);
    QVERIFY(!cadre2->isVisible());
    QVERIFY(avis()->isVisible());
    QVERIFY(!controle<QGroupBox>(QStringLiteral("Cadre1"))->isVisible());
}

void TestFeuille1::nouvelleInscription()
{
    ecrireleconcomplete(*m_dossier, 12);
    remplir(QStringLiteral("5"), QStringLiteral("Élise"), QStringLiteral("St-Pierre"));
    controle<QPushButton>(QStringLiteral("Commande1"))->click();
    QTest::keyClick(controle<QPushButton>(QStringLiteral("Commande5_0")), Qt::Key_O);
    auto *cadre1 = controle<QGroupBox>(QStringLiteral("Cadre1"));
    QTRY_VERIFY(cadre1->isVisible());
    auto *lecon = controle<QLineEdit>(QStringLiteral("Texte1"));
    QTRY_VERIFY(lecon->hasFocus());
    // The letter is filtered out, so "1x51" becomes 151, and Return then refuses it as above 150.
    QTest::keyClicks(lecon, QStringLiteral("1x51"));
    QCOMPARE(lecon->text(), QStringLiteral("151"));
    QTest::keyClick(lecon, Qt::Key_Return);
    QCOMPARE(avis()->text(), QStringLiteral("\r\nÉcris un numéro entre 1 et 150.\r\n"));
    QVERIFY(lecon->hasFocus());
    lecon->clear();
    QTest::keyClicks(lecon, QStringLiteral("12"));
    QTest::keyClick(lecon, Qt::Key_Return);

    const QString fichier = m_dossier->chemin() + QStringLiteral("eleves/QUEND05/ELIC2STP.FKN");
    QVERIFY(QFile::exists(fichier));
    // Screen 4 is opened before the identification screen (1) is closed.
    QCOMPARE(m_navigation->journal, (QStringList{QStringLiteral("ouvrir 4"), QStringLiteral("fermer 1")}));
    QVERIFY(session().aenregistrer);
    QCOMPARE(session().leconcourante, 12);
    // Three characters per lesson from 12 to 150: 150 − 12 + 1 = 139 lessons, that is 417
    // characters, starting with "012" and "013".
    QCOMPARE(session().eleve.listelecons.size(), 139 * 3);
    QVERIFY(session().eleve.listelecons.startsWith(QStringLiteral("012013")));
    // The file on disk reads back as the new pupil.
    fichiereleve avant = session().eleve;
    lirefiche(fichier, false);
    QCOMPARE(session().coderetour, 0);
    QCOMPARE(session().eleve.prenom, QStringLiteral("ÉLISE"));
    QCOMPARE(session().eleve.listelecons, avant.listelecons);
    QCOMPARE(session().eleve.couleurfond, 0xC0C000);
}

void TestFeuille1::eleveConnuSansProgramme()
{
    // A pupil whose programme is over.
    etatsession &s = session();
    s.eleve.prenom = QStringLiteral("LUC");
    s.eleve.nom = QStringLiteral("ROY");
    // The test expects a list started at 150 with index 1 to be past its last lesson, hence "FIN
    // DE TON PROGRAMME." and the index left at 1.
    nouvellefiche(150);
    s.eleve.indexlecon = 1;
    QDir().mkpath(m_dossier->chemin() + QStringLiteral("eleves/QUEND09"));
    ecrirefiche(m_dossier->chemin() + QStringLiteral("eleves/QUEND09/") + nomfichier(s.eleve.prenom, s.eleve.nom));
    effacersession();
    // Marks screen 1 as open, so the journal can show it being closed and then reopened.
    m_navigation->m_ouverts.insert(1);
    remplir(QStringLiteral("09"), QStringLiteral("luc"), QStringLiteral("roy"));
    controle<QPushButton>(QStringLiteral("Commande1"))->click();
    QCOMPARE(m_messages->dernierTexte(), QStringLiteral("FIN DE TON PROGRAMME."));
    QCOMPARE(m_navigation->journal, (QStringList{QStringLiteral("fermer 1"), QStringLiteral("ouvrir 1")}));
    QCOMPARE(s.eleve.indexlecon, 1);
}

void TestFeuille1::groupeSeptEgalZeroSept()
{
    remplir(QStringLiteral("7"), QStringLiteral("Luc"), QStringLiteral("Roy"));
    controle<QPushButton>(QStringLiteral("Commande1"))->click();
    QVERIFY(controle<QLabel>(QStringLiteral("Etiquette3_1"))->text().startsWith(QStringLiteral("Dans le groupe 7,")));
    // The single digit 7 leads to the same two-digit folder QUEND07 as "07" would.
    QCOMPARE(session().dossiergroupe, m_dossier->chemin() + QStringLiteral("eleves/QUEND07/"));
}

void TestFeuille1::fichierAbime()
{
    QDir().mkpath(m_dossier->chemin() + QStringLiteral("eleves/QUEND01"));
    const QString nom = nomfichier(QStringLiteral("LUC"), QStringLiteral("ROY"));
    // The file holds bytes the reader cannot take as a pupil file. The last check proves the
    // screen did not rewrite them.
    m_dossier->ecrire(QStringLiteral("eleves/QUEND01/") + nom, QByteArray("\x16" "2BC    ", 8) + "pas du zlib");
    const QByteArray avant = m_dossier->lire(QStringLiteral("eleves/QUEND01/") + nom);
    remplir(QStringLiteral("1"), QStringLiteral("Luc"), QStringLiteral("Roy"));
    controle<QPushButton>(QStringLiteral("Commande1"))->click();
    QCOMPARE(m_messages->dernierTexte(), QStringLiteral("Le fichier de cet utilisateur est abîmé."));
    QCOMPARE(m_messages->boites().last().icone, Icone::Exclamation);
    QVERIFY(champ(0)->hasFocus());
    QVERIFY(!controle<QGroupBox>(QStringLiteral("Cadre2"))->isVisible());
    QCOMPARE(m_dossier->lire(QStringLiteral("eleves/QUEND01/") + nom), avant);
}

void TestFeuille1::dossierDuGroupeImpossible_data()
{
    QTest::addColumn<bool>("reessayer");
    QTest::newRow("retry once the disk is back") << true;
    QTest::newRow("cancel") << false;
}

// The group folder cannot be made (a file stands where the pupils' folder should
// be): "Impossible d'écrire sur le disque." with retry and cancel. Retry makes the
// folder again once it can; cancel goes back to the group field, nothing written.
void TestFeuille1::dossierDuGroupeImpossible()
{
    QFETCH(bool, reessayer);
    // A plain file named "eleves" stands where the pupils' folder must be created, so making the
    // group folder fails.
    m_dossier->ecrire(QStringLiteral("eleves"), "un fichier");
    if (reessayer) {
        // Runs while the box is shown: it removes the blocking file so that the retry can succeed.
        m_messages->pendant([this](const Boite &) { QFile::remove(m_dossier->fichier(QStringLiteral("eleves"))); });
        m_messages->repondre({BoutonReessayer});
    } else {
        m_messages->repondre({BoutonAnnuler});
    }
    remplir(QStringLiteral("5"), QStringLiteral("Luc"), QStringLiteral("Roy"));
    controle<QPushButton>(QStringLiteral("Commande1"))->click();
    QCOMPARE(m_messages->boites().size(), 1);
    const Boite &b = m_messages->boites()[0];
    QCOMPARE(b.texte, QStringLiteral("Impossible d'écrire sur le disque."));
    QCOMPARE(b.icone, Icone::Exclamation);
    QCOMPARE(b.boutons, BoutonReessayer | BoutonAnnuler);
    // In both cases no screen is opened or closed.
    QVERIFY(m_navigation->journal.isEmpty());
    if (reessayer) {
        // The folder is there, the pupil is unknown: the registration question.
        QVERIFY(QFileInfo(m_dossier->chemin() + QStringLiteral("eleves/QUEND05")).isDir());
        QVERIFY(controle<QGroupBox>(QStringLiteral("Cadre2"))->isVisible());
        QCOMPARE(session().dossiergroupe, m_dossier->chemin() + QStringLiteral("eleves/QUEND05/"));
    } else {
        QVERIFY(champ(0)->hasFocus());
        QVERIFY(!controle<QGroupBox>(QStringLiteral("Cadre2"))->isVisible());
        QCOMPARE(m_dossier->lire(QStringLiteral("eleves")), QByteArray("un fichier"));
        QVERIFY(session().dossiergroupe.isEmpty());
    }
}

// "&Annuler" of the starting-lesson frame: back to the group field, and no pupil
// file is made.
void TestFeuille1::annulerLeconDeDepart()
{
    remplir(QStringLiteral("5"), QStringLiteral("Anne"), QStringLiteral("Roy"));
    controle<QPushButton>(QStringLiteral("Commande1"))->click();
    QTest::keyClick(controle<QPushButton>(QStringLiteral("Commande5_0")), Qt::Key_O);
    auto *cadre1 = controle<QGroupBox>(QStringLiteral("Cadre1"));
    QTRY_VERIFY(cadre1->isVisible());
    auto *lecon = controle<QLineEdit>(QStringLiteral("Texte1"));
    QTRY_VERIFY(lecon->hasFocus());
    // 200 is above the 150 limit, so the notice appears before cancelling.
    QTest::keyClicks(lecon, QStringLiteral("200"));
    QTest::keyClick(lecon, Qt::Key_Return);
    QVERIFY(avis()->isVisible());
    controle<QPushButton>(QStringLiteral("Commande4_1"))->click();
    QVERIFY(!cadre1->isVisible());
    QVERIFY(!avis()->isVisible());
    QVERIFY(champ(0)->hasFocus());
    // The group folder was made by OK but holds nothing, so cancelling writes no pupil file.
    QVERIFY(QDir(m_dossier->chemin() + QStringLiteral("eleves/QUEND05")).isEmpty());
    QVERIFY(m_navigation->journal.isEmpty());
    QVERIFY(!session().aenregistrer);
}

// "&Corriger" disables "&OK" and takes the pupil back to the group field, the card
// as typed.
void TestFeuille1::corriger()
{
    remplir(QStringLiteral("5"), QStringLiteral("Anne"), QStringLiteral("Roy"));
    auto *ok = controle<QPushButton>(QStringLiteral("Commande1"));
    QVERIFY(ok->isEnabled());
    controle<QPushButton>(QStringLiteral("Commande2"))->click();
    QVERIFY(!ok->isEnabled());
    QVERIFY(champ(0)->hasFocus());
    QCOMPARE(champ(1)->text(), QStringLiteral("ANNE"));
    QVERIFY(m_navigation->journal.isEmpty());
    QVERIFY(m_messages->boites().isEmpty());
}

void TestFeuille1::eleveConnuRepriseEnCours_data()
{
    QTest::addColumn<int>("activite");
    QTest::addColumn<int>("ecran");
    // The saved activity index decides which screen is opened when the pupil resumes.
    QTest::newRow("written problems") << 0 << int(ecran::problemes);
    QTest::newRow("investigations") << 1 << int(ecran::enquetes);
    QTest::newRow("constructions") << 2 << int(ecran::constructions);
}

// A known pupil who left in the middle of lesson 12's activity comes back to that
// activity of that lesson, with its fields in progress as they were saved.
void TestFeuille1::eleveConnuRepriseEnCours()
{
    QFETCH(int, activite);
    QFETCH(int, ecran);
    // The catalogue, the drawing data and lesson 12 must be present for a resumed pupil to be sent
    // straight back to work.
    for (const char *nom : {"lecon.lst", "tazmir", "dessins", "LECON12.QLV"})
        m_dossier->copierDonnee(QString::fromLatin1(nom));
    lirecatalogue();
    etatsession &s = session();
    s.eleve.prenom = QStringLiteral("LUC");
    s.eleve.nom = QStringLiteral("ROY");
    nouvellefiche(10);
    s.eleve.activiteseleve = QStringLiteral("012");
    // The test expects index 2 in a list started at 10 to give lesson 12 (10, 11, 12).
    s.eleve.indexlecon = 2;
    s.eleve.indexactivite = activite;
    s.eleve.cerclesremplis = 6;
    s.eleve.pointsecrits = 118;
    s.eleve.pointsenquetes = 121;
    s.eleve.itemcourant = 4;
    // Remaining time and construction points are given only for the construction activity, and the
    // checks below expect them back unchanged.
    s.eleve.tempsrestant = activite == 2 ? 300 : 0;
    s.eleve.pointsconstructions = activite == 2 ? 35 : 0;
    s.eleve.numerodessin = 33;
    QDir().mkpath(m_dossier->chemin() + QStringLiteral("eleves/QUEND04"));
    ecrirefiche(m_dossier->chemin() + QStringLiteral("eleves/QUEND04/") + nomfichier(s.eleve.prenom, s.eleve.nom));
    // The in-memory pupil is cleared, so every value checked below must have been read back from
    // the file.
    s.eleve = fichiereleve{};

    remplir(QStringLiteral("4"), QStringLiteral("luc"), QStringLiteral("roy"));
    controle<QPushButton>(QStringLiteral("Commande1"))->click();
    // If any box appeared, its text is printed with the failure.
    QVERIFY2(m_messages->boites().isEmpty(), qPrintable(m_messages->dernierTexte()));
    QCOMPARE(m_navigation->journal, (QStringList{QStringLiteral("ouvrir %1").arg(ecran), QStringLiteral("fermer 1")}));
    QCOMPARE(s.leconcourante, 12);
    QCOMPARE(s.eleve.indexlecon, 2);
    QCOMPARE(s.eleve.indexactivite, activite);
    QCOMPARE(s.eleve.cerclesremplis, 6);
    QCOMPARE(s.eleve.pointsecrits, 118);
    QCOMPARE(s.eleve.pointsenquetes, 121);
    QCOMPARE(s.eleve.itemcourant, 4);
    QCOMPARE(s.eleve.tempsrestant, activite == 2 ? 300 : 0);
    QCOMPARE(s.eleve.pointsconstructions, activite == 2 ? 35 : 0);
    QCOMPARE(s.eleve.numerodessin, 33);
    QVERIFY(s.aenregistrer);
}

// Defines the test's `main`. The moc include is needed because the Q_OBJECT class lives in this
// `.cpp`, and the member definitions that follow are still part of that class.
QTEST_MAIN(TestFeuille1)
#include "tst_feuille1.moc"

void TestFeuille1::nomProcheDansLeCadre_data()
{
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("proche");
    // Close names differ by a single letter (missing, changed or added), with accents and hyphens
    // not counted. Two changes, or another pupil altogether, are not close.
    QTest::newRow("lettre oubliée") << QStringLiteral("zo") << QStringLiteral("martin-roy") << true;
    QTest::newRow("lettre oubliée, sans accent ni trait") << QStringLiteral("zoe") << QStringLiteral("martinroi") << true;
    QTest::newRow("lettre changée") << QStringLiteral("zoé") << QStringLiteral("martin-ray") << true;
    QTest::newRow("lettre en trop") << QStringLiteral("zoée") << QStringLiteral("martin-roy") << true;
    QTest::newRow("autre élève") << QStringLiteral("luc") << QStringLiteral("martin-roy") << false;
    QTest::newRow("deux lettres") << QStringLiteral("za") << QStringLiteral("martin-ray") << false;
}

void TestFeuille1::nomProcheDansLeCadre()
{
    // A typo must not register the pupil a second time: the frame names the pupil
    // whose name comes close, and "Non" is the default.
    QFETCH(QString, prenom);
    QFETCH(QString, nom);
    QFETCH(bool, proche);
    inscrire(QStringLiteral("ZOÉ"), QStringLiteral("MARTIN-ROY"));
    inscrire(QStringLiteral("ANNE"), QStringLiteral("DUPONT"));
    // Files are counted beforehand, to show at the end that answering "Non" writes nothing.
    const int avant = QDir(m_dossier->chemin() + QStringLiteral("eleves/QUEND05")).entryList(QDir::Files).size();
    remplir(QStringLiteral("5"), prenom, nom);
    controle<QPushButton>(QStringLiteral("Commande1"))->click();
    QTRY_VERIFY(controle<QGroupBox>(QStringLiteral("Cadre2"))->isVisible());
    QCOMPARE(controle<QGroupBox>(QStringLiteral("Cadre2"))->title(), QStringLiteral("Nouvelle inscription ?"));
    const QString texte = controle<QLabel>(QStringLiteral("Etiquette3_1"))->text();
    const QString question = QStringLiteral("Dans le groupe 5,  personne ne s'appelle ") + prenom.toUpper()
                             + QLatin1Char(' ') + nom.toUpper() + QStringLiteral(".\r\n\r\nEst-ce une NOUVELLE inscription?");
    auto *oui = controle<QPushButton>(QStringLiteral("Commande5_0"));
    auto *non = controle<QPushButton>(QStringLiteral("Commande5_1"));
    // Without a close name the plain question appears, and "Oui" is the default button and gets
    // the focus.
    if (!proche) {
        QCOMPARE(texte, question);
        QVERIFY(oui->isDefault());
        QTRY_VERIFY(oui->hasFocus());
        return;
    }
    QCOMPARE(texte, question + QStringLiteral("\r\nAttention : ZOÉ MARTIN-ROY est déjà inscrit dans ce groupe."));
    // The added line is read whole in the frame.
    auto *etiquette = controle<QLabel>(QStringLiteral("Etiquette3_1"));
    // Measures the wrapped text inside the label's own rectangle, to show the added warning line
    // is not cut off.
    const QRect place = QFontMetrics(etiquette->font())
                            .boundingRect(etiquette->contentsRect(), Qt::TextWordWrap | Qt::AlignHCenter, texte);
    QVERIFY2(place.height() <= etiquette->contentsRect().height(),
             qPrintable(QStringLiteral("%1 > %2").arg(place.height()).arg(etiquette->contentsRect().height())));
    QTRY_VERIFY(non->hasFocus());
    QVERIFY(non->isDefault());
    QVERIFY(!oui->isDefault());
    QCOMPARE(oui->text(), QStringLiteral("&Oui"));
    QVERIFY(oui->isVisible() && oui->isEnabled());
    // Enter answers "Non": back to the card with the spelling notice, nothing written.
    QTest::keyClick(non, Qt::Key_Return);
    QVERIFY(!controle<QGroupBox>(QStringLiteral("Cadre2"))->isVisible());
    QVERIFY(avis()->text().contains(QStringLiteral("Corrige le numéro du groupe")));
    QCOMPARE(QDir(m_dossier->chemin() + QStringLiteral("eleves/QUEND05")).entryList(QDir::Files).size(), avant);
}

void TestFeuille1::tremasInscritsPuisRetrouves()
{
    // Ï, Ë and Ü are typed, kept whole in the file, and the pupil is found again.
    ecrireleconcomplete(*m_dossier, 12);
    remplir(QStringLiteral("5"), QStringLiteral("anaïs"), QStringLiteral("noël"));
    QCOMPARE(champ(1)->text(), QStringLiteral("ANAÏS"));
    QCOMPARE(champ(2)->text(), QStringLiteral("NOËL"));
    controle<QPushButton>(QStringLiteral("Commande1"))->click();
    QTest::keyClick(controle<QPushButton>(QStringLiteral("Commande5_0")), Qt::Key_O);
    auto *lecon = controle<QLineEdit>(QStringLiteral("Texte1"));
    QTRY_VERIFY(lecon->hasFocus());
    QTest::keyClicks(lecon, QStringLiteral("12"));
    QTest::keyClick(lecon, Qt::Key_Return);
    // The file is looked for under the name built from ANAIS NOEL without diaeresis, and the test
    // expects it to be the same file as for the typed names.
    const QString fichier = m_dossier->chemin() + QStringLiteral("eleves/QUEND05/")
                            + nomfichier(QStringLiteral("ANAIS"), QStringLiteral("NOEL"));
    QVERIFY(QFile::exists(fichier));
    effacersession();
    lirefiche(fichier, false);
    QCOMPARE(session().coderetour, 0);
    QCOMPARE(session().eleve.prenom, QStringLiteral("ANAÏS"));
    QCOMPARE(session().eleve.nom, QStringLiteral("NOËL"));

    // Identified again on a fresh card: a known pupil, who goes to work.
    m_ecran = std::make_unique<Feuille1>(nullptr);
    m_ecran->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_ecran.get()));
    m_navigation->journal.clear();
    remplir(QStringLiteral("5"), QStringLiteral("ANAÏS"), QStringLiteral("NOËL"));
    controle<QPushButton>(QStringLiteral("Commande1"))->click();
    QVERIFY(!controle<QGroupBox>(QStringLiteral("Cadre2"))->isVisible());
    QCOMPARE(m_navigation->journal, (QStringList{QStringLiteral("ouvrir 4"), QStringLiteral("fermer 1")}));
    QCOMPARE(session().eleve.prenom, QStringLiteral("ANAÏS"));
}

#ifdef Q_OS_UNIX
void TestFeuille1::ficheLienRefusee()
{
    // A pupil file that is a link is not read: the card says so, and no pupil works.
    const QString vrai = inscrire(QStringLiteral("LUC"), QStringLiteral("ROY"));
    const QString ailleurs = m_dossier->chemin() + QStringLiteral("ailleurs.bin");
    // The real file is moved away and a link put in its place. Its content is still valid, so only
    // the fact that it is a link can cause the refusal.
    QVERIFY(QFile::rename(vrai, ailleurs));
    QVERIFY(QFile::link(ailleurs, vrai));
    remplir(QStringLiteral("5"), QStringLiteral("luc"), QStringLiteral("roy"));
    controle<QPushButton>(QStringLiteral("Commande1"))->click();
    QCOMPARE(m_messages->dernierTexte(),
             QStringLiteral("Le fichier de cet utilisateur est un lien symbolique : il n'est pas ouvert."));
    QVERIFY(m_navigation->journal.isEmpty());
    QVERIFY(!session().aenregistrer);
    QVERIFY(!controle<QGroupBox>(QStringLiteral("Cadre2"))->isVisible());
    QVERIFY(champ(0)->hasFocus());
}

void TestFeuille1::ficheTubeRefuseeSansAttendre()
{
    // A pipe named as a pupil file would hold a reader forever: it is refused at
    // once. Should the reading wait all the same, a writer opened after two
    // seconds lets it go, and the test fails.
    QDir().mkpath(m_dossier->chemin() + QStringLiteral("eleves/QUEND05"));
    const QByteArray tube = QFile::encodeName(m_dossier->chemin() + QStringLiteral("eleves/QUEND05/")
                                              + nomfichier(QStringLiteral("LUC"), QStringLiteral("ROY")));
    // Makes a FIFO with mode 0600 at the exact path the screen computes for LUC ROY in group 5.
    QCOMPARE(mkfifo(tube.constData(), 0600), 0);
    std::atomic<bool> fini{false};
    std::atomic<bool> debloque{false};
    // Sleeps in 10 ms steps, up to 200 × 10 ms = 2 s, and stops early once the click has returned.
    std::thread garde([&] {
        for (int i = 0; i < 200 && !fini; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (fini)
            return;
        // Under POSIX, a non-blocking open for writing on a FIFO succeeds only while a reader has
        // it open, and that open releases a reader blocked in its own open.
        const int f = ::open(tube.constData(), O_WRONLY | O_NONBLOCK);
        // Being set means the click had still not returned after 2 s.
        debloque = true;
        if (f >= 0)
            ::close(f);
    });
    remplir(QStringLiteral("5"), QStringLiteral("luc"), QStringLiteral("roy"));
    controle<QPushButton>(QStringLiteral("Commande1"))->click();
    // Set only after the click returns. The thread is joined before `debloque` is read, so the
    // check sees its final value.
    fini = true;
    garde.join();
    QVERIFY(!debloque);
    QCOMPARE(m_messages->dernierTexte(), QStringLiteral("Le fichier de cet utilisateur est abîmé."));
    QVERIFY(m_navigation->journal.isEmpty());
}
#endif
