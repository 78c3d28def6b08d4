// Registration management on a pupils' folder shared with computers where pupils
// are at work: a pupil at work is neither changed, renamed nor deleted.

#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "core/horloge.h"
#include "core/verrou.h"
#include "management/ficheinscription.h"
#include "management/inscriptions.h"

#include "support/dossiertemporaire.h"
#include "support/ficheessai.h"
#include "support/messagerietest.h"
#include "support/posteessai.h"

#include <QDir>
#include <QFile>
#include <QtTest/QtTest>

#include <memory>

// Each slot runs in a fresh temporary pupils' folder. Message boxes are recorded by
// MessagerieTest, and other classroom computers are simulated by locks taken under another
// computer name.
class TestElevesAuTravail : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void supprimerUnEleveAuTravail();
    void modifierUnEleveAuTravail_data();
    void modifierUnEleveAuTravail();
    void renommerVersUnNomAuTravail();
    void renommerUnEleveLibre();
    void supprimerGroupeGardeCeuxAuTravail();
    void supprimerTousLesGroupes();
    void listeRetireLesVerrousAbandonnes();

private:
    // A computer of the classroom takes the pupil's lock.
    void autravail(const QString &chemin);

    // Temporary folder whose ELEVES/ subfolder becomes the pupils' folder for each test.
    std::unique_ptr<DossierTemporaire> m_dossier;
    // Records the message boxes the code under test shows, so their count and last text can be
    // checked.
    std::unique_ptr<MessagerieTest> m_messages;
    // Sets the computer name the code sees; autravail switches it to take a lock, then back to
    // MAITRE.
    std::unique_ptr<PosteEssai> m_poste;
    // Locks held by the other computers; destroying a Verrou is how a pupil leaves that computer,
    // and clearing the list releases them all.
    std::vector<std::unique_ptr<Verrou>> m_ailleurs;
};

void TestElevesAuTravail::init()
{
    m_dossier = std::make_unique<DossierTemporaire>();
    m_messages = std::make_unique<MessagerieTest>();
    m_poste = std::make_unique<PosteEssai>();
    // The pupils' folder is set before creerdossiers, so the folders are made inside the temporary
    // folder.
    session().reglages.dossiereleves = m_dossier->chemin() + QStringLiteral("ELEVES/");
    inscriptions::creerdossiers();
}

void TestElevesAuTravail::cleanup()
{
    // Locks are released first, while their folder still exists, and the folder is removed last.
    m_ailleurs.clear();
    m_poste.reset();
    m_messages.reset();
    m_dossier.reset();
}

void TestElevesAuTravail::autravail(const QString &chemin)
{
    // Each lock gets its own computer name, SALLE-PC2 for the first and SALLE-PC3 for the next, so
    // several pupils can be at work on different computers.
    m_poste->devenir(QStringLiteral("SALLE-PC%1").arg(m_ailleurs.size() + 2));
    m_ailleurs.push_back(std::make_unique<Verrou>(chemin));
    QCOMPARE(m_ailleurs.back()->prendre(), Verrou::Prise::Pris);
    // The code under test then runs as the teacher's computer, which holds none of these locks.
    m_poste->devenir(QStringLiteral("MAITRE"));
}

void TestElevesAuTravail::supprimerUnEleveAuTravail()
{
    const QString chemin = ecrireficheessai(7, QStringLiteral("ANNE"), QStringLiteral("MARTIN"), 3);
    autravail(chemin);
    inscriptions::supprimerfichier(chemin);
    // Return code 2 marks the refused deletion: the record stays, a single message names the
    // pupil, and the other computer still holds its lock.
    QCOMPARE(session().coderetour, 2);
    QVERIFY(QFile::exists(chemin));
    QCOMPARE(m_messages->boites().size(), 1);
    QCOMPARE(m_messages->dernierTexte(), QStringLiteral("ANNE MARTIN travaille en ce moment sur un autre ordinateur."));
    QVERIFY(m_ailleurs.back()->tenu());

    // Once the pupil has left, the deletion goes through and leaves no lock.
    m_ailleurs.clear();
    inscriptions::supprimerfichier(chemin);
    QCOMPARE(session().coderetour, 0);
    QVERIFY(!QFile::exists(chemin));
    QVERIFY(!QFile::exists(verrou::chemindeverrou(chemin)));
}

void TestElevesAuTravail::modifierUnEleveAuTravail_data()
{
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("lecon");
    // One row changes the first name and the other moves the starting lesson from 3 to 9; both
    // changes must be refused.
    QTest::newRow("rename") << QStringLiteral("ANNIE") << QStringLiteral("3");
    QTest::newRow("starting lesson") << QStringLiteral("ANNE") << QStringLiteral("9");
}

// Changing a pupil at work is refused: the computer where the pupil works would
// write its own record back, or a renamed pupil would be written twice.
void TestElevesAuTravail::modifierUnEleveAuTravail()
{
    QFETCH(QString, prenom);
    QFETCH(QString, lecon);
    const QString chemin = ecrireficheessai(7, QStringLiteral("ANNE"), QStringLiteral("MARTIN"), 3);
    // The record's bytes are kept, read by their path relative to the temporary folder, to prove
    // that the refusal writes nothing.
    const QByteArray avant = m_dossier->lire(chemin.mid(m_dossier->chemin().size()));
    QList<EntreeInscription> e{{chemin, QStringLiteral("MARTIN ANNE"), false}};
    QString montree;
    // The record is chosen before the lock is taken, so choisir succeeds and the refusal comes
    // from modifier.
    QVERIFY(ficheinscription::choisir(e[0], montree));
    autravail(chemin);
    QCOMPARE(ficheinscription::modifier(e, 0, prenom, QStringLiteral("MARTIN"), lecon, montree, QStringLiteral("01")),
             ficheinscription::Resultat::Echec);
    QCOMPARE(m_messages->dernierTexte(), QStringLiteral("ANNE MARTIN travaille en ce moment sur un autre ordinateur."));
    QCOMPARE(m_dossier->lire(chemin.mid(m_dossier->chemin().size())), avant);
    // The group folder still holds only the record and its lock file, so no renamed copy was
    // written.
    QCOMPARE(QDir(inscriptions::dossiergroupe(7)).entryList(QDir::Files),
             (QStringList{QFileInfo(chemin).fileName(), QFileInfo(chemin).fileName() + QStringLiteral(".lck")}));
    // The entry keeps its old path after the refusal.
    QCOMPARE(e[0].chemin, chemin);
}

// A new name that a pupil is registering under on a computer right now is refused.
void TestElevesAuTravail::renommerVersUnNomAuTravail()
{
    const QString chemin = ecrireficheessai(7, QStringLiteral("ANNE"), QStringLiteral("MARTIN"), 3);
    // The lock is taken on the new file name, where no record exists yet.
    const QString nouveau = inscriptions::dossiergroupe(7) + nomfichier(QStringLiteral("ANNIE"), QStringLiteral("MARTIN"));
    autravail(nouveau);
    QList<EntreeInscription> e{{chemin, QStringLiteral("MARTIN ANNE"), false}};
    QString montree;
    QVERIFY(ficheinscription::choisir(e[0], montree));
    // montree is passed as both the shown and the new lesson, so the only change asked for is the
    // first name.
    QCOMPARE(ficheinscription::modifier(e, 0, QStringLiteral("ANNIE"), QStringLiteral("MARTIN"), montree, montree,
                                        QStringLiteral("01")),
             ficheinscription::Resultat::Echec);
    QVERIFY(QFile::exists(chemin));
    QVERIFY(!QFile::exists(nouveau));
    // The pupil loaded in the session keeps the old first name.
    QCOMPARE(session().eleve.prenom, QStringLiteral("ANNE"));
}

// A pupil at work nowhere is renamed once: the old file goes, no lock stays.
void TestElevesAuTravail::renommerUnEleveLibre()
{
    const QString chemin = ecrireficheessai(7, QStringLiteral("ANNE"), QStringLiteral("MARTIN"), 3);
    QList<EntreeInscription> e{{chemin, QStringLiteral("MARTIN ANNE"), false}};
    QString montree;
    QVERIFY(ficheinscription::choisir(e[0], montree));
    QCOMPARE(ficheinscription::modifier(e, 0, QStringLiteral("ANNIE"), QStringLiteral("MARTIN"), montree, montree,
                                        QStringLiteral("01")),
             ficheinscription::Resultat::Ecrit);
    QVERIFY(m_messages->boites().isEmpty());
    // Only the new record is left: neither the old file nor a lock file remains.
    QCOMPARE(QDir(inscriptions::dossiergroupe(7)).entryList(QDir::Files),
             QStringList{nomfichier(QStringLiteral("ANNIE"), QStringLiteral("MARTIN"))});
}

void TestElevesAuTravail::supprimerGroupeGardeCeuxAuTravail()
{
    const QString anne = ecrireficheessai(7, QStringLiteral("ANNE"), QStringLiteral("MARTIN"), 3);
    const QString luc = ecrireficheessai(7, QStringLiteral("LUC"), QStringLiteral("ROY"), 3);
    const QString lea = ecrireficheessai(7, QStringLiteral("LÉA"), QStringLiteral("DUBOIS"), 3);
    autravail(luc);
    // Deleting the group still reports success even though one pupil is kept, and a single message
    // names him.
    QVERIFY(inscriptions::supprimergroupe(7));
    QVERIFY(!QFile::exists(anne));
    QVERIFY(!QFile::exists(lea));
    QVERIFY(QFile::exists(luc));
    QCOMPARE(m_messages->boites().size(), 1);
    QCOMPARE(m_messages->dernierTexte(), QStringLiteral("LUC ROY travaille en ce moment sur un autre ordinateur.\r\n"
                                                        "Son inscription n'a pas été supprimée."));
    // The group stays for the pupil at work, with no lock but the pupil's.
    QCOMPARE(inscriptions::listergroupes(), QList<int>{7});
    QCOMPARE(QDir(inscriptions::dossiergroupe(7)).entryList(QDir::Files).size(), 2);
}

void TestElevesAuTravail::supprimerTousLesGroupes()
{
    const QString anne = ecrireficheessai(3, QStringLiteral("ANNE"), QStringLiteral("MARTIN"), 3);
    const QString luc = ecrireficheessai(7, QStringLiteral("LUC"), QStringLiteral("ROY"), 3);
    ecrireficheessai(7, QStringLiteral("LÉA"), QStringLiteral("DUBOIS"), 3);
    ecrireficheessai(12, QStringLiteral("PAUL"), QStringLiteral("PETIT"), 3);
    // The pupils at work are in groups 3 and 7, so those two groups stay while group 12 goes
    // entirely.
    autravail(anne);
    autravail(luc);
    inscriptions::supprimertouslesgroupes();
    // All refused pupils are gathered into one message, listed ANNE MARTIN then LUC ROY.
    QCOMPARE(m_messages->boites().size(), 1);
    QCOMPARE(m_messages->dernierTexte(), QStringLiteral("Ces élèves travaillent en ce moment sur un autre ordinateur.\r\n"
                                                        "Leurs inscriptions n'ont pas été supprimées :\r\n"
                                                        "ANNE MARTIN\r\nLUC ROY"));
    QCOMPARE(inscriptions::listergroupes(), (QList<int>{3, 7}));
    QVERIFY(QFile::exists(anne));
    QVERIFY(QFile::exists(luc));
}

// A computer switched off while a pupil was registering in a new group: once its
// lock is abandoned, the teacher's listing removes it and the empty group with it.
void TestElevesAuTravail::listeRetireLesVerrousAbandonnes()
{
    // A manual clock replaces real time, so the lock can be aged without waiting.
    HorlogeManuelle h;
    installerHorloge(&h);
    // The group folder holds no record, only the lock taken for a name being registered.
    QDir().mkpath(inscriptions::dossiergroupe(8));
    const QString fiche = inscriptions::dossiergroupe(8) + nomfichier(QStringLiteral("PAUL"), QStringLiteral("ROY"));
    autravail(fiche);
    // The lock file is copied before the lock is released and put back afterwards, leaving a lock
    // file that no computer holds, as a switched-off computer would.
    QFile::copy(m_ailleurs.back()->chemin(), m_ailleurs.back()->chemin() + QStringLiteral(".x"));
    m_ailleurs.clear();
    QFile::rename(verrou::chemindeverrou(fiche) + QStringLiteral(".x"), verrou::chemindeverrou(fiche));
    // A lock this recent still counts, so group 8 is listed.
    QCOMPARE(inscriptions::listergroupes(), QList<int>{8});
    // Once the clock has moved on by 400, the lock counts as abandoned, and the listing removes it
    // together with the now-empty group folder.
    h.attendre(400);
    QCOMPARE(inscriptions::listergroupes(), QList<int>{});
    QVERIFY(!QFileInfo::exists(inscriptions::dossiergroupe(8)));
    // The real clock is put back for the tests that follow.
    installerHorloge(nullptr);
}

QTEST_GUILESS_MAIN(TestElevesAuTravail)
#include "tst_elevesautravail.moc"
