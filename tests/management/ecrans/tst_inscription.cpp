/*
 * Drives the registration screen through its widgets, found by object name, and checks the pupil
 * files it leaves under a temporary ELEVES/ folder set as the session's pupil folder. init points
 * the session settings at that folder and sets the default activities. ouvrir sets the session's
 * screen mode, builds and shows the screen, and waits for its first timer to stop before a test
 * acts. The screen and the tests share the session: tests seed it before opening and read back
 * eleve, codegroupe, dossiergroupe and inscriptionsgroupe after clicks. MessagerieTest captures
 * the boxes and can queue answers or run a callback while a box is shown, and NavigationTest
 * records the title and a journal of screens opened and closed.
 */
#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "core/navigation.h"
#include "management/ecrans/inscription.h"
#include "management/inscriptions.h"

#include "support/arrivees.h"
#include "support/clavier.h"
#include "support/dossiertemporaire.h"
#include "support/ficheessai.h"
#include "support/messagerietest.h"
#include "support/navigationtest.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QtTest>

#include <memory>

// The registration screen driven as a teacher would: keys, clicks, answers to its
// boxes, and the files it leaves in the pupils' folder.
class TestInscription : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void nouvelEnseignant();
    void modifierLePrenomRenommeEtGardeLesResultats();
    void supprimerUneInscriptionPuisLeGroupe();
    void saisieDesNoms_data();
    void saisieDesNoms();
    void autresArrivees_data();
    void autresArrivees();
    void verificationDesChamps_data();
    void verificationDesChamps();
    void quaranteElevesRemplissentLeGroupe();
    void groupeAbsentEstVide();
    void aucunGroupe();
    void suppressionQuiEchoueSArrete();
    void supprimerTousLesGroupesGestionnaireSeulement_data();
    void supprimerTousLesGroupesGestionnaireSeulement();
    void fichiersAbimes();
    void premierEleveCreeLeGroupe();
    void caseDuGroupeEntiere_data();
    void caseDuGroupeEntiere();
    void resultatsDesInscriptionsChoisies();
    void quitter();
    void lettresDesBoutons();

private:
    void ouvrir(int mode);
    void choisirGroupe(const QString &groupe);
    void remplir(const QString &prenom, const QString &nom, const QString &lecon);
    QString ecrireEleve(int groupe, const QString &prenom, const QString &nom);
    QStringList lignes(const QString &liste);
    QStringList fichiers(int groupe) const;
    // Looks up a child of the current screen by type and object name; it returns null when none
    // matches, so it is only usable after ouvrir.
    template <typename T> T *c(const QString &nom) { return m_ecran->findChild<T *>(nom); }
    QPushButton *b(const QString &nom) { return c<QPushButton>(nom); }

    std::unique_ptr<DossierTemporaire> m_dossier;
    std::unique_ptr<MessagerieTest> m_messages;
    std::unique_ptr<NavigationTest> m_navigation;
    // Rebuilt by each ouvrir; cleanup destroys it first, before the helpers created in init.
    std::unique_ptr<inscription> m_ecran;
};

void TestInscription::init()
{
    m_dossier = std::make_unique<DossierTemporaire>();
    m_messages = std::make_unique<MessagerieTest>();
    m_navigation = std::make_unique<NavigationTest>();
    // The folder ends with a slash and is not created here; the group folders QUENDnn are made
    // inside it by the screen or by the tests.
    session().reglages.dossiereleves = m_dossier->chemin() + QStringLiteral("ELEVES/");
    session().reglages.activitesdefaut = QStringLiteral("01");
}

void TestInscription::cleanup()
{
    m_ecran.reset();
    m_navigation.reset();
    m_messages.reset();
    m_dossier.reset();
}

void TestInscription::ouvrir(int mode)
{
    // The old screen goes first. The mode is then set in the session before the new screen is
    // built, so each ouvrir opens a fresh screen in that mode.
    m_ecran.reset();
    session().modeecran = mode;
    m_ecran = std::make_unique<inscription>(nullptr);
    m_ecran->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_ecran.get()));
    // The groups are listed on the first tick after the load.
    QTRY_VERIFY(!c<QTimer>(QStringLiteral("Minuterie1"))->isActive());
    // Once loaded, focus must be on the group number box, élève_0.
    QVERIFY(c<QLineEdit>(QStringLiteral("élève_0"))->hasFocus());
}

void TestInscription::choisirGroupe(const QString &groupe)
{
    auto *champ = c<QLineEdit>(QStringLiteral("élève_0"));
    champ->setFocus();
    QTest::keyClicks(champ, groupe);
    // Return validates the group. The wait then covers both timers, because choosing a group goes
    // through Minuterie1 and Minuterie2 before the form or list is ready.
    QTest::keyClick(champ, Qt::Key_Return);
    QTRY_VERIFY(!c<QTimer>(QStringLiteral("Minuterie1"))->isActive() && !c<QTimer>(QStringLiteral("Minuterie2"))->isActive());
}

void TestInscription::remplir(const QString &prenom, const QString &nom, const QString &lecon)
{
    // Fields élève_1 to élève_3 take the first name, the surname and the lesson. Each is cleared
    // and then typed key by key with taper, so the screen's key rules apply as they would for a
    // teacher.
    const QString textes[3] = {prenom, nom, lecon};
    for (int i = 0; i < 3; ++i) {
        auto *champ = c<QLineEdit>(QStringLiteral("élève_%1").arg(i + 1));
        champ->setFocus();
        champ->clear();
        taper(champ, textes[i]);
    }
}

QString TestInscription::ecrireEleve(int groupe, const QString &prenom, const QString &nom)
{
    // The record written by ecrireficheessai stays in session().eleve, so it is cleared; the
    // screen then does not open holding that pupil.
    const QString chemin = ecrireficheessai(groupe, prenom, nom, 1);
    session().eleve = fichiereleve{};
    return chemin;
}

QStringList TestInscription::lignes(const QString &liste)
{
    QStringList r;
    auto *l = c<QListWidget>(liste);
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

QStringList TestInscription::fichiers(int groupe) const
{
    // Lists the files of group folder "QUEND" plus the group code, sorted by name; for example,
    // group 7 reads QUEND07, as the paths elsewhere in the tests show.
    return QDir(session().reglages.dossiereleves + QStringLiteral("QUEND") + inscriptions::codegroupe(groupe))
        .entryList(QDir::Files, QDir::Name);
}

void TestInscription::nouvelEnseignant()
{
    ouvrir(0);
    QCOMPARE(m_navigation->m_titre, QStringLiteral("QUENDRAL -- Inscrire des utilisateurs"));
    QCOMPARE(session().ecrancourant, int(ecran::inscription));
    QVERIFY(c<QLabel>(QStringLiteral("aucungroupe"))->isVisible());
    // The default activities are ticked.
    QVERIFY(c<QCheckBox>(QStringLiteral("Coche1_1"))->isChecked());
    QVERIFY(c<QCheckBox>(QStringLiteral("Coche1_2"))->isChecked());
    QVERIFY(!c<QCheckBox>(QStringLiteral("Coche1_3"))->isChecked());

    // Typing "7" gives group code "07", and in this mode choosing the group already creates its
    // folder.
    choisirGroupe(QStringLiteral("7"));
    QTRY_VERIFY(c<QLineEdit>(QStringLiteral("élève_1"))->hasFocus());
    QCOMPARE(session().codegroupe, QStringLiteral("07"));
    QCOMPARE(c<QLabel>(QStringLiteral("Etiquette1_1"))->text(), QStringLiteral("Fiche d'inscription # 1"));
    QVERIFY(QDir(session().reglages.dossiereleves + QStringLiteral("QUEND07")).exists());

    // Names are typed in lower case; the screen stores them in upper case. Only the expected file
    // name, derived from the names, is checked.
    remplir(QStringLiteral("élise"), QStringLiteral("st-pierre"), QStringLiteral("12"));
    b(QStringLiteral("Commande3_0"))->click();
    QCOMPARE(fichiers(7), QStringList{QStringLiteral("ELIC2STP.FKN")});
    // The list shows SURNAME FIRSTNAME, upper case, accents kept.
    QCOMPARE(lignes(QStringLiteral("Liste1")), QStringList{QStringLiteral("ST-PIERRE ÉLISE")});
    QCOMPARE(c<QLabel>(QStringLiteral("Etiquette1_1"))->text(), QStringLiteral("Fiche d'inscription # 2"));
    QVERIFY(c<QLineEdit>(QStringLiteral("élève_1"))->text().isEmpty());

    remplir(QStringLiteral("li"), QStringLiteral("roy"), QStringLiteral("1"));
    // Ticking Coche1_0 as well as the two default boxes makes the record's activities "012".
    c<QCheckBox>(QStringLiteral("Coche1_0"))->setChecked(true);
    b(QStringLiteral("Commande3_0"))->click();
    QCOMPARE(fichiers(7), (QStringList{QStringLiteral("ELIC2STP.FKN"), QStringLiteral("LIBFROY.CQF")}));
    // The list is sorted by displayed name, so ROY LI comes before ST-PIERRE ÉLISE.
    QCOMPARE(lignes(QStringLiteral("Liste1")), (QStringList{QStringLiteral("ROY LI"), QStringLiteral("ST-PIERRE ÉLISE")}));
    QCOMPARE(c<QLabel>(QStringLiteral("Etiquette3"))->text(), QStringLiteral("Noms des 2 élèves"));
    session().eleve = fichiereleve{};
    lirefiche(session().dossiergroupe + QStringLiteral("LIBFROY.CQF"), false);
    QCOMPARE(session().eleve.activiteseleve, QStringLiteral("012"));
    // 450 characters, the size of 150 lesson codes of three characters each.
    QCOMPARE(session().eleve.listelecons.size(), 450);

    // The same names again: the box, nothing written, the form kept.
    const QByteArray avant = m_dossier->lire(QStringLiteral("ELEVES/QUEND07/LIBFROY.CQF"));
    remplir(QStringLiteral("li"), QStringLiteral("roy"), QStringLiteral("30"));
    m_messages->vider();
    b(QStringLiteral("Commande3_0"))->click();
    QVERIFY(m_messages->dernierTexte().startsWith(QStringLiteral("Dans ce groupe, un autre élève\r\n")));
    QCOMPARE(m_dossier->lire(QStringLiteral("ELEVES/QUEND07/LIBFROY.CQF")), avant);
    // The form keeps what was typed, shown in upper case, with focus back on the first name.
    QCOMPARE(c<QLineEdit>(QStringLiteral("élève_1"))->text(), QStringLiteral("LI"));
    QVERIFY(c<QLineEdit>(QStringLiteral("élève_1"))->hasFocus());

    remplir(QStringLiteral("anne"), QStringLiteral("roy"), QStringLiteral("3"));
    b(QStringLiteral("Commande3_2"))->click(); // saves, then back to the groups
    QCOMPARE(fichiers(7).size(), 3);
    // Only group 7 is listed, and the grid label replaces the "no group" label.
    QCOMPARE(m_ecran->groupesaffiches(), QList<int>{7});
    QVERIFY(c<QLabel>(QStringLiteral("groupe_7"))->isVisible());
    QVERIFY(!c<QLabel>(QStringLiteral("aucungroupe"))->isVisible());
    QVERIFY(lignes(QStringLiteral("Liste1")).isEmpty());

    // Changing group with the three fields empty saves nothing.
    choisirGroupe(QStringLiteral("7"));
    // Three pupils are already saved, so the next form is number 4.
    QTRY_COMPARE(c<QLabel>(QStringLiteral("Etiquette1_1"))->text(), QStringLiteral("Fiche d'inscription # 4"));
    m_messages->vider();
    // With all three fields empty, changing group raises no box and writes no file.
    b(QStringLiteral("Commande3_2"))->click();
    QVERIFY(m_messages->boites().isEmpty());
    QCOMPARE(fichiers(7).size(), 3);
}

void TestInscription::modifierLePrenomRenommeEtGardeLesResultats()
{
    etatsession &s = session();
    ecrireEleve(7, QStringLiteral("ZOE"), QStringLiteral("ROY"));
    // ANNE's file is read back, given a result for lesson 1 and a lesson index of 1, then written
    // again. Its results are kept to compare after the rename.
    const QString ancien = ecrireEleve(7, QStringLiteral("ANNE"), QStringLiteral("ROY"));
    s.eleve = fichiereleve{};
    lirefiche(ancien, false);
    s.eleve.resultatsecrits[0] = static_cast<char>(50 + 120);
    s.eleve.indexlecon = 1;
    ecrirefiche(ancien);
    const QByteArray resultats = s.eleve.resultatsecrits;

    // Mode 1 lists the names in Liste2. The form stays disabled until a name is chosen.
    ouvrir(1);
    choisirGroupe(QStringLiteral("07"));
    QTRY_VERIFY(c<QListWidget>(QStringLiteral("Liste2"))->hasFocus());
    QCOMPARE(lignes(QStringLiteral("Liste2")), (QStringList{QStringLiteral("ROY ANNE"), QStringLiteral("ROY ZOE")}));
    QVERIFY(c<QLabel>(QStringLiteral("Etiquette4"))->isVisible());
    QVERIFY(!c<QLineEdit>(QStringLiteral("élève_1"))->isEnabled());

    // "&Choisir" with no name chosen explains how to choose.
    b(QStringLiteral("Commande4_0"))->click();
    QVERIFY(m_messages->dernierTexte().startsWith(QStringLiteral("Pour choisir un nom, le pointer")));

    c<QListWidget>(QStringLiteral("Liste2"))->setCurrentRow(0);
    b(QStringLiteral("Commande4_0"))->click();
    QCOMPARE(c<QLineEdit>(QStringLiteral("élève_1"))->text(), QStringLiteral("ANNE"));
    // The lesson field shows 2 for this record.
    QCOMPARE(c<QLineEdit>(QStringLiteral("élève_3"))->text(), QStringLiteral("2"));
    QVERIFY(c<QLineEdit>(QStringLiteral("élève_1"))->hasFocus());
    // While a record is being edited, "&Choisir" is disabled.
    QVERIFY(!b(QStringLiteral("Commande4_0"))->isEnabled());

    auto *prenom = c<QLineEdit>(QStringLiteral("élève_1"));
    prenom->selectAll();
    taper(prenom, QStringLiteral("annie"));
    b(QStringLiteral("Commande3_0"))->click();
    // Changing the first name must rename the file: the old path goes, the new name from
    // nomfichier appears, and the count stays at two.
    const QString nouveau = nomfichier(QStringLiteral("ANNIE"), QStringLiteral("ROY"));
    QVERIFY(!QFile::exists(ancien));
    QVERIFY(fichiers(7).contains(nouveau));
    QCOMPARE(fichiers(7).size(), 2);
    QCOMPARE(lignes(QStringLiteral("Liste2")), (QStringList{QStringLiteral("ROY ANNIE"), QStringLiteral("ROY ZOE")}));
    s.eleve = fichiereleve{};
    lirefiche(s.dossiergroupe + nouveau, false);
    // The renamed file keeps the results and the lesson index written before the change.
    QCOMPARE(s.eleve.resultatsecrits, resultats);
    QCOMPARE(s.eleve.indexlecon, 1);
    // Back to the list of names.
    QVERIFY(b(QStringLiteral("Commande4_0"))->isEnabled());
    QVERIFY(!c<QLineEdit>(QStringLiteral("élève_1"))->isEnabled());
}

void TestInscription::supprimerUneInscriptionPuisLeGroupe()
{
    const QString a = ecrireEleve(7, QStringLiteral("ANNE"), QStringLiteral("ROY"));
    const QString z = ecrireEleve(7, QStringLiteral("ZOE"), QStringLiteral("ROY"));
    // Mode 2 is deletion: Liste3 allows several choices.
    ouvrir(2);
    QCOMPARE(m_navigation->m_titre, QStringLiteral("QUENDRAL -- Supprimer des inscriptions"));
    choisirGroupe(QStringLiteral("7"));
    auto *liste = c<QListWidget>(QStringLiteral("Liste3"));
    QTRY_VERIFY(liste->hasFocus());

    // No choice: the help, nothing deleted.
    b(QStringLiteral("Commande3_0"))->click();
    QVERIFY(m_messages->dernierTexte().endsWith(QStringLiteral("On peut effectuer plusieurs choix.")));
    // A choice, then No: nothing deleted.
    liste->item(1)->setSelected(true);
    // The answer is queued before the click, because the box is shown during the click and
    // consumes the next queued answer.
    m_messages->repondre({BoutonNon});
    b(QStringLiteral("Commande3_0"))->click();
    QCOMPARE(m_messages->dernierTexte(), QStringLiteral("Désirez-vous supprimer le(s) inscriptions(s) sélectionnée(s)?"));
    QVERIFY(QFile::exists(z));
    m_messages->repondre({BoutonOui});
    b(QStringLiteral("Commande3_0"))->click();
    // Only the selected row, ZOE (second in sorted order), is deleted; the shared session list
    // shrinks to one entry.
    QVERIFY(!QFile::exists(z));
    QVERIFY(QFile::exists(a));
    QCOMPARE(lignes(QStringLiteral("Liste3")), QStringList{QStringLiteral("ROY ANNE")});
    QCOMPARE(session().inscriptionsgroupe.size(), 1);

    m_messages->repondre({BoutonOui});
    // Commande3_1 deletes the whole group after Oui, folder included, and the screen returns to
    // the no-group state.
    b(QStringLiteral("Commande3_1"))->click();
    QCOMPARE(m_messages->boites().last().texte,
             QStringLiteral("Désirez-vous supprimer toutes les inscriptions de ce groupe?"));
    QVERIFY(!QDir(session().reglages.dossiereleves + QStringLiteral("QUEND07")).exists());
    QVERIFY(c<QLabel>(QStringLiteral("aucungroupe"))->isVisible());
    // No group: "&OK" is disabled and "&Quitter" takes Enter.
    QVERIFY(!b(QStringLiteral("Commande1"))->isEnabled());
    QVERIFY(b(QStringLiteral("Commande2"))->isDefault());
}

void TestInscription::saisieDesNoms_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("attendu");
    // Each row gives the keys typed and the text kept: letters and accents go to upper case, and a
    // leading blank and a dot are dropped. The 26 letters are cut to their first 24.
    QTest::newRow("minuscules") << QStringLiteral("jean") << QStringLiteral("JEAN");
    QTest::newRow("accent") << QStringLiteral("é") << QStringLiteral("É");
    QTest::newRow("trémas") << QStringLiteral("noël-anaïs ü") << QStringLiteral("NOËL-ANAÏS Ü");
    QTest::newRow("trait d'union") << QStringLiteral("jean-paul") << QStringLiteral("JEAN-PAUL");
    QTest::newRow("blanc en tête") << QStringLiteral(" jo") << QStringLiteral("JO");
    QTest::newRow("point refusé") << QStringLiteral("jean.") << QStringLiteral("JEAN");
    QTest::newRow("apostrophe et chiffre") << QStringLiteral("d'arc 2") << QStringLiteral("D'ARC 2");
    QTest::newRow("24 au plus") << QStringLiteral("abcdefghijklmnopqrstuvwxyz") << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWX");
}

void TestInscription::saisieDesNoms()
{
    QFETCH(QString, tape);
    QFETCH(QString, attendu);
    ouvrir(0);
    choisirGroupe(QStringLiteral("3"));
    auto *champ = c<QLineEdit>(QStringLiteral("élève_2"));
    QTRY_VERIFY(champ->isEnabled());
    champ->setFocus();
    taper(champ, tape);
    QCOMPARE(champ->text(), attendu);
    // Pasted text follows the same rule.
    champ->clear();
    // QLineEdit::insert puts the whole string in at once, as a paste would, instead of key by key.
    champ->insert(tape);
    QCOMPARE(champ->text(), attendu);
}

void TestInscription::autresArrivees_data()
{
    QTest::addColumn<QString>("voie");
    QTest::addColumn<int>("champ");
    QTest::addColumn<QString>("arrivee");
    QTest::addColumn<QString>("attendu");
    // Each way of arrival is tried on every box. The group box keeps two digits only, so "a5\n7x9"
    // becomes "57". The lesson box keeps three digits, so "1 2\t0 7" becomes "120". The first name
    // loses the blank, the line break and the dot.
    for (const char *voie : {"coller", "deposer", "composer", "altgr"}) {
        QTest::addRow("group %s", voie) << voie << 0 << "a5\n7x9" << "57";
        QTest::addRow("first name %s", voie) << voie << 1 << QString::fromUtf8(" élise\nmarie.") << QString::fromUtf8("ÉLISEMARIE");
        QTest::addRow("surname 24 at most %s", voie) << voie << 2 << "abcdefghijklmnopqrstuvwxyz" << "ABCDEFGHIJKLMNOPQRSTUVWX";
        QTest::addRow("lesson %s", voie) << voie << 3 << "1 2\t0 7" << "120";
    }
}

// The registration boxes apply their rule to pasted, dropped and composed text
// as to keys: no line break reaches a name, and no letter the group.
void TestInscription::autresArrivees()
{
    QFETCH(QString, voie);
    QFETCH(int, champ);
    QFETCH(QString, arrivee);
    QFETCH(QString, attendu);
    ouvrir(0);
    if (champ > 0)
        choisirGroupe(QStringLiteral("3"));
    auto *boite = c<QLineEdit>(QStringLiteral("élève_%1").arg(champ));
    QTRY_VERIFY(boite->isEnabled());
    boite->setFocus();
    boite->clear();
    // arriver, from the test support, delivers the text by the named way.
    arriver(boite, voie, arrivee);
    QCOMPARE(boite->text(), attendu);
}

void TestInscription::verificationDesChamps_data()
{
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("lecon");
    QTest::addColumn<QString>("avis");
    // A first name of one letter is refused, as is an empty surname or a lesson outside 1 to 150.
    // Each refusal shows its own box and writes no file.
    QTest::newRow("prénom d'une lettre") << QStringLiteral("a") << QStringLiteral("roy") << QStringLiteral("1")
                                         << QStringLiteral("Écrire le prénom de l'élève.");
    QTest::newRow("nom vide") << QStringLiteral("anne") << QString() << QStringLiteral("1")
                              << QStringLiteral("Écrire le nom de l'élève.");
    QTest::newRow("leçon 0") << QStringLiteral("anne") << QStringLiteral("roy") << QStringLiteral("0")
                             << QStringLiteral("Écrire un nombre entre 1 et 150.");
    QTest::newRow("leçon 151") << QStringLiteral("anne") << QStringLiteral("roy") << QStringLiteral("151")
                               << QStringLiteral("Écrire un nombre entre 1 et 150.");
}

void TestInscription::verificationDesChamps()
{
    QFETCH(QString, prenom);
    QFETCH(QString, nom);
    QFETCH(QString, lecon);
    QFETCH(QString, avis);
    ouvrir(0);
    choisirGroupe(QStringLiteral("3"));
    QTRY_VERIFY(c<QLineEdit>(QStringLiteral("élève_1"))->hasFocus());
    remplir(prenom, nom, lecon);
    b(QStringLiteral("Commande3_0"))->click();
    QCOMPARE(m_messages->dernierTexte(), avis);
    QVERIFY(fichiers(3).isEmpty());

    // Enter in a field checks it and moves on only when it is right.
    auto *p = c<QLineEdit>(QStringLiteral("élève_1"));
    p->setFocus();
    m_messages->vider();
    QTest::keyClick(p, Qt::Key_Return);
    // Return on the first name moves to the surname only when the name has at least two
    // characters; otherwise a box appears and focus stays.
    QCOMPARE(c<QLineEdit>(QStringLiteral("élève_2"))->hasFocus(), prenom.size() >= 2);
    QCOMPARE(m_messages->boites().isEmpty(), prenom.size() >= 2);

    // No activity ticked.
    remplir(QStringLiteral("anne"), QStringLiteral("roy"), QStringLiteral("1"));
    // Unticking the two boxes ticked by default leaves no activity; the box then sends focus to
    // the first check box.
    c<QCheckBox>(QStringLiteral("Coche1_1"))->setChecked(false);
    c<QCheckBox>(QStringLiteral("Coche1_2"))->setChecked(false);
    b(QStringLiteral("Commande3_0"))->click();
    QCOMPARE(m_messages->dernierTexte(), QStringLiteral("Aucune activité n'a été choisie.\r\n"
                                                        "Placer un  X  dans le carré d'au moins une activité."));
    QVERIFY(c<QCheckBox>(QStringLiteral("Coche1_0"))->hasFocus());
    QVERIFY(fichiers(3).isEmpty());
}

void TestInscription::quaranteElevesRemplissentLeGroupe()
{
    QDir().mkpath(session().reglages.dossiereleves + QStringLiteral("QUEND04"));
    session().eleve = fichiereleve{};
    session().eleve.prenom = QStringLiteral("JEAN");
    session().eleve.nom = QStringLiteral("ROY");
    // One record for JEAN ROY is turned into file text and copied to 39 files. Together with the
    // pupil saved below, that makes 40.
    nouvellefiche(1);
    const QByteArray jean = textefiche(session().eleve);
    for (int i = 0; i < 39; ++i)
        m_dossier->ecrire(QStringLiteral("ELEVES/QUEND04/EL%1.AAB").arg(i, 2, 10, QLatin1Char('0')), jean);
    ouvrir(0);
    choisirGroupe(QStringLiteral("4"));
    QTRY_COMPARE(c<QLabel>(QStringLiteral("Etiquette1_1"))->text(), QStringLiteral("Fiche d'inscription # 40"));
    remplir(QStringLiteral("anne"), QStringLiteral("roy"), QStringLiteral("1"));
    b(QStringLiteral("Commande3_0"))->click();
    // The 40th pupil is still saved. The box then says the group is full, and the screen goes back
    // to the group box with the form disabled.
    QCOMPARE(fichiers(4).size(), 40);
    QCOMPARE(m_messages->dernierTexte(), QStringLiteral("Le groupe 4 contient 40 utilisateurs.\r\nChoisir un autre groupe."));
    QTRY_VERIFY(c<QLineEdit>(QStringLiteral("élève_0"))->hasFocus());
    QVERIFY(!c<QLineEdit>(QStringLiteral("élève_1"))->isEnabled());

    // Choosing the full group again: the box at once, back to the groups.
    m_messages->vider();
    // Choosing the full group again raises the box at once: exactly one box, and no form.
    choisirGroupe(QStringLiteral("4"));
    QCOMPARE(m_messages->boites().size(), 1);
    QVERIFY(m_messages->dernierTexte().startsWith(QStringLiteral("Le groupe 4 contient 40")));
    QVERIFY(!c<QLineEdit>(QStringLiteral("élève_1"))->isEnabled());
    QVERIFY(b(QStringLiteral("Commande1"))->isEnabled());
}

void TestInscription::groupeAbsentEstVide()
{
    ecrireEleve(7, QStringLiteral("ANNE"), QStringLiteral("ROY"));
    // Modes 1 to 3 treat a missing group as empty and leave no folder behind, unlike mode 0, which
    // creates the group folder on choice.
    for (int mode = 1; mode <= 3; ++mode) {
        ouvrir(mode);
        m_messages->vider();
        choisirGroupe(QStringLiteral("33"));
        QCOMPARE(m_messages->dernierTexte(), QStringLiteral("Le groupe 33 est vide.\r\n\r\nChoisir un autre groupe."));
        QCOMPARE(m_messages->boites().last().icone, Icone::Exclamation);
        QVERIFY(!QDir(session().reglages.dossiereleves + QStringLiteral("QUEND33")).exists());
        QVERIFY(b(QStringLiteral("Commande1"))->isEnabled());
    }
}

void TestInscription::aucunGroupe()
{
    // An empty group folder left behind disappears with the listing.
    QDir().mkpath(session().reglages.dossiereleves + QStringLiteral("QUEND09"));
    // Only the empty QUEND09 exists, so after the listing removes it the screen shows that no
    // group exists and "&OK" is disabled.
    ouvrir(3);
    QVERIFY(!QDir(session().reglages.dossiereleves + QStringLiteral("QUEND09")).exists());
    auto *aucun = c<QLabel>(QStringLiteral("aucungroupe"));
    QVERIFY(aucun->isVisible());
    QCOMPARE(aucun->text(), QStringLiteral("Aucun groupe n'a été créé."));
    QVERIFY(!b(QStringLiteral("Commande1"))->isEnabled());
}

void TestInscription::suppressionQuiEchoueSArrete()
{
    const QString a = ecrireEleve(7, QStringLiteral("ANNE"), QStringLiteral("ROY"));
    const QString z = ecrireEleve(7, QStringLiteral("ZOE"), QStringLiteral("ROY"));
    ouvrir(2);
    choisirGroupe(QStringLiteral("7"));
    auto *liste = c<QListWidget>(QStringLiteral("Liste3"));
    QTRY_COMPARE(liste->count(), 2);
    liste->selectAll();
    // While the question is shown, the first file gives way to a folder of its name:
    // it cannot be deleted.
    m_messages->pendant([a](const Boite &) {
        if (QFile::exists(a) && QFileInfo(a).isFile()) {
            QFile::remove(a);
            QDir().mkpath(a);
        }
    });
    m_messages->repondre({BoutonOui});
    b(QStringLiteral("Commande3_0"))->click();
    QCOMPARE(m_messages->dernierTexte(), QStringLiteral("Impossible de supprimer le(s) inscription(s)"));
    // ZOE comes after ANNE in the list and is kept: the deletion stops at the first failure. The
    // list and the session entries both keep two rows.
    QVERIFY(QFile::exists(z));
    QCOMPARE(liste->count(), 2);
    QCOMPARE(session().inscriptionsgroupe.size(), 2);
}

void TestInscription::supprimerTousLesGroupesGestionnaireSeulement_data()
{
    QTest::addColumn<int>("niveau");
    QTest::newRow("personne") << 0;
    QTest::newRow("enseignant") << 1;
    QTest::newRow("gestionnaire") << 2;
}

void TestInscription::supprimerTousLesGroupesGestionnaireSeulement()
{
    QFETCH(int, niveau);
    ecrireEleve(7, QStringLiteral("ANNE"), QStringLiteral("ROY"));
    ecrireEleve(12, QStringLiteral("ZOE"), QStringLiteral("ROY"));
    // The button is shown at every access level but enabled only at level 2.
    session().niveauacces = niveau;
    ouvrir(2);
    auto *tout = b(QStringLiteral("Commande4_0"));
    QCOMPARE(tout->text(), QStringLiteral("Supprimer tous les groupes"));
    QVERIFY(tout->isVisible());
    QCOMPARE(tout->isEnabled(), niveau == 2);
    if (niveau != 2)
        return;
    // Non leaves groups 7 and 12 listed. Oui then empties the whole pupil folder, subfolders
    // included.
    m_messages->repondre({BoutonNon});
    tout->click();
    QCOMPARE(m_messages->dernierTexte(), QStringLiteral("Cette option permet de détruire tous les groupes.\r\n"
                                                        "Désirez-vous supprimer toutes les inscriptions de tous les groupes?"));
    QCOMPARE(m_ecran->groupesaffiches(), (QList<int>{7, 12}));
    m_messages->repondre({BoutonOui});
    tout->click();
    QVERIFY(m_ecran->groupesaffiches().isEmpty());
    QVERIFY(QDir(session().reglages.dossiereleves).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

void TestInscription::fichiersAbimes()
{
    ecrireEleve(7, QStringLiteral("ANNE"), QStringLiteral("ROY"));
    const QString coupe = ecrireEleve(7, QStringLiteral("LUC"), QStringLiteral("COUPE"));
    // Unreadable through and through: passed over by the list.
    m_dossier->ecrire(QStringLiteral("ELEVES/QUEND07/ABCDEF.GHI"), QByteArray("\x16" "2BC    ") + "pas du zlib");
    // Names readable, the rest cut: no pupil record, passed over too.
    m_dossier->ecrire(QStringLiteral("ELEVES/QUEND07/COUPEA.AAB"), "LEA\r\nCOUPE\r\n 3 \r\n");
    ouvrir(1);
    choisirGroupe(QStringLiteral("7"));
    // Only the two readable records are listed, sorted by displayed name.
    QTRY_COMPARE(lignes(QStringLiteral("Liste2")), (QStringList{QStringLiteral("COUPE LUC"), QStringLiteral("ROY ANNE")}));
    // Damaged once listed: refused for a change.
    QFile f(coupe);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("LUC\r\nCOUPE\r\n 3 \r\n");
    f.close();
    c<QListWidget>(QStringLiteral("Liste2"))->setCurrentRow(0);
    b(QStringLiteral("Commande4_0"))->click();
    QCOMPARE(m_messages->dernierTexte(), QStringLiteral("Le fichier de cet utilisateur est abîmé."));
    QVERIFY(!c<QLineEdit>(QStringLiteral("élève_1"))->isEnabled());
    // Neither damaged file is rewritten or removed; both keep their bytes exactly.
    QCOMPARE(m_dossier->lire(QStringLiteral("ELEVES/QUEND07/") + QFileInfo(coupe).fileName()),
             QByteArray("LUC\r\nCOUPE\r\n 3 \r\n"));
    QCOMPARE(m_dossier->lire(QStringLiteral("ELEVES/QUEND07/COUPEA.AAB")), QByteArray("LEA\r\nCOUPE\r\n 3 \r\n"));
}

void TestInscription::premierEleveCreeLeGroupe()
{
    // The first pupil saved in a group creates it: the grid shows it at once, and
    // "Aucun groupe n'a été créé." goes.
    ouvrir(0);
    QVERIFY(c<QLabel>(QStringLiteral("aucungroupe"))->isVisible());
    choisirGroupe(QStringLiteral("4"));
    QTRY_VERIFY(c<QLineEdit>(QStringLiteral("élève_1"))->hasFocus());
    // The group folder is created on choice, but the grid still shows no group until a pupil is
    // saved in it.
    QVERIFY(c<QLabel>(QStringLiteral("aucungroupe"))->isVisible());
    remplir(QStringLiteral("anaïs"), QStringLiteral("roy"), QStringLiteral("3"));
    b(QStringLiteral("Commande3_0"))->click();
    QCOMPARE(lignes(QStringLiteral("Liste1")), QStringList{QStringLiteral("ROY ANAÏS")});
    QVERIFY(!c<QLabel>(QStringLiteral("aucungroupe"))->isVisible());
    // After the first save, group 4 appears in the grid and the form stays open for the next
    // pupil.
    QVERIFY(c<QLabel>(QStringLiteral("groupe_4"))->isVisible());
    QCOMPARE(m_ecran->groupesaffiches(), QList<int>{4});
    QVERIFY(c<QLineEdit>(QStringLiteral("élève_1"))->isEnabled());
}

void TestInscription::caseDuGroupeEntiere_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("echelle");
    // Every mode at every scale: 4 × 4 = 16 rows.
    for (int mode = 0; mode < 4; ++mode)
        for (const double e : {1.0, 1.6, 2.25, 3.2})
            QTest::addRow("mode %d, %.2f", mode, e) << mode << e;
}

void TestInscription::caseDuGroupeEntiere()
{
    // The group number box and its caption stand whole beside the grid of groups,
    // inside the grey group panel, at every scale.
    QFETCH(int, mode);
    QFETCH(double, echelle);
    session().facteurecran = echelle;
    ecrireEleve(7, QStringLiteral("ANNE"), QStringLiteral("ROY"));
    ouvrir(mode);
    auto *champ = c<QLineEdit>(QStringLiteral("élève_0"));
    auto *legende = c<QLabel>(QStringLiteral("Etiquette2"));
    auto *grille = c<QWidget>(QStringLiteral("grille"));
    auto *panneau = c<QWidget>(QStringLiteral("Forme1_0"));
    QVERIFY(champ->isVisible());
    QVERIFY2(!champ->geometry().intersects(grille->geometry()),
             qPrintable(QStringLiteral("%1 / %2").arg(champ->geometry().right()).arg(grille->geometry().left())));
    QVERIFY(!legende->geometry().intersects(grille->geometry()));
    QVERIFY(panneau->geometry().contains(champ->geometry()));
    // The caption's trimmed text must end before the box begins.
    QVERIFY(legende->x() + QFontMetrics(legende->font()).horizontalAdvance(legende->text().trimmed()) <= champ->x());
    // The caption's lines are not cut.
    const QRect texte = QFontMetrics(legende->font())
                            .boundingRect(QRect(0, 0, legende->width(), 10000), Qt::TextWordWrap, legende->text());
    QVERIFY(texte.width() <= legende->width());
    QVERIFY(texte.height() <= legende->height());
    // The box shows two digits whole.
    QVERIFY(champ->width() >= QFontMetrics(champ->font()).horizontalAdvance(QStringLiteral("99")) + 4);
    // The scale lives in the session, which outlasts the test, so it is set back to 1.
    session().facteurecran = 1;
}

void TestInscription::resultatsDesInscriptionsChoisies()
{
    ecrireEleve(7, QStringLiteral("ANNE"), QStringLiteral("ROY"));
    ecrireEleve(7, QStringLiteral("LUC"), QStringLiteral("BLANC"));
    ecrireEleve(7, QStringLiteral("ZOE"), QStringLiteral("ROY"));
    ouvrir(3);
    choisirGroupe(QStringLiteral("7"));
    auto *liste = c<QListWidget>(QStringLiteral("Liste3"));
    QTRY_COMPARE(liste->count(), 3);
    b(QStringLiteral("Commande3_0"))->click();
    QVERIFY(m_messages->dernierTexte().startsWith(QStringLiteral("Pour choisir une inscription, la pointer")));
    // With nothing chosen, only the help box appears and screen 23 is not opened.
    QVERIFY(!m_navigation->journal.contains(QStringLiteral("ouvrir 23")));

    liste->item(0)->setSelected(true);
    liste->item(2)->setSelected(true);
    // Choosing rows 0 and 2 opens screen 23. The session entries follow the sorted list, so BLANC
    // LUC is first and only rows 0 and 2 are marked chosen.
    b(QStringLiteral("Commande3_0"))->click();
    QVERIFY(m_navigation->journal.contains(QStringLiteral("ouvrir 23")));
    QVERIFY(!session().bilaneleve);
    const QList<EntreeInscription> &e = session().inscriptionsgroupe;
    QCOMPARE(e[0].nomaffiche, QStringLiteral("BLANC LUC"));
    QVERIFY(e[0].choisie && !e[1].choisie && e[2].choisie);

    // "Choisir d'autres inscriptions" from the report.
    inscriptions::apresbilan(inscriptions::RetourBilan::ChoisirAutres);
    QVERIFY(liste->selectedItems().isEmpty());
    QVERIFY(!e[0].choisie);
    QVERIFY(liste->hasFocus());

    // Commande3_1 selects every row and marks every entry chosen.
    b(QStringLiteral("Commande3_1"))->click();
    QCOMPARE(liste->selectedItems().size(), 3);
    QVERIFY(e[0].choisie && e[1].choisie && e[2].choisie);

    // Back from the report to the groups: the list is emptied, and focus returns to the group box.
    inscriptions::apresbilan(inscriptions::RetourBilan::ListerGroupes);
    QCOMPARE(liste->count(), 0);
    QVERIFY(c<QLineEdit>(QStringLiteral("élève_0"))->hasFocus());
}

void TestInscription::quitter()
{
    ouvrir(0);
    session().eleve.indexlecon = 5;
    // Quitting resets the pupil's lesson index to 0 and records opening screen 1, then closing
    // screen 10, in that order.
    b(QStringLiteral("Commande2"))->click();
    QCOMPARE(session().eleve.indexlecon, 0);
    QCOMPARE(m_navigation->journal, (QStringList{QStringLiteral("ouvrir 1"), QStringLiteral("fermer 10")}));
}

// Each underlined letter of the form's buttons presses one button: C corrects the
// form, G changes group.
void TestInscription::lettresDesBoutons()
{
    ouvrir(0);
    // Qt delivers Alt shortcuts only to the active window, so the test waits for activation before
    // pressing keys.
    m_ecran->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_ecran.get()));
    choisirGroupe(QStringLiteral("7"));
    auto *prenom = c<QLineEdit>(QStringLiteral("élève_1"));
    QTRY_VERIFY(prenom->hasFocus());
    QCOMPARE(b(QStringLiteral("Commande3_2"))->text(), QStringLiteral("Changer de &groupe"));
    QSignalSpy corriger(b(QStringLiteral("Commande3_1")), &QAbstractButton::clicked);
    QSignalSpy changer(b(QStringLiteral("Commande3_2")), &QAbstractButton::clicked);
    // A button's letter presses it as a click does, after the press is shown.
    QTest::keyClick(prenom, Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE(corriger.count(), 1);
    QCOMPARE(changer.count(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(changer.count(), 1);
    QCOMPARE(corriger.count(), 1);
}

QTEST_MAIN(TestInscription)
#include "tst_inscription.moc"
