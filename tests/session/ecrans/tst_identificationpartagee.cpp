// The identification card on a pupils' folder that several computers share.

#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "core/horloge.h"
#include "core/verrou.h"
#include "management/inscriptions.h"
#include "problems/lecons.h"
#include "session/ecrans/feuille1.h"

#include "support/clavier.h"
#include "support/dossiertemporaire.h"
#include "support/messagerietest.h"
#include "support/navigationtest.h"
#include "support/posteessai.h"

#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QtTest>

// Drives the pupil identification screen (Feuille1) with simulated keys against a temporary
// pupils' folder, using a manual clock and a switchable computer identity so that one process can
// play two computers sharing the folder. init copies the shipped data, points the session's pupil
// folder into the temporary one and opens the screen with the group field focused. Tests take
// locks directly through Verrou under another identity, then check the message boxes, the
// navigation journal, the lock file's owner and whether the pupil file's bytes changed. cleanup
// destroys the screen, releases the pupil lock, uninstalls the clock, then drops the fakes in
// reverse order of creation.
class TestIdentificationPartagee : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void nomUtiliseAilleurs_data();
    void nomUtiliseAilleurs();
    void verrouTenuJusquauDepart();
    void repriseApresArretBrutal_data();
    void repriseApresArretBrutal();
    void nouveauGroupeGardeContreLaListe();
    void travailRepriseAilleursNonEcrase();

private:
    // Field 0 takes the group, 1 the first name, 2 the last name, in the order identifier fills
    // them.
    QLineEdit *champ(int i) { return m_ecran->findChild<QLineEdit *>(QStringLiteral("élève_%1").arg(i)); }
    template <typename T> T *controle(const QString &nom) { return m_ecran->findChild<T *>(nom); }
    void identifier(const QString &groupe, const QString &prenom, const QString &nom);
    QString ecrireeleve(int groupe, const QString &prenom, const QString &nom);
    void ouvrirecran();

    std::unique_ptr<DossierTemporaire> m_dossier;
    std::unique_ptr<MessagerieTest> m_messages;
    std::unique_ptr<NavigationTest> m_navigation;
    std::unique_ptr<PosteEssai> m_poste;
    std::unique_ptr<Feuille1> m_ecran;
    // Installed in init, so lock ages follow attendre calls rather than real time.
    HorlogeManuelle m_horloge;
};

void TestIdentificationPartagee::init()
{
    m_dossier = std::make_unique<DossierTemporaire>();
    m_messages = std::make_unique<MessagerieTest>();
    m_navigation = std::make_unique<NavigationTest>();
    m_poste = std::make_unique<PosteEssai>();
    // A fixed starting time keeps lock timestamps the same from run to run.
    m_horloge.regler(36000);
    installerHorloge(&m_horloge);
    // Lesson 12's problem file is the one nouveauGroupeGardeContreLaListe types in after
    // registering.
    for (const char *nom : {"lecon.lst", "tazmir", "dessins", "LECON12.QLV"})
        m_dossier->copierDonnee(QString::fromLatin1(nom));
    lirecatalogue();
    // Every pupil file and lock the screen creates lands inside the temporary folder, removed with
    // it.
    session().reglages.dossiereleves = m_dossier->chemin() + QStringLiteral("eleves/");
    ouvrirecran();
}

void TestIdentificationPartagee::ouvrirecran()
{
    // Reset before each new screen, including the one reopened in the middle of
    // nouveauGroupeGardeContreLaListe.
    session().ecrancourant = 0;
    m_ecran = std::make_unique<Feuille1>(nullptr);
    m_ecran->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_ecran.get()));
    m_ecran->activateWindow();
    // Focus arrives once the window is active, hence the retrying check; identifier starts typing
    // in this field.
    QTRY_VERIFY(champ(0)->hasFocus());
}

void TestIdentificationPartagee::cleanup()
{
    // The screen goes before the lock is released and the clock removed, so the next test starts
    // with no pupil lock held.
    m_ecran.reset();
    verroueleve::liberer();
    installerHorloge(nullptr);
    m_poste.reset();
    m_navigation.reset();
    m_messages.reset();
    m_dossier.reset();
}

// Clears all three fields first so that a second attempt in the same test is not typed after the
// first one's text; each field is confirmed with Return before Commande1 is clicked. Tests type
// lowercase names and expect them to match files written in uppercase.
void TestIdentificationPartagee::identifier(const QString &groupe, const QString &prenom, const QString &nom)
{
    for (QLineEdit *c : {champ(0), champ(1), champ(2)})
        c->clear();
    champ(0)->setFocus();
    QTest::keyClicks(champ(0), groupe);
    QTest::keyClick(champ(0), Qt::Key_Return);
    taper(champ(1), prenom);
    QTest::keyClick(champ(1), Qt::Key_Return);
    taper(champ(2), nom);
    QTest::keyClick(champ(2), Qt::Key_Return);
    controle<QPushButton>(QStringLiteral("Commande1"))->click();
}

// Writes a pupil file straight to disk, bypassing the screen: a new file at lesson 10 with
// activities "0", stored in the group folder with the group padded to two digits (group 3 gives
// "eleves/QUEND03/"). The session pupil is emptied afterwards so the screen starts with no pupil
// loaded. Returns the full path.
QString TestIdentificationPartagee::ecrireeleve(int groupe, const QString &prenom, const QString &nom)
{
    etatsession &s = session();
    s.eleve.prenom = prenom;
    s.eleve.nom = nom;
    nouvellefiche(10);
    s.eleve.activiteseleve = QStringLiteral("0");
    const QString dossier = m_dossier->chemin() + QStringLiteral("eleves/QUEND%1/").arg(groupe, 2, 10, QLatin1Char('0'));
    QDir().mkpath(dossier);
    const QString chemin = dossier + nomfichier(prenom, nom);
    ecrirefiche(chemin);
    s.eleve = fichiereleve{};
    return chemin;
}

void TestIdentificationPartagee::nomUtiliseAilleurs_data()
{
    QTest::addColumn<bool>("connu");
    QTest::newRow("known pupil") << true;
    QTest::newRow("new registration") << false;
}

// The same pupil on a second computer: exactly the message, back to the name boxes,
// nothing written; once the first computer has let the pupil go, the second can.
void TestIdentificationPartagee::nomUtiliseAilleurs()
{
    QFETCH(bool, connu);
    // For a new registration only the path is computed; no pupil file exists there.
    const QString chemin = connu ? ecrireeleve(3, QStringLiteral("LUC"), QStringLiteral("ROY"))
                                 : m_dossier->chemin() + QStringLiteral("eleves/QUEND03/")
                                       + nomfichier(QStringLiteral("LUC"), QStringLiteral("ROY"));
    // The group folder must exist for the first computer's Verrou to create its lock file in it.
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    // Snapshot of the pupil file, compared after the refusal and after leaving to prove nothing
    // was written.
    const QByteArray avant = m_dossier->lire(chemin.mid(m_dossier->chemin().size()));
    // The first computer, with its own process number, takes the lock before the second tries.
    m_poste->devenir(QStringLiteral("SALLE-PC07"), 4000);
    Verrou premier(chemin);
    QCOMPARE(premier.prendre(), Verrou::Prise::Pris);

    m_poste->devenir(QStringLiteral("SALLE-PC12"), 5000);
    identifier(QStringLiteral("3"), QStringLiteral("luc"), QStringLiteral("roy"));
    QCOMPARE(m_messages->boites().size(), 1);
    QCOMPARE(m_messages->dernierTexte(), QStringLiteral("Ce nom est déjà utilisé sur un autre ordinateur."));
    QVERIFY(m_navigation->journal.isEmpty());
    QVERIFY(champ(0)->hasFocus());
    QVERIFY(!controle<QGroupBox>(QStringLiteral("Cadre2"))->isVisible());
    QVERIFY(!session().aenregistrer);
    QCOMPARE(m_dossier->lire(chemin.mid(m_dossier->chemin().size())), avant);
    QCOMPARE(verrou::lire(premier.chemin()).poste, QStringLiteral("SALLE-PC07"));
    // A known pupil leaves its file plus the lock, a new one only the lock: the refusal created no
    // pupil file.
    QCOMPARE(QDir(QFileInfo(chemin).absolutePath()).entryList(QDir::Files).size(), connu ? 2 : 1);

    // Leaving does not write the refused pupil either.
    enregistrerencours();
    QCOMPARE(m_dossier->lire(chemin.mid(m_dossier->chemin().size())), avant);

    // The lock is released under the first computer's identity, the one that took it.
    m_poste->devenir(QStringLiteral("SALLE-PC07"), 4000);
    premier.liberer();
    m_poste->devenir(QStringLiteral("SALLE-PC12"), 5000);
    // Emptied so the check below sees only the boxes from the second attempt.
    m_messages->vider();
    identifier(QStringLiteral("3"), QStringLiteral("luc"), QStringLiteral("roy"));
    if (connu) {
        QVERIFY2(m_messages->boites().isEmpty(), qPrintable(m_messages->dernierTexte()));
        // Accepted, a known pupil closes screen 1; a new one gets the registration frame Cadre2
        // instead.
        QCOMPARE(m_navigation->journal.last(), QStringLiteral("fermer 1"));
    } else {
        QTRY_VERIFY(controle<QGroupBox>(QStringLiteral("Cadre2"))->isVisible());
    }
    // The second computer now owns the lock it was refused before.
    QCOMPARE(verrou::lire(verrou::chemindeverrou(chemin)).poste, QStringLiteral("SALLE-PC12"));
}

// The lock is taken on identification and stays until the pupil leaves.
void TestIdentificationPartagee::verrouTenuJusquauDepart()
{
    const QString chemin = ecrireeleve(4, QStringLiteral("ANNE"), QStringLiteral("MARTIN"));
    identifier(QStringLiteral("4"), QStringLiteral("anne"), QStringLiteral("martin"));
    QVERIFY2(m_messages->boites().isEmpty(), qPrintable(m_messages->dernierTexte()));
    const QString cheminverrou = verrou::chemindeverrou(chemin);
    QVERIFY(QFile::exists(cheminverrou));
    // Half an hour of work: the refresh keeps the lock from looking abandoned.
    for (int i = 0; i < 30; ++i) {
        m_horloge.attendre(60);
        // Checked after each minute, so the lock stays valid across the whole wait rather than
        // only at its end.
        QVERIFY(verroueleve::valide());
    }
    m_poste->devenir(QStringLiteral("POSTE02"));
    // Seen from another computer, the refreshed lock counts as held, not abandoned.
    QCOMPARE(verrou::etat(cheminverrou), verrou::Etat::Tenu);
    // Back to the computer that holds the pupil before leaving.
    m_poste->devenir(QStringLiteral("POSTE01"));
    const QDateTime avant = QFileInfo(chemin).lastModified();
    enregistrerencours();
    QVERIFY(!QFile::exists(cheminverrou));
    // The pupil file is rewritten on leaving, so its modification time cannot go back.
    QVERIFY(QFileInfo(chemin).lastModified() >= avant);
    lirefiche(chemin, false);
    // The written file reads back without error.
    QCOMPARE(session().coderetour, 0);
}

void TestIdentificationPartagee::repriseApresArretBrutal_data()
{
    QTest::addColumn<QString>("posteArrete");
    QTest::addColumn<double>("attente");
    QTest::addColumn<bool>("repris");
    QTest::newRow("same computer, program gone") << QStringLiteral("POSTE01") << 1.0 << true;
    QTest::newRow("other computer, two minutes") << QStringLiteral("POSTE09") << 120.0 << false;
    QTest::newRow("other computer, four minutes") << QStringLiteral("POSTE09") << 240.0 << true;
}

// A computer killed mid-lesson leaves its lock: the pupil comes back at once on the
// same computer, elsewhere once three minutes have passed without a refresh.
void TestIdentificationPartagee::repriseApresArretBrutal()
{
    QFETCH(QString, posteArrete);
    QFETCH(double, attente);
    QFETCH(bool, repris);
    const QString chemin = ecrireeleve(2, QStringLiteral("LÉA"), QStringLiteral("DUBOIS"));
    // The lock is taken as the computer that will be stopped, with process 777.
    m_poste->devenir(posteArrete, 777);
    {
        Verrou tue(chemin);
        QCOMPARE(tue.prendre(), Verrou::Prise::Pris);
        // A copy of the live lock file is kept before the Verrou goes out of scope at the end of
        // the block.
        QVERIFY(QFile::copy(tue.chemin(), tue.chemin() + QStringLiteral(".x")));
    }
    // Putting the copy back leaves a lock from process 777 with no owner behind it, as a killed
    // program would.
    QVERIFY(QFile::rename(verrou::chemindeverrou(chemin) + QStringLiteral(".x"), verrou::chemindeverrou(chemin)));
    // Rows: the same computer after 1 second takes over at once; another computer is refused at
    // 120 seconds and takes over at 240, either side of the three minutes.
    m_horloge.attendre(attente);
    m_poste->devenir(QStringLiteral("POSTE01"), 778);
    identifier(QStringLiteral("2"), QStringLiteral("léa"), QStringLiteral("dubois"));
    if (repris) {
        QVERIFY2(m_messages->boites().isEmpty(), qPrintable(m_messages->dernierTexte()));
        // Taking over rewrites the lock with the new process 778.
        QCOMPARE(verrou::lire(verrou::chemindeverrou(chemin)).processus, qint64(778));
    } else {
        QCOMPARE(m_messages->dernierTexte(), QStringLiteral("Ce nom est déjà utilisé sur un autre ordinateur."));
        QCOMPARE(verrou::lire(verrou::chemindeverrou(chemin)).processus, qint64(777));
    }
}

// A pupil registering in a new group while the teacher lists the groups on another
// computer: the listing removes empty group folders, but the new one holds the lock
// and stays, so the registration is written.
void TestIdentificationPartagee::nouveauGroupeGardeContreLaListe()
{
    identifier(QStringLiteral("7"), QStringLiteral("élise"), QStringLiteral("st-pierre"));
    QTRY_VERIFY(controle<QGroupBox>(QStringLiteral("Cadre2"))->isVisible());
    // The listing runs as the teacher's computer while the pupil's registration is still open on
    // this one.
    m_poste->devenir(QStringLiteral("MAITRE"));
    // Group 7 survives the listing because its folder holds the new pupil's lock.
    QCOMPARE(inscriptions::listergroupes(), QList<int>{7});
    m_poste->devenir(QStringLiteral("POSTE01"));
    // Commande5_0 answers yes to the registration, which then asks for the starting lesson in
    // Texte1.
    QTest::keyClick(controle<QPushButton>(QStringLiteral("Commande5_0")), Qt::Key_O);
    auto *lecon = controle<QLineEdit>(QStringLiteral("Texte1"));
    QTRY_VERIFY(lecon->hasFocus());
    QTest::keyClicks(lecon, QStringLiteral("12"));
    QTest::keyClick(lecon, Qt::Key_Return);
    QVERIFY2(m_messages->boites().isEmpty(), qPrintable(m_messages->dernierTexte()));
    const QString fichier = m_dossier->chemin() + QStringLiteral("eleves/QUEND07/ELIC2STP.FKN");
    QVERIFY(QFile::exists(fichier));
    // The lock stays next to the newly written pupil file.
    QVERIFY(QFile::exists(verrou::chemindeverrou(fichier)));

    // A pupil who answers "Non" lets the lock go, and the empty group goes too.
    m_ecran.reset();
    verroueleve::liberer();
    ouvrirecran();
    identifier(QStringLiteral("8"), QStringLiteral("paul"), QStringLiteral("roy"));
    QTRY_VERIFY(controle<QGroupBox>(QStringLiteral("Cadre2"))->isVisible());
    // Commande5_1 answers no.
    QTest::keyClick(controle<QPushButton>(QStringLiteral("Commande5_1")), Qt::Key_N);
    QVERIFY(verroueleve::fichier().isEmpty());
    // Group 8 was emptied by the refusal and removed by the listing; group 7 is kept.
    QCOMPARE(inscriptions::listergroupes(), QList<int>{7});
}

// This computer stopped refreshing (put to sleep) and the pupil was taken over on
// another: leaving writes nothing over the other computer's work, and says so.
void TestIdentificationPartagee::travailRepriseAilleursNonEcrase()
{
    const QString chemin = ecrireeleve(4, QStringLiteral("ANNE"), QStringLiteral("MARTIN"));
    identifier(QStringLiteral("4"), QStringLiteral("anne"), QStringLiteral("martin"));
    // Identification loaded the pupil for saving on leaving.
    QVERIFY(session().aenregistrer);
    // A thousand seconds without refresh, well past the three minutes after which another computer
    // may take over.
    m_horloge.attendre(1000);
    m_poste->devenir(QStringLiteral("POSTE02"));
    Verrou autre(chemin);
    QCOMPARE(autre.prendre(), Verrou::Prise::Pris);
    // Marks new work in the session, so leaving would have something to write.
    session().eleve.pointsecrits = 5;
    // Stands for the file the other computer wrote after taking over.
    m_dossier->ecrire(chemin.mid(m_dossier->chemin().size()), "le travail de l'autre");

    m_poste->devenir(QStringLiteral("POSTE01"));
    enregistrerencours();
    QCOMPARE(m_messages->dernierTexte(),
             QStringLiteral("Ce travail n'est pas enregistré : ce nom est utilisé sur un autre ordinateur."));
    QCOMPARE(m_dossier->lire(chemin.mid(m_dossier->chemin().size())), QByteArray("le travail de l'autre"));
    // The other computer's lock is left in place.
    QVERIFY(QFile::exists(autre.chemin()));
    // Switched back so that autre, destroyed at the end of the test, is released under the
    // identity that took it.
    m_poste->devenir(QStringLiteral("POSTE02"));
}

QTEST_MAIN(TestIdentificationPartagee)
#include "tst_identificationpartagee.moc"
