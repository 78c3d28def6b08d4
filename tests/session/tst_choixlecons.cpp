/*
 * Tests the lesson-choice logic of choixlecons without a window: the lessons offered from a
 * catalogue, the programme code built from a choice, the session reset when a choice starts, the
 * validation of a choice with its activity boxes, the help text, and a run without a pupil name
 * through the sequencer. init gives each test a fresh temporary folder, a message recorder and a
 * navigation recorder, and cleanup drops them in reverse order. The anonymous helpers build a
 * catalogue in its fixed-width layout and turn a four-character pattern into activity check boxes.
 */
#include "constructions/dessins.h"
#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "core/hasard.h"
#include "core/sequence.h"
#include "core/texte.h"
#include "problems/lecons.h"
#include "session/choixlecons.h"
#include "session/sequenceur.h"

#include "support/dossiertemporaire.h"
#include "support/messagerietest.h"
#include "support/navigationtest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest/QtTest>

Q_DECLARE_METATYPE(activites::Coches)

namespace {

// A lesson catalogue "lecon.lst": each entry given as lesson, level, problems count.
struct Entree {
    int lecon;
    const char *niveau;
    int problemes;
};

QByteArray catalogue(const QList<Entree> &entrees)
{
    // 3000 bytes hold 150 entries of 20 bytes; unlisted lessons stay blank, so their problem count
    // byte is a space, 32, meaning none.
    QByteArray c(3000, ' ');
    for (const Entree &e : entrees) {
        // Lesson 3 starts at byte 40, so its level fills bytes 40 to 54 and its count sits at byte
        // 55.
        const int debut = (e.lecon - 1) * 20;
        // Converted to ANSI, then padded or cut to exactly 15 bytes so it never runs into the
        // count byte.
        const QByteArray niveau = texte::versAnsi(QString::fromUtf8(e.niveau)).leftJustified(15, ' ', true);
        c.replace(debut, 15, niveau);
        // The count is stored as 32 plus the number: 10 problems gives 42.
        c[debut + 15] = static_cast<char>(32 + e.problemes);
        c[debut + 16] = '"';
    }
    return c;
}

activites::Coches coches(const char *t)
{
    // Any character other than '-' checks its box; the string must have at least four characters.
    activites::Coches c{};
    for (size_t i = 0; i < 4; ++i)
        c[i] = t[i] != '-';
    return c;
}

} // namespace

class TestChoixLecons : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void elements_data();
    void elements();
    void programme_data();
    void programme();
    void commencerRepartAZero();
    void choisir_data();
    void choisir();
    void aide();
    void parcoursSansFiche();

private:
    std::unique_ptr<DossierTemporaire> m_dossier;
    std::unique_ptr<MessagerieTest> m_messages;
    std::unique_ptr<NavigationTest> m_navigation;
};

void TestChoixLecons::init()
{
    m_dossier = std::make_unique<DossierTemporaire>();
    m_messages = std::make_unique<MessagerieTest>();
    m_navigation = std::make_unique<NavigationTest>();
}

void TestChoixLecons::cleanup()
{
    m_navigation.reset();
    m_messages.reset();
    m_dossier.reset();
}

void TestChoixLecons::elements_data()
{
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<QList<int>>("lecons");
    QTest::addColumn<QStringList>("textes");

    // Only lessons with exactly ten problems are offered: 12 with 9, 41 with 11 and 42 with none
    // are left out.
    QTest::newRow("trois leçons complètes")
        << catalogue({{3, "1re année", 10}, {10, "2e année", 10}, {40, "3e année", 10}, {12, "3e année", 9},
                      {41, "4e année", 11}, {42, "", 0}})
        << QList<int>{3, 10, 40}
        << QStringList{QStringLiteral("Leçon 3 : 1re année"), QStringLiteral("Leçon 10 : 2e année"),
                       QStringLiteral("Leçon 40 : 3e année")};
    QTest::newRow("niveau vide et dernière leçon")
        << catalogue({{1, "", 10}, {150, "6e année fin", 10}}) << QList<int>{1, 150}
        << QStringList{QStringLiteral("Leçon 1 : "), QStringLiteral("Leçon 150 : 6e année fin")};
    // A single lesson with nine problems gives an empty list.
    QTest::newRow("aucune") << catalogue({{5, "1re année", 9}}) << QList<int>{} << QStringList{};
    // A null array writes no file at all, so lirecatalogue finds none.
    QTest::newRow("catalogue absent") << QByteArray() << QList<int>{} << QStringList{};
    // A file cut short: the lessons past its end have no problems.
    QTest::newRow("catalogue court") << catalogue({{2, "1re année", 10}, {30, "2e année", 10}}).left(200)
                                     << QList<int>{2} << QStringList{QStringLiteral("Leçon 2 : 1re année")};
}

void TestChoixLecons::elements()
{
    QFETCH(QByteArray, fichier);
    QFETCH(QList<int>, lecons);
    QFETCH(QStringList, textes);
    // Only the null row skips writing, so an absent catalogue is tested apart from an empty one.
    if (!fichier.isNull())
        m_dossier->ecrire(QStringLiteral("lecon.lst"), fichier);
    lirecatalogue();
    QList<int> lues;
    QStringList lus;
    for (const choixlecons::Element &e : choixlecons::elements()) {
        lues << e.lecon;
        lus << e.texte;
    }
    QCOMPARE(lues, lecons);
    QCOMPARE(lus, textes);
}

void TestChoixLecons::programme_data()
{
    QTest::addColumn<QList<int>>("lecons");
    QTest::addColumn<QString>("codes");

    // Lessons become three-digit codes in ascending order, whatever the order chosen.
    QTest::newRow("40 puis 3") << QList<int>{40, 3} << "003040";
    QTest::newRow("3 puis 40") << QList<int>{3, 40} << "003040";
    QTest::newRow("une") << QList<int>{150} << "150";
    QTest::newRow("aucune") << QList<int>{} << "";
    // A lesson chosen twice appears once.
    QTest::newRow("doublon") << QList<int>{7, 150, 7} << "007150";
    // Lessons 0 and 151 lie outside 1 to 150 and are dropped.
    QTest::newRow("hors limites") << QList<int>{0, 151, 12} << "012";
}

void TestChoixLecons::programme()
{
    QFETCH(QList<int>, lecons);
    QFETCH(QString, codes);
    QCOMPARE(choixlecons::programme(lecons), codes);
}

void TestChoixLecons::commencerRepartAZero()
{
    // What a pupil left in the session, and settings whose default is constructions.
    etatsession &s = session();
    fichiereleve &e = s.eleve;
    e.prenom = QStringLiteral("ÉLISE");
    e.nom = QStringLiteral("ST-PIERRE");
    e.listelecons = QStringLiteral("005006");
    e.indexlecon = 1;
    e.indexactivite = 2;
    e.resultatsecrits = QByteArray(150, 'x');
    e.resultatsenquetes = QByteArray(150, 'y');
    e.resultatsconstructions = QByteArray(150, 'z');
    e.tempsrestant = 45;
    e.numerodessin = 88;
    e.itemcourant = 3;
    e.essaisdessin = 2;
    e.etatsitems.fill(0);
    e.cerclesremplis = 12;
    e.pointsecrits = 90;
    e.pointsenquetes = 80;
    e.pointsconstructions = 16;
    e.totaldessins = 300;
    e.couleurfond = 0x800080;
    e.activiteseleve = QStringLiteral("01");
    s.nombresjour = {2, 1, 0};
    s.sommesjour = {170, 50, 0};
    s.aenregistrer = true;
    s.reglages.activitesdefaut = QStringLiteral("2");
    // Fixed random draws make the phrase ranks picked by commencer the same on every run.
    hasard::imposer({0.5, 0.25, 0.95});

    choixlecons::commencer();

    QCOMPARE(e.indexlecon, 0);
    QCOMPARE(e.indexactivite, 0);
    QCOMPARE(e.prenom, QString());
    QCOMPARE(e.nom, QString());
    QCOMPARE(e.rangphrases, (std::array<int, 3>{9, 2, 10}));
    QCOMPARE(e.tempsrestant, 0);
    QCOMPARE(e.numerodessin, 1);
    QCOMPARE(e.itemcourant, 7);
    QCOMPARE(e.essaisdessin, 0);
    QCOMPARE(e.etatsitems, (std::array<int, 10>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    QCOMPARE(e.cerclesremplis, 0);
    QCOMPARE(e.pointsecrits, 130);
    QCOMPARE(e.pointsenquetes, 130);
    QCOMPARE(e.pointsconstructions, 0);
    QCOMPARE(e.totaldessins, 0);
    QCOMPARE(e.resultatsecrits, QByteArray(150, '0'));
    QCOMPARE(e.resultatsenquetes, e.resultatsecrits);
    QCOMPARE(e.resultatsconstructions, e.resultatsecrits);
    QCOMPARE(s.nombresjour, (std::array<int, 3>{}));
    QCOMPARE(s.sommesjour, (std::array<int, 3>{}));
    // The pupil's activities are replaced by the settings' default.
    QCOMPARE(e.activiteseleve, QStringLiteral("2"));
    QVERIFY(!s.aenregistrer);
    // The colour chosen before stays.
    QCOMPARE(e.couleurfond, 0x800080);
}

void TestChoixLecons::choisir_data()
{
    QTest::addColumn<QList<int>>("lecons");
    QTest::addColumn<activites::Coches>("boites");
    QTest::addColumn<int>("issue");
    QTest::addColumn<QString>("programme");
    QTest::addColumn<QString>("activites");
    QTest::addColumn<int>("lecon");
    QTest::addColumn<QString>("boite"); // the start of the box shown, if any

    // Boxes 1 to 3 give activity digits 0 to 2 and box 0 adds none: "-0--" yields "0", "--12"
    // yields "12", "T012" yields "012".
    const int lancee = static_cast<int>(choixlecons::Issue::lancee);
    QTest::newRow("40 et 3, problèmes écrits") << QList<int>{40, 3} << coches("-0--") << lancee << "003040" << "0" << 3
                                                << "";
    QTest::newRow("toutes") << QList<int>{12} << coches("T012") << lancee << "012" << "012" << 12 << "";
    // The current lesson is the smallest chosen, 149 here, since the programme is sorted.
    QTest::newRow("enquêtes et constructions") << QList<int>{150, 149} << coches("--12") << lancee << "149150"
                                               << "12" << 149 << "";
    // With no lesson, the activities stay at the default "01" that commencer set.
    QTest::newRow("aucune leçon") << QList<int>{} << coches("T012")
                                  << static_cast<int>(choixlecons::Issue::aucunelecon) << "" << "01" << 0
                                  << "Pour choisir une leçon";
    // With no box checked, the programme is still stored and the current lesson set, but the
    // activities are left empty.
    QTest::newRow("aucune activité") << QList<int>{5} << coches("----")
                                     << static_cast<int>(choixlecons::Issue::aucuneactivite) << "005" << "" << 5
                                     << "Aucune activité n'a été choisie.\r\n\r\nChoisir au moins une activité.";
}

void TestChoixLecons::choisir()
{
    QFETCH(QList<int>, lecons);
    QFETCH(activites::Coches, boites);
    QFETCH(int, issue);
    QFETCH(QString, programme);
    QFETCH(QString, activites);
    QFETCH(int, lecon);
    QFETCH(QString, boite);

    session().reglages.activitesdefaut = QStringLiteral("01");
    choixlecons::commencer();
    // Set to a nonzero value to show that choisir puts the programme back at its first lesson.
    session().eleve.indexlecon = 4;
    QCOMPARE(static_cast<int>(choixlecons::choisir(lecons, boites)), issue);
    const fichiereleve &e = session().eleve;
    QCOMPARE(e.listelecons, programme);
    QCOMPARE(e.indexlecon, 0);
    QCOMPARE(e.activiteseleve, activites);
    QCOMPARE(session().leconcourante, lecon);
    if (lecon > 0)
        QCOMPARE(e.numerodessin, premierdessin(lecon));
    if (boite.isEmpty()) {
        QVERIFY(m_messages->boites().isEmpty());
    } else {
        QCOMPARE(m_messages->boites().size(), 1);
        QVERIFY2(m_messages->dernierTexte().startsWith(boite), qPrintable(m_messages->dernierTexte()));
        QCOMPARE(m_messages->boites().last().icone, Icone::Information);
        QCOMPARE(m_messages->boites().last().titre, QStringLiteral("Message"));
    }
    // Nothing is opened: the screen hands over to the sequencer.
    QVERIFY(m_navigation->journal.isEmpty());
    QVERIFY(!session().aenregistrer);
}

void TestChoixLecons::aide()
{
    choixlecons::aide();
    QCOMPARE(m_messages->boites().size(), 1);
    const Boite &b = m_messages->boites().last();
    QCOMPARE(b.titre, QStringLiteral("Message"));
    QCOMPARE(b.icone, Icone::Information);
    QCOMPARE(b.texte, QStringLiteral("Pour choisir une leçon, la pointer avec la souris ou la placer dans la fenêtre "
                                     "et appuyer sur la barre d'espacement.\r\n\r\n"
                                     "Pour annuler une leçon déjà choisie, la sélectionner une seconde fois.\r\n\r\n"
                                     "On peut effectuer plusieurs choix.\r\n\r\n"
                                     "Pour choisir une activité, il suffit de cliquer dans le carré avec la souris."));
}

// A pupil worked and left; then a nameless run goes through two lessons to its
// day summary. The pupil's file, still named in fichiercourant, is never touched.
void TestChoixLecons::parcoursSansFiche()
{
    etatsession &s = session();
    s.reglages.ponderation = 1;
    m_dossier->ecrire(QStringLiteral("lecon.lst"), catalogue({{3, "1re année", 10}, {5, "1re année", 10}}));
    lirecatalogue();
    m_dossier->copierDonnee(QStringLiteral("LECON3.QLV"));
    m_dossier->copierDonnee(QStringLiteral("LECON5.QLV"));

    QVERIFY(QDir(m_dossier->chemin()).mkpath(QStringLiteral("QUEND07")));
    s.eleve.prenom = QStringLiteral("LUC");
    s.eleve.nom = QStringLiteral("ROY");
    // A real pupil file is first written under this name, then given an old modification time.
    nouvellefiche(2);
    s.fichiercourant = m_dossier->fichier(QStringLiteral("QUEND07/LUCROY.FKN"));
    s.aenregistrer = true;
    enregistrerencours();
    QFile fiche(s.fichiercourant);
    const QDateTime ancienne(QDate(2020, 1, 6), QTime(8, 30));
    QVERIFY(fiche.open(QIODevice::ReadWrite));
    QVERIFY(fiche.setFileTime(ancienne, QFileDevice::FileModificationTime));
    fiche.close();
    const QByteArray avant = m_dossier->lire(QStringLiteral("QUEND07/LUCROY.FKN"));
    // The snapshot must not be empty, or comparing it later would prove nothing.
    QVERIFY(!avant.isEmpty());

    // The session is cleared while fichiercourant still names the pupil's file for the nameless
    // run.
    effacersession();
    choixlecons::commencer();
    s.ecrancourant = 3;
    // Lesson 3 runs first although 5 was chosen first.
    QCOMPARE(choixlecons::choisir({5, 3}, coches("-0--")), choixlecons::Issue::lancee);
    suiteactivite();
    // The problems screen 4 opens and the choice screen 3 closes.
    QCOMPARE(m_navigation->journal, (QStringList{QStringLiteral("ouvrir 4"), QStringLiteral("fermer 3")}));
    QCOMPARE(s.leconcourante, 3);
    s.ecrancourant = 4;
    rendreactivite(0, 130, 100);
    suiteactivite();
    QCOMPARE(s.leconcourante, 5);
    rendreactivite(0, 90, 70);
    suiteactivite();

    const QList<Boite> &b = m_messages->boites();
    QCOMPARE(b.size(), 2);
    QCOMPARE(b[0].texte, QStringLiteral("FIN DE TON PROGRAMME."));
    QCOMPARE(b[1].titre, QStringLiteral("BILAN"));
    // Two written-problem scores of 100 and 70 give the 85.
    QCOMPARE(b[1].texte, QStringLiteral("Aujourd'hui, tu as terminé 2 activités.\r\n\r\nTu as obtenu 85 sur 100."));
    // The run ends back on the identification screen.
    QVERIFY(m_navigation->estOuvert(1));
    QCOMPARE(m_dossier->lire(QStringLiteral("QUEND07/LUCROY.FKN")), avant);
    QCOMPARE(QFileInfo(s.fichiercourant).lastModified(), ancienne);
    // Hidden files are listed too, so no lock or other file was left in the group folder.
    QCOMPARE(QDir(m_dossier->fichier(QStringLiteral("QUEND07"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("LUCROY.FKN")});
}

QTEST_GUILESS_MAIN(TestChoixLecons)
#include "tst_choixlecons.moc"
