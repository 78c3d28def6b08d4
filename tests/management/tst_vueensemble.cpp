#include "management/vueensemble.h"

#include "core/fichiereleve.h"
#include "core/fichierssurs.h"
#include "management/inscriptions.h"
#include "support/dossiertemporaire.h"
#include "support/ficheessai.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QtTest/QtTest>

using namespace vueensemble;

namespace {

constexpr int rien = '0';
int points(int p) { return 50 + p; }

void ecrireoctets(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// Every file of a folder with its bytes and its last write, to show a folder untouched.
QStringList etat(const QString &dossier)
{
    QStringList s;
    QDirIterator it(dossier, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        QFile fichier(f);
        fichier.open(QIODevice::ReadOnly);
        s << f + QLatin1Char(' ') + QString::number(qHash(fichier.readAll()))
                 + QLatin1Char(' ') + QFileInfo(f).lastModified().toString(Qt::ISODateWithMs);
    }
    s.sort();
    return s;
}

QStringList noms(const Groupe &g)
{
    QStringList n;
    for (const Eleve &e : g.eleves)
        n << e.nomaffiche;
    return n;
}

} // namespace

class TestVueEnsemble : public QObject {
    Q_OBJECT
private slots:
    void init();
    void groupeVide_data();
    void groupeVide();
    void elevesTriesAvecLeconEtMoyenne();
    void fichiersAbimesALaPart();
    void centCinquanteLecons();
    void partsParLecon();
    void leconDifficile_data();
    void leconDifficile();
    void fichierRemplacePendantLaLecture_data();
    void fichierRemplacePendantLaLecture();
    void fichierRemplaceParUnAutre();
    void renommageInterrompuCompteUneFois();
    void neModifieRien();
    void textesPourLecteurDecran();
    void niveauActivite_data();
    void niveauActivite();
    void groupesSansRienOter();
    void plusDifficilesDabord();

private:
    std::unique_ptr<DossierTemporaire> m_dossier;
    QString m_groupe;
};

void TestVueEnsemble::init()
{
    m_dossier = std::make_unique<DossierTemporaire>();
    session().reglages.dossiereleves = m_dossier->chemin();
    m_groupe = inscriptions::dossiergroupe(5);
}

void TestVueEnsemble::groupeVide_data()
{
    QTest::addColumn<bool>("dossier");
    QTest::addColumn<QByteArray>("autre");
    QTest::newRow("no folder") << false << QByteArray();
    QTest::newRow("empty folder") << true << QByteArray();
    QTest::newRow("only a teacher's note") << true << QByteArray("notes.txt");
}

void TestVueEnsemble::groupeVide()
{
    QFETCH(bool, dossier);
    QFETCH(QByteArray, autre);
    if (dossier)
        QDir().mkpath(m_groupe);
    if (!autre.isEmpty())
        ecrireoctets(m_groupe + QString::fromLatin1(autre), "bonjour");
    const Groupe g = lire(m_groupe, 5, 1);
    QCOMPARE(g.code, QStringLiteral("05"));
    QVERIFY(g.eleves.isEmpty());
    QVERIFY(g.abimes.isEmpty());
    QVERIFY(g.lecons.isEmpty());
    QVERIFY(texteeleves(g).isEmpty());
    QVERIFY(textelecons(g).isEmpty());
}

void TestVueEnsemble::elevesTriesAvecLeconEtMoyenne()
{
    // Weights 80/20/0: 104 written points and 130 in investigations give 84, D;
    // 130 and 130 give 100, A; the average of 84 and 100 is 92, B.
    ecrirefichedans(m_groupe, eleveavecresultats(QStringLiteral("ZOÉ"), QStringLiteral("MARTIN"), 1, 2,
                           {{1, points(104), points(130), rien}, {2, points(130), points(130), rien}},
                           QStringLiteral("01")));
    ecrirefichedans(m_groupe, eleveavecresultats(QStringLiteral("ANNE"), QStringLiteral("MARTIN"), 10, 0, {}));
    ecrirefichedans(m_groupe, eleveavecresultats(QStringLiteral("LÉO"), QStringLiteral("DURAND"), 1, 1,
                           {{1, points(104), points(130), rien}, {2, points(20), rien, rien}},
                           QStringLiteral("01")));
    const Groupe g = lire(m_groupe, 5, 0);
    QCOMPARE(noms(g), (QStringList{QStringLiteral("DURAND LÉO"), QStringLiteral("MARTIN ANNE"),
                                   QStringLiteral("MARTIN ZOÉ")}));
    const Eleve &leo = g.eleves.at(0);
    QCOMPARE(leo.leconatteinte, 2);     // the lesson in progress, not yet finished
    QCOMPARE(leo.bilan.nombre, 1);
    QCOMPARE(leo.bilan.niveaumoyen, 84);
    QCOMPARE(leo.bilan.moyenne, QStringLiteral("D"));
    const Eleve &anne = g.eleves.at(1);
    QCOMPARE(anne.leconatteinte, 10);
    QCOMPARE(anne.bilan.niveaumoyen, -1);
    QCOMPARE(anne.bilan.moyenne, QStringLiteral("??"));
    const Eleve &zoe = g.eleves.at(2);
    QCOMPARE(zoe.leconatteinte, 3);
    QCOMPARE(zoe.bilan.niveaumoyen, 92);
    QCOMPARE(zoe.bilan.moyenne, QStringLiteral("B"));
    QVERIFY(!zoe.programmetermine);
    QCOMPARE(zoe.enregistre, QDate::currentDate());
}

void TestVueEnsemble::fichiersAbimesALaPart()
{
    ecrirefichedans(m_groupe, eleveavecresultats(QStringLiteral("ANNE"), QStringLiteral("ROY"), 1, 0, {}));
    // Names readable, the rest missing: listed apart with its names.
    ecrireoctets(m_groupe + QStringLiteral("PAUC2DUP.FKN"), "PAUL\r\nDUPONT\r\n");
    // A header announcing a text whose stream does not decompress: no names.
    ecrireoctets(m_groupe + QStringLiteral("ABCA1XYZ.AAB"), QByteArray("\x16" "2BC    ", 8) + "pas du zlib");
    const Groupe g = lire(m_groupe, 5, 1);
    QCOMPARE(noms(g), QStringList{QStringLiteral("ROY ANNE")});
    QCOMPARE(g.abimes.size(), 2);
    QCOMPARE(g.abimes.at(0).fichier, QStringLiteral("ABCA1XYZ.AAB"));
    QCOMPARE(g.abimes.at(0).nomaffiche, QString());
    QCOMPARE(g.abimes.at(1).fichier, QStringLiteral("PAUC2DUP.FKN"));
    QCOMPARE(g.abimes.at(1).nomaffiche, QStringLiteral("DUPONT PAUL"));
    const QStringList texte = texteeleves(g);
    QCOMPARE(texte.size(), 3);
    QCOMPARE(texte.at(2), QStringLiteral("Fichier abîmé : PAUC2DUP.FKN (DUPONT PAUL)."));
}

void TestVueEnsemble::centCinquanteLecons()
{
    QList<QList<int>> r;
    for (int L = 1; L <= 150; ++L)
        r << QList<int>{L, points(130), points(130), points(100)};
    ecrirefichedans(m_groupe, eleveavecresultats(QStringLiteral("ÉLISE"), QStringLiteral("ST-PIERRE"), 1, 150, r));
    const Groupe g = lire(m_groupe, 5, 2);
    QCOMPARE(g.eleves.size(), 1);
    const Eleve &e = g.eleves.first();
    QCOMPARE(e.leconatteinte, 150);
    QVERIFY(e.programmetermine);
    QCOMPARE(e.bilan.nombre, 150);
    QCOMPARE(e.bilan.moyenne, QStringLiteral("A"));
    QCOMPARE(g.lecons.size(), 150);
    QCOMPARE(g.lecons.first().numero, 1);
    QCOMPARE(g.lecons.last().numero, 150);
    for (int a = 0; a < activites; ++a)
        QCOMPARE(g.lecons.last().partranche(a, 0), 1);
    QCOMPARE(texteeleves(g).first(),
             QStringLiteral("ST-PIERRE ÉLISE : programme terminé à la leçon 150, 150 leçons terminées, "
                            "niveau moyen A (100 %)."));
}

void TestVueEnsemble::partsParLecon()
{
    // Lesson 3: written 130 (A) and 65 (50 %, M); investigations 130 for one pupil;
    // lesson 7 only in constructions (75 %, G). A lesson nobody did is left out.
    ecrirefichedans(m_groupe, eleveavecresultats(QStringLiteral("A"), QStringLiteral("UN"), 1, 5,
                           {{3, points(130), points(130), rien}, {7, rien, rien, points(75)}}));
    ecrirefichedans(m_groupe, eleveavecresultats(QStringLiteral("B"), QStringLiteral("DEUX"), 1, 5, {{3, points(65), rien, rien}}));
    ecrirefichedans(m_groupe, eleveavecresultats(QStringLiteral("C"), QStringLiteral("TROIS"), 1, 0, {}));
    const Groupe g = lire(m_groupe, 5, 1);
    QCOMPARE(g.lecons.size(), 2);
    const Lecon &l3 = g.lecons.at(0);
    QCOMPARE(l3.numero, 3);
    QCOMPARE(l3.nombre(0), 2);
    QCOMPARE(l3.lettres[0]['A' - 'A'], 1);
    QCOMPARE(l3.lettres[0]['M' - 'A'], 1);
    QCOMPARE(l3.partranche(0, 0), 1);
    QCOMPARE(l3.partranche(0, 4), 1);
    QCOMPARE(l3.nombre(1), 1);
    QCOMPARE(l3.nombre(2), 0);
    const Lecon &l7 = g.lecons.at(1);
    QCOMPARE(l7.numero, 7);
    QCOMPARE(l7.nombre(0), 0);
    QCOMPARE(l7.partranche(2, 2), 1);
    QCOMPARE(textelecons(g), (QStringList{
        QStringLiteral("Leçon 3 : problèmes écrits, 2 élèves : A-C 50 %, M-Z 50 % ; enquêtes, 1 élève : A-C 100 %."),
        QStringLiteral("Leçon 7 : constructions, 1 élève : G-I 100 %.")}));
}

void TestVueEnsemble::leconDifficile_data()
{
    QTest::addColumn<QList<int>>("ecrits");
    QTest::addColumn<bool>("difficile");
    QTest::newRow("none weak") << QList<int>{130, 110, 100} << false;
    QTest::newRow("one weak in three") << QList<int>{130, 110, 60} << false;
    QTest::newRow("half weak") << QList<int>{130, 60} << true;
    QTest::newRow("J is weak") << QList<int>{130, 81} << true;    // 62 %, J
    QTest::newRow("I is not") << QList<int>{130, 86} << false;    // 66 %, I
}

void TestVueEnsemble::leconDifficile()
{
    QFETCH(QList<int>, ecrits);
    QFETCH(bool, difficile);
    for (int k = 0; k < ecrits.size(); ++k)
        ecrirefichedans(m_groupe, eleveavecresultats(QStringLiteral("E%1").arg(QChar('A' + k)), QStringLiteral("NOM"), 1, 1,
                               {{1, points(ecrits.at(k)), rien, rien}}));
    const Groupe g = lire(m_groupe, 5, 1);
    QCOMPARE(g.lecons.size(), 1);
    QCOMPARE(g.lecons.first().difficile(), difficile);
    QCOMPARE(textelecons(g).first().startsWith(QStringLiteral("Leçon 1 (difficile)")), difficile);
}

void TestVueEnsemble::fichierRemplacePendantLaLecture_data()
{
    QTest::addColumn<QList<int>>("reponses");
    QTest::addColumn<bool>("liste");
    QTest::addColumn<bool>("abime");
    // What the reading of one file answers first, before the file itself is read.
    QTest::newRow("missing for a moment") << QList<int>{1} << true << false;
    QTest::newRow("cut short for a moment") << QList<int>{2} << true << false;
    QTest::newRow("cut short twice") << QList<int>{2, 1} << true << false;
    QTest::newRow("damaged three times") << QList<int>{2, 2, 2} << false << true;
    QTest::newRow("gone for good") << QList<int>{1, 1, 1} << false << false;
}

void TestVueEnsemble::fichierRemplacePendantLaLecture()
{
    QFETCH(QList<int>, reponses);
    QFETCH(bool, liste);
    QFETCH(bool, abime);
    const QString chemin = ecrirefichedans(m_groupe, eleveavecresultats(QStringLiteral("ANNE"), QStringLiteral("ROY"), 1, 0, {}));
    ecrirefichedans(m_groupe, eleveavecresultats(QStringLiteral("LUC"), QStringLiteral("ROY"), 1, 0, {}));
    int appels = 0;
    const Lecteur lecteur = [&](const QString &c, fichiereleve &e) {
        if (c == chemin && appels < reponses.size())
            return reponses.at(appels++);
        return lireenregistrement(c, e, false);
    };
    const Groupe g = lire(m_groupe, 5, 1, lecteur);
    QCOMPARE(noms(g).contains(QStringLiteral("ROY ANNE")), liste);
    QVERIFY(noms(g).contains(QStringLiteral("ROY LUC")));
    QCOMPARE(g.abimes.size(), abime ? 1 : 0);
}

void TestVueEnsemble::fichierRemplaceParUnAutre()
{
    // Another computer saves the pupil while the overview reads the group: the
    // overview sees one whole version, here the new one.
    const fichiereleve avant = eleveavecresultats(QStringLiteral("ANNE"), QStringLiteral("ROY"), 1, 0, {});
    const QString chemin = ecrirefichedans(m_groupe, avant);
    bool remplace = false;
    const Lecteur lecteur = [&](const QString &c, fichiereleve &e) {
        if (c == chemin && !remplace) {
            remplace = true;
            fichiereleve apres = avant;
            apres.indexlecon = 4;
            apres.resultatsecrits[0] = static_cast<char>(points(130));
            fichiers::ecrireAtomique(chemin, compresserfiche(textefiche(apres)));
        }
        return lireenregistrement(c, e, false);
    };
    const Groupe g = lire(m_groupe, 5, 1, lecteur);
    QCOMPARE(g.eleves.size(), 1);
    QCOMPARE(g.eleves.first().leconatteinte, 5);
    QCOMPARE(g.lecons.size(), 1);
    QVERIFY(g.abimes.isEmpty());
}

void TestVueEnsemble::renommageInterrompuCompteUneFois()
{
    const QString ancien = ecrirefichedans(m_groupe, eleveavecresultats(QStringLiteral("ANNE"), QStringLiteral("ROY"), 1, 0, {}));
    const QString nouveau = ecrirefichedans(m_groupe, eleveavecresultats(QStringLiteral("ANNIE"), QStringLiteral("ROY"), 1, 0, {}));
    ecrireoctets(ancien + QLatin1String(suffixerenommage), QFileInfo(nouveau).fileName().toLatin1());
    QCOMPARE(noms(lire(m_groupe, 5, 1)), QStringList{QStringLiteral("ROY ANNIE")});
    // Stopped before the new file was whole: the old one stands.
    ecrireoctets(nouveau, "ANNIE\r\n");
    const Groupe g = lire(m_groupe, 5, 1);
    QCOMPARE(noms(g), QStringList{QStringLiteral("ROY ANNE")});
    QVERIFY(g.abimes.isEmpty());
}

void TestVueEnsemble::neModifieRien()
{
    const QString chemin = ecrirefichedans(m_groupe, eleveavecresultats(QStringLiteral("ANNE"), QStringLiteral("ROY"), 1, 3,
                                                  {{1, points(100), rien, rien}}));
    ecrireoctets(chemin + QStringLiteral(".quendral-a1B2c3"), "reste");
    ecrireoctets(chemin + QStringLiteral(".lck"), "verrou");
    ecrireoctets(m_groupe + QStringLiteral("PAUC2DUP.FKN"), "PAUL\r\n");
    ecrirefichedans(inscriptions::dossiergroupe(6), eleveavecresultats(QStringLiteral("LUC"), QStringLiteral("ROY"), 1, 0, {}));
    QDir().mkpath(inscriptions::dossiergroupe(7));   // an empty group stays
    const QStringList avant = etat(m_dossier->chemin());
    QTest::qWait(20);   // a write would show in the times
    lire(m_groupe, 5, 1);
    lire(inscriptions::dossiergroupe(7), 7, 1);
    QCOMPARE(etat(m_dossier->chemin()), avant);
    QVERIFY(QFileInfo::exists(inscriptions::dossiergroupe(7)));
}

void TestVueEnsemble::textesPourLecteurDecran()
{
    ecrirefichedans(m_groupe, eleveavecresultats(QStringLiteral("ANNE"), QStringLiteral("ROY"), 1, 2,
                           {{1, points(104), points(130), rien}, {2, points(130), points(130), rien}},
                           QStringLiteral("01")));
    ecrirefichedans(m_groupe, eleveavecresultats(QStringLiteral("LUC"), QStringLiteral("ROY"), 1, 0, {}));
    const QStringList t = texteeleves(lire(m_groupe, 5, 0));
    QCOMPARE(t, (QStringList{
        QStringLiteral("ROY ANNE : leçon 3, 2 leçons terminées, niveau moyen B (92 %)."),
        QStringLiteral("ROY LUC : leçon 1, 0 leçon terminée, pas encore de niveau moyen.")}));
}

void TestVueEnsemble::niveauActivite_data()
{
    QTest::addColumn<int>("activite");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("niveau");
    QTest::newRow("not done") << 0 << int('0') << -1;
    QTest::newRow("written 0") << 0 << points(0) << 0;
    QTest::newRow("written 104") << 0 << points(104) << 80;
    QTest::newRow("written 130") << 0 << points(130) << 100;
    QTest::newRow("investigations 65") << 1 << points(65) << 50;
    QTest::newRow("investigations 1, rounded") << 1 << points(1) << 1;
    QTest::newRow("constructions 75") << 2 << points(75) << 75;
    QTest::newRow("constructions 100") << 2 << points(100) << 100;
    QTest::newRow("absurd code bounded") << 2 << 180 << 100;
}

void TestVueEnsemble::niveauActivite()
{
    QFETCH(int, activite);
    QFETCH(int, code);
    QFETCH(int, niveau);
    QCOMPARE(bilan::niveauactivite(activite, code), niveau);
}

void TestVueEnsemble::groupesSansRienOter()
{
    ecrirefichedans(inscriptions::dossiergroupe(12), eleveavecresultats(QStringLiteral("ANNE"), QStringLiteral("ROY"), 1, 0, {}));
    ecrirefichedans(m_groupe, eleveavecresultats(QStringLiteral("LUC"), QStringLiteral("ROY"), 1, 0, {}));
    QDir().mkpath(inscriptions::dossiergroupe(7));                      // empty
    QDir().mkpath(inscriptions::dossiergroupe(8));
    ecrireoctets(inscriptions::dossiergroupe(8) + QStringLiteral("notes.txt"), "x");   // no pupil
    QCOMPARE(groupes(), (QList<int>{5, 12}));
    QVERIFY(QFileInfo::exists(inscriptions::dossiergroupe(7)));
}

void TestVueEnsemble::plusDifficilesDabord()
{
    // Lesson 1: all A; lesson 2: one M in two; lesson 3: all M; lesson 4: one M in two.
    ecrirefichedans(m_groupe, eleveavecresultats(QStringLiteral("A"), QStringLiteral("UN"), 1, 4,
                           {{1, points(130), rien, rien}, {2, points(130), rien, rien},
                            {3, points(60), rien, rien}, {4, points(60), rien, rien}}));
    ecrirefichedans(m_groupe, eleveavecresultats(QStringLiteral("B"), QStringLiteral("DEUX"), 1, 4,
                           {{1, points(130), rien, rien}, {2, points(60), rien, rien},
                            {3, points(60), rien, rien}, {4, points(130), rien, rien}}));
    QList<int> ordre;
    for (const Lecon &l : parDifficulte(lire(m_groupe, 5, 1).lecons))
        ordre << l.numero;
    QCOMPARE(ordre, (QList<int>{3, 2, 4, 1}));
}

QTEST_GUILESS_MAIN(TestVueEnsemble)
#include "tst_vueensemble.moc"
