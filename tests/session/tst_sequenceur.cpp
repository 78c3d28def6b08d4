/*
 * Tests the sequencer that, on each suiteactivite call, moves the pupil on to the next chosen
 * activity or lesson, opening and closing screens through the navigation recorder and ending with
 * the end-of-programme message and the day summary. A test sets the programme in the session
 * (lessons as three-digit codes, activities as digits: 0 written problems, 1 investigations, 2
 * constructions), sets ecrancourant to the screen it stands on, calls suiteactivite, and reports a
 * finished activity with rendreactivite before the next call. Helpers write lesson and
 * investigation data, patch catalogue counts, copy the shipped data and check what an opened
 * activity holds. The shipped-data tests walk every lesson and the drawing numbers that fall past
 * the last drawing.
 */
#include "constructions/dessins.h"
#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "core/hasard.h"
#include "core/sequence.h"
#include "investigations/enquetes.h"
#include "problems/lecons.h"
#include "session/sequenceur.h"

#include "support/dossiertemporaire.h"
#include "support/messagerietest.h"
#include "support/navigationtest.h"

#include <QtTest/QtTest>

namespace {

// A lesson file with ten complete problems.
void ecrireleconcomplete(const DossierTemporaire &d, int lecon)
{
    // The statements differ only by k, so each of the ten is a distinct, complete problem.
    std::array<enonce, 10> e;
    for (int k = 0; k < 10; ++k)
        e[static_cast<size_t>(k)] = {QStringLiteral("Luc a (de plus) %1 billes que Anne, combien en a-t-il ?").arg(k),
                                     QStringLiteral("4 BILLES"), QStringLiteral("1/4/9/20"), QStringLiteral("b"),
                                     QStringLiteral("2"), QStringLiteral("Anne a (en tout) 3 billes et 1 bille."),
                                     QStringLiteral("4 BILLES")};
    d.ecrire(QStringLiteral("LECON%1.QLV").arg(lecon), coderlecon(e));
}

QByteArray code(char enfants)
{
    // A 15-byte record whose first byte is the letter passed in; verifiercontenu accepts 'f' to
    // 'h' there.
    QByteArray c(15, ' ');
    c[0] = enfants;
    c[1] = static_cast<char>(101);
    c[2] = static_cast<char>(120);
    c[5] = static_cast<char>(101);
    return c;
}

// The catalogue entry of a lesson: its problems and investigations counts.
void catalogue(int lecon, int problemes, int enquetes)
{
    QByteArray &c = session().cataloguelecons;
    // Each lesson's entry is 20 bytes wide; byte 15 holds 32 plus the problem count, byte 16 32
    // plus the investigation count: catalogue(5, 9, 1) writes 41 at byte 95 and 33 at byte 96. The
    // session catalogue must already span the lesson.
    c[(lecon - 1) * 20 + 15] = static_cast<char>(32 + problemes);
    c[(lecon - 1) * 20 + 16] = static_cast<char>(32 + enquetes);
}

// The shipped data folder's catalogue, investigations and drawings, and the
// problem files of lessons premiere to derniere.
void donneeslivrees(const DossierTemporaire &d, int premiere, int derniere)
{
    for (const char *nom : {"lecon.lst", "tazmir", "dessins"})
        d.copierDonnee(QString::fromLatin1(nom));
    // The next lesson is copied as well, so moving on can open its content.
    for (int n = premiere; n <= derniere; ++n)
        d.copierDonnee(QStringLiteral("LECON%1.QLV").arg(n));
    lirecatalogue();
}

// The last screen the sequencer opened, 0 for none.
int dernierOuvert(const QStringList &journal)
{
    // Scanned from the end so the latest opening wins; "ouvrir " is seven characters, hence
    // mid(7).
    for (qsizetype i = journal.size() - 1; i >= 0; --i)
        if (journal[i].startsWith(QLatin1String("ouvrir ")))
            return journal[i].mid(7).toInt();
    return 0;
}

// The screen of an activity (0 written problems, 1 investigations, 2 constructions).
int ecrande(int genre)
{
    // On the journal, problems is screen 4, investigations 6 and constructions 5.
    return genre == 0 ? ecran::problemes : genre == 1 ? ecran::enquetes : ecran::constructions;
}

// What the opened activity has to show: ten problems, two usable investigations,
// a drawing that reads.
void verifiercontenu(int genre)
{
    etatsession &s = session();
    if (genre == 0) {
        // Every one of the ten statements must have non-blank text.
        for (const enonce &e : s.tableenonces)
            QVERIFY(!e.textebase.trimmed().isEmpty());
    } else if (genre == 1) {
        // Only the first two entries of the batch are checked, each must start with a letter from
        // 'f' to 'h'.
        for (int k = 0; k < 2; ++k) {
            const QByteArray &c = s.lotenquetes[static_cast<size_t>(k)];
            QVERIFY2(!c.isEmpty() && c[0] >= 'f' && c[0] <= 'h', c.constData());
        }
    } else {
        dessin d;
        // The drawing number must be in range before it is read.
        QVERIFY(s.eleve.numerodessin >= 1 && s.eleve.numerodessin <= nombredessins);
        QVERIFY(liredessin(s.eleve.numerodessin, d));
        QVERIFY(!d.segments.isEmpty());
    }
}

void programme(const QString &lecons, const QString &activites)
{
    fichiereleve &e = session().eleve;
    e.listelecons = lecons;
    // Both indices restart, so the next suiteactivite begins with the first lesson's first chosen
    // activity.
    e.indexlecon = 0;
    e.indexactivite = 0;
    e.activiteseleve = activites;
    e.numerodessin = 1;
}

} // namespace

class TestSequenceur : public QObject {
    Q_OBJECT
private slots:
    void init();
    void investigationsPuisLeconSuivante();
    void constructionsSeules();
    void constructionsSansContenu();
    void tempsRestantTropCourt();
    void programmeVideDepuisIdentification();
    void finDeProgrammeEcritLaFiche();
    void ecranActiviteRemplace();
    void programmeLivreJamaisVide_data();
    void programmeLivreJamaisVide();
    void chaqueLeconLivreeATroisActivites();
    void dessinAuDelaDuDernier_data();
    void dessinAuDelaDuDernier();
    void constructionsEnCoursAuDelaDuDernier();
    void bilanjour_data();
    void bilanjour();
    void titre();
    void rendreactivite();

private:
    std::unique_ptr<DossierTemporaire> m_dossier;
    std::unique_ptr<MessagerieTest> m_messages;
    std::unique_ptr<NavigationTest> m_navigation;
};

void TestSequenceur::init()
{
    m_navigation.reset();
    m_messages.reset();
    // The old folder goes first: its end puts back the current folder it found.
    m_dossier.reset();
    m_dossier = std::make_unique<DossierTemporaire>();
    m_messages = std::make_unique<MessagerieTest>();
    m_navigation = std::make_unique<NavigationTest>();
    // A blank investigations file of fixed size, so tests that copy no shipped data still find
    // one.
    m_dossier->ecrire(QStringLiteral("tazmir"), QByteArray(158 * 30, ' '));
}

void TestSequenceur::investigationsPuisLeconSuivante()
{
    ecrireleconcomplete(*m_dossier, 7);
    ecrireleconcomplete(*m_dossier, 8);
    QVERIFY(ecrireenquetes(7, code('f'), code('g')));
    programme(QStringLiteral("007008"), QStringLiteral("01"));
    session().ecrancourant = ecran::identification;
    // Leaving identification opens the written problems of lesson 7.
    suiteactivite();
    QCOMPARE(m_navigation->journal, QStringList{QStringLiteral("ouvrir 4")});
    QCOMPARE(m_navigation->m_titre, QStringLiteral("QUENDRAL  -- Leçon 7"));

    // The written problems end: the investigations of lesson 7 open.
    session().eleve.indexactivite = 1;
    // The fixed draw decides which investigations of the lesson are picked.
    hasard::imposer({0.5});
    suiteactivite();
    QCOMPARE(m_navigation->journal.mid(1), (QStringList{QStringLiteral("ouvrir 6"), QStringLiteral("fermer 4")}));
    QCOMPARE(session().leconcourante, 7);
    // With that draw, lesson 7's first written investigation lands at position 8 of the batch.
    QCOMPARE(session().lotenquetes[8], code('f'));
    QCOMPARE(m_navigation->m_titre, QStringLiteral("QUENDRAL (enquêtes de l'agent Tazmir) -- Leçon 7"));

    // The investigations end: no constructions for "01", the next lesson's problems.
    session().eleve.indexactivite = 2;
    suiteactivite();
    // No constructions are chosen, so lesson 8's written problems follow at once.
    QCOMPARE(m_navigation->journal.mid(3), (QStringList{QStringLiteral("ouvrir 4"), QStringLiteral("fermer 6")}));
    QCOMPARE(session().leconcourante, 8);
    QCOMPARE(session().eleve.indexlecon, 1);
    QCOMPARE(session().eleve.indexactivite, 0);
    // The item counter restarts at 7 for the new lesson.
    QCOMPARE(session().eleve.itemcourant, 7);
}

void TestSequenceur::constructionsSeules()
{
    programme(QStringLiteral("003004"), QStringLiteral("2"));
    session().ecrancourant = ecran::identification;
    suiteactivite();
    QCOMPARE(m_navigation->journal, QStringList{QStringLiteral("ouvrir 5")});
    // The skipped activities move the index straight to 2.
    QCOMPARE(session().eleve.indexactivite, 2);
    QCOMPARE(m_navigation->m_titre, QStringLiteral("QUENDRAL (constructions géométriques) -- Leçon 3"));
    session().eleve.indexactivite = 3;
    suiteactivite();
    QCOMPARE(session().leconcourante, 4);
    QCOMPARE(m_navigation->journal.last(), QStringLiteral("ouvrir 5"));

    // No drawing left: the programme ends.
    session().eleve.indexactivite = 3;
    // A drawing number past the last drawing leaves no constructions to open.
    session().eleve.numerodessin = 201;
    suiteactivite();
    QCOMPARE(m_messages->dernierTexte(), QStringLiteral("FIN DE TON PROGRAMME."));
}

void TestSequenceur::constructionsSansContenu()
{
    programme(QStringLiteral("005"), QStringLiteral("012"));
    // Nine problems: lesson 5 is treated as having no content, and the run ends as an empty
    // programme does.
    catalogue(5, 9, 1);
    session().ecrancourant = ecran::identification;
    suiteactivite();
    QCOMPARE(session().coderetour, -97);
    QVERIFY(!m_navigation->journal.contains(QStringLiteral("ouvrir 5")));

    // With its ten problems in the catalogue, the same lesson has its constructions.
    programme(QStringLiteral("005"), QStringLiteral("012"));
    // Ten problems are what makes the constructions available; the investigation count is 0 here.
    catalogue(5, 10, 0);
    suiteactivite();
    QCOMPARE(m_navigation->journal.last(), QStringLiteral("ouvrir 5"));
}

void TestSequenceur::tempsRestantTropCourt()
{
    programme(QStringLiteral("005006"), QStringLiteral("2"));
    session().eleve.indexactivite = 2;
    // 45 seconds left is not enough to go on: the next lesson starts and the time is cleared.
    session().eleve.tempsrestant = 45;
    session().ecrancourant = ecran::constructions;
    suiteactivite();
    QCOMPARE(session().leconcourante, 6);
    QCOMPARE(session().eleve.tempsrestant, 0);
    // The constructions screen is closed and reopened for lesson 6.
    QCOMPARE(m_navigation->journal, (QStringList{QStringLiteral("fermer 5"), QStringLiteral("ouvrir 5")}));
}

void TestSequenceur::programmeVideDepuisIdentification()
{
    // Lesson 9 has no lesson file and no catalogue entry, so neither chosen activity can start.
    programme(QStringLiteral("009"), QStringLiteral("01"));
    session().ecrancourant = ecran::identification;
    m_navigation->m_ouverts.insert(ecran::identification);
    suiteactivite();
    QCOMPARE(session().coderetour, -97);
    QCOMPARE(m_messages->boites().size(), 1);
    QCOMPARE(m_messages->boites()[0].texte, QStringLiteral("FIN DE TON PROGRAMME."));
    // The end message has no icon, unlike the day summary.
    QCOMPARE(m_messages->boites()[0].icone, Icone::Aucune);
    QCOMPARE(m_messages->boites()[0].titre, QStringLiteral("Message"));
    // Nothing opens or closes: the identification screen stays.
    QVERIFY(m_navigation->journal.isEmpty());
}

void TestSequenceur::finDeProgrammeEcritLaFiche()
{
    programme(QStringLiteral("009"), QStringLiteral("0"));
    session().eleve.indexactivite = 1;
    session().eleve.prenom = QStringLiteral("LUC");
    session().eleve.nom = QStringLiteral("ROY");
    // The save goes to this file in the temporary folder, so the test can read it back.
    session().fichiercourant = m_dossier->fichier(QStringLiteral("LUC.FKN"));
    session().aenregistrer = true;
    session().ecrancourant = ecran::problemes;
    session().nombresjour = {1, 0, 0};
    // One activity done today, so the end message is followed by a day summary.
    session().sommesjour = {90, 0, 0};
    suiteactivite();
    QVERIFY(!session().aenregistrer);
    QVERIFY(!m_dossier->lire(QStringLiteral("LUC.FKN")).isEmpty());
    QCOMPARE(m_messages->boites().size(), 2);
    QCOMPARE(m_messages->boites()[1].titre, QStringLiteral("BILAN"));
    // The run returns to identification, screen 1, and closes the problems screen.
    QCOMPARE(m_navigation->journal, (QStringList{QStringLiteral("ouvrir 1"), QStringLiteral("fermer 4")}));
    QCOMPARE(session().coderetour, 0);
}

void TestSequenceur::ecranActiviteRemplace()
{
    ecrireleconcomplete(*m_dossier, 2);
    ecrireleconcomplete(*m_dossier, 3);
    programme(QStringLiteral("002003"), QStringLiteral("0"));
    session().eleve.indexactivite = 1;
    session().ecrancourant = ecran::problemes;
    suiteactivite();
    // Moving to the next lesson with the same activity closes the screen and opens it again.
    QCOMPARE(m_navigation->journal, (QStringList{QStringLiteral("fermer 4"), QStringLiteral("ouvrir 4")}));
    QCOMPARE(session().leconcourante, 3);
}

void TestSequenceur::programmeLivreJamaisVide_data()
{
    QTest::addColumn<QString>("activites");
    QTest::addColumn<int>("lecon");
    // Seven activity sets times six starting lessons make 42 rows.
    for (const char *a : {"0", "1", "2", "01", "02", "12", "012"})
        for (int lecon : {1, 10, 75, 136, 137, 150})
            QTest::addRow("%s lecon %d", a, lecon) << QString::fromLatin1(a) << lecon;
}

// A new pupil, whatever the activities chosen and wherever the programme starts,
// gets the first of the chosen activities of that lesson, then each of the others
// in turn, and then the next lesson (or the end after lesson 150). From lesson 137
// on the first drawing lies past the last one: the constructions are skipped, and
// a pupil who does only them comes to the end of the programme at once.
void TestSequenceur::programmeLivreJamaisVide()
{
    QFETCH(QString, activites);
    QFETCH(int, lecon);
    donneeslivrees(*m_dossier, lecon, qMin(lecon + 1, 150));
    nouvellefiche(lecon);
    session().eleve.activiteseleve = activites;
    session().ecrancourant = ecran::identification;
    m_navigation->m_ouverts.insert(ecran::identification);
    QString attendues = activites;
    // From lesson 137 on the constructions are expected to be passed over.
    if (lecon >= 137)
        attendues.remove(QLatin1Char('2'));

    for (const QChar c : attendues) {
        const int genre = c.digitValue();
        hasard::imposer({0.5});
        suiteactivite();
        QVERIFY2(m_messages->boites().isEmpty(), qPrintable(m_messages->dernierTexte()));
        QCOMPARE(session().leconcourante, lecon);
        QCOMPARE(dernierOuvert(m_navigation->journal), ecrande(genre));
        verifiercontenu(genre);
        // The loop stops at the first failure so later steps do not check against a broken state.
        if (QTest::currentTestFailed())
            return;
        session().ecrancourant = ecrande(genre);
        ::rendreactivite(genre, 3, 80);
    }
    suiteactivite();
    // A programme whose only activity was skipped, or which started at 150, ends at once.
    if (lecon < 150 && !attendues.isEmpty()) {
        QVERIFY(m_messages->boites().isEmpty());
        QCOMPARE(session().leconcourante, lecon + 1);
    } else {
        QCOMPARE(m_messages->boites().value(0).texte, QStringLiteral("FIN DE TON PROGRAMME."));
        // The constructions screen never opened during the run.
        QVERIFY(!m_navigation->journal.contains(QStringLiteral("ouvrir 5")));
    }
}

// Walking a whole programme with the shipped content: every lesson opens its
// written problems, its investigations and its constructions, in that order.
void TestSequenceur::chaqueLeconLivreeATroisActivites()
{
    // Copies all 150 lesson files, since the walk reaches the end of the programme.
    donneeslivrees(*m_dossier, 1, 150);
    nouvellefiche(1);
    session().eleve.activiteseleve = QStringLiteral("012");
    session().ecrancourant = ecran::identification;
    QStringList attendu;
    for (int lecon = 1; lecon <= 150; ++lecon) {
        for (int genre = 0; genre < 3; ++genre) {
            // Each step uses the same draw, so the investigations picked are reproducible.
            hasard::imposer({0.5});
            suiteactivite();
            QCOMPARE(session().leconcourante, lecon);
            QCOMPARE(session().eleve.indexactivite, genre);
            QCOMPARE(dernierOuvert(m_navigation->journal), ecrande(genre));
            // The window title ends with the current lesson.
            QCOMPARE(m_navigation->m_titre.endsWith(QStringLiteral("Leçon %1").arg(lecon)), true);
            verifiercontenu(genre);
            if (QTest::currentTestFailed())
                return;
            session().ecrancourant = ecrande(genre);
            ::rendreactivite(genre, 3, 80);
        }
    }
    QVERIFY(m_messages->boites().isEmpty());
    suiteactivite();
    // After the last activity of lesson 150 the next call ends the programme.
    QCOMPARE(m_messages->boites().value(0).texte, QStringLiteral("FIN DE TON PROGRAMME."));
}

void TestSequenceur::dessinAuDelaDuDernier_data()
{
    QTest::addColumn<int>("lecon");
    QTest::addColumn<QString>("activites");
    QTest::addColumn<int>("dessin");
    // A new file at lesson 137 starts at drawing 202 and one at 150 at 236, both past the last
    // drawing.
    QTest::newRow("137, constructions seules") << 137 << "2" << 202;
    QTest::newRow("137, problemes et constructions") << 137 << "02" << 202;
    QTest::newRow("150, les trois activites") << 150 << "012" << 236;
}

// A pupil registered at lesson 137 or later has a drawing number past the last
// drawing: the sequencer passes over the constructions without opening their
// screen or reading the drawings file, the other activities go on, and the pupil's
// file keeps the drawing number and the results as they were.
void TestSequenceur::dessinAuDelaDuDernier()
{
    QFETCH(int, lecon);
    QFETCH(QString, activites);
    QFETCH(int, dessin);
    donneeslivrees(*m_dossier, lecon, 150);
    etatsession &s = session();
    nouvellefiche(lecon);
    QCOMPARE(s.eleve.numerodessin, dessin);
    s.eleve.prenom = QStringLiteral("LUC");
    s.eleve.nom = QStringLiteral("ROY");
    s.eleve.activiteseleve = activites;
    // Marked values that must survive the run unchanged in the saved file.
    s.eleve.totaldessins = 345;
    s.eleve.resultatsconstructions[9] = 'x';
    s.fichiercourant = m_dossier->fichier(QStringLiteral("LUC.FKN"));
    s.aenregistrer = true;
    s.ecrancourant = ecran::identification;
    m_navigation->m_ouverts.insert(ecran::identification);
    // Copy of the pupil as registered, to compare with the file read back at the end.
    const fichiereleve avant = s.eleve;

    // Every activity but the constructions, lesson after lesson, to the end.
    for (int n = lecon; n <= 150; ++n) {
        for (const QChar c : activites) {
            const int genre = c.digitValue();
            if (genre == 2)
                continue;
            hasard::imposer({0.5});
            suiteactivite();
            QVERIFY2(m_messages->boites().isEmpty(), qPrintable(m_messages->dernierTexte()));
            QCOMPARE(s.leconcourante, n);
            QCOMPARE(dernierOuvert(m_navigation->journal), ecrande(genre));
            s.ecrancourant = ecrande(genre);
            ::rendreactivite(genre, 3, 80);
        }
    }
    suiteactivite();
    // Constructions alone finish nothing, so no day summary follows the end message.
    QCOMPARE(m_messages->boites().size(), activites == QLatin1String("2") ? 1 : 2);
    QCOMPARE(m_messages->boites().first().texte, QStringLiteral("FIN DE TON PROGRAMME."));
    QVERIFY(!m_navigation->journal.contains(QStringLiteral("ouvrir 5")));
    // No construction was counted in today's totals.
    QCOMPARE(s.nombresjour[2], 0);

    // The file holds what the pupil had: the drawing number, the total and the
    // constructions results untouched.
    QVERIFY(!s.aenregistrer);
    // Cleared so the values below come only from the file on disk.
    s.eleve = fichiereleve();
    lirefiche(m_dossier->fichier(QStringLiteral("LUC.FKN")), false);
    QCOMPARE(s.coderetour, 0);
    QCOMPARE(s.eleve.numerodessin, dessin);
    QCOMPARE(s.eleve.totaldessins, 345);
    QCOMPARE(s.eleve.resultatsconstructions, avant.resultatsconstructions);
    QCOMPARE(s.eleve.listelecons, avant.listelecons);
    // Every lesson from the start to 150 was passed: 137 gives 14, 150 gives 1.
    QCOMPARE(s.eleve.indexlecon, 151 - lecon);
}

// A pupil who left the constructions after reproducing the last drawing comes back
// with a drawing number past it: the activity is passed over as one that cannot
// take place, the programme goes on with the next lesson.
void TestSequenceur::constructionsEnCoursAuDelaDuDernier()
{
    programme(QStringLiteral("120121"), QStringLiteral("2"));
    etatsession &s = session();
    s.eleve.indexactivite = 2;
    s.eleve.numerodessin = nombredessins + 1;
    // The remaining time is set so its reset to 0 on skipping can be seen.
    s.eleve.tempsrestant = 300;
    s.ecrancourant = ecran::identification;
    m_navigation->m_ouverts.insert(ecran::identification);
    suiteactivite();
    QCOMPARE(s.coderetour, -97);
    QCOMPARE(m_messages->dernierTexte(), QStringLiteral("FIN DE TON PROGRAMME."));
    QVERIFY(!m_navigation->journal.contains(QStringLiteral("ouvrir 5")));
    QCOMPARE(s.eleve.numerodessin, nombredessins + 1);
    QCOMPARE(s.eleve.tempsrestant, 0);
    // Both lessons were passed over, so the index reaches 2, the programme's length.
    QCOMPARE(s.eleve.indexlecon, 2);
}

void TestSequenceur::bilanjour_data()
{
    QTest::addColumn<QList<int>>("nombres");
    QTest::addColumn<QList<int>>("sommes");
    QTest::addColumn<int>("ponderation");
    QTest::addColumn<QString>("activites");
    QTest::addColumn<QString>("texte");
    const QString n = QStringLiteral("\r\n");
    QTest::newRow("pondération 1") << QList<int>{2, 1, 0} << QList<int>{170, 50, 0} << 1 << QStringLiteral("01")
                                   << QStringLiteral("Aujourd'hui, tu as terminé 3 activités.") + n + n
                                          + QStringLiteral("Tu as obtenu 80 sur 100.");
    QTest::newRow("constructions seules, moyenne") << QList<int>{0, 0, 1} << QList<int>{0, 0, 70} << 0
                                                   << QStringLiteral("012")
                                                   << QStringLiteral("Aujourd'hui, tu as terminé 1 activité.") + n + n
                                                          + QStringLiteral("Tu as obtenu 70 sur 100.");
    // 130 over two constructions gives 65.
    QTest::newRow("constructions comptées seules") << QList<int>{0, 0, 2} << QList<int>{0, 0, 130} << 1
                                                   << QStringLiteral("2")
                                                   << QStringLiteral("Aujourd'hui, tu as terminé 2 activités.") + n + n
                                                          + QStringLiteral("Tu as obtenu 65 sur 100.");
    // A zero total shows no summary even with activities counted.
    QTest::newRow("tout à zéro") << QList<int>{2, 0, 0} << QList<int>{0, 0, 0} << 1 << QStringLiteral("0") << QString();
    QTest::newRow("rien") << QList<int>{0, 0, 0} << QList<int>{0, 0, 0} << 1 << QStringLiteral("0") << QString();
}

void TestSequenceur::bilanjour()
{
    QFETCH(QList<int>, nombres);
    QFETCH(QList<int>, sommes);
    QFETCH(int, ponderation);
    QFETCH(QString, activites);
    QFETCH(QString, texte);
    etatsession &s = session();
    s.nombresjour = {nombres[0], nombres[1], nombres[2]};
    s.sommesjour = {sommes[0], sommes[1], sommes[2]};
    s.reglages.ponderation = ponderation;
    s.eleve.activiteseleve = activites;
    ::bilanjour();
    if (texte.isEmpty()) {
        QVERIFY(m_messages->boites().isEmpty());
        return;
    }
    QCOMPARE(m_messages->boites().size(), 1);
    QCOMPARE(m_messages->boites()[0].texte, texte);
    QCOMPARE(m_messages->boites()[0].titre, QStringLiteral("BILAN"));
    QCOMPARE(m_messages->boites()[0].icone, Icone::Exclamation);
    // Only the counts are reset after the summary; the sums keep their values.
    QCOMPARE(s.nombresjour, (std::array<int, 3>{0, 0, 0}));
    QCOMPARE(s.sommesjour[0], sommes[0]);
}

void TestSequenceur::titre()
{
    // With no subtitle there are two spaces before the dashes.
    QCOMPARE(textetitre(QString(), 12), QStringLiteral("QUENDRAL  -- Leçon 12"));
    QCOMPARE(textetitre(QStringLiteral("(constructions géométriques)"), 150),
             QStringLiteral("QUENDRAL (constructions géométriques) -- Leçon 150"));
}

void TestSequenceur::rendreactivite()
{
    etatsession &s = session();
    s.eleve.resultatsecrits = QByteArray(150, '0');
    s.leconcourante = 12;
    s.eleve.indexactivite = 0;
    ::rendreactivite(0, 97, 75);
    // The result is stored at index 11, lesson 12's place in the 150-byte results string.
    QCOMPARE(static_cast<int>(static_cast<unsigned char>(s.eleve.resultatsecrits[11])), 147);
    QCOMPARE(s.sommesjour[0], 75);
    QCOMPARE(s.nombresjour[0], 1);
    QCOMPARE(s.eleve.indexactivite, 1);
    // An activity that cannot go on moves on without a result.
    ::rendreactivite(2, -1, 0);
    QCOMPARE(s.eleve.indexactivite, 3);
    // No count is added for it, though the index still moves on.
    QCOMPARE(s.nombresjour[2], 0);
}

QTEST_GUILESS_MAIN(TestSequenceur)
#include "tst_sequenceur.moc"
