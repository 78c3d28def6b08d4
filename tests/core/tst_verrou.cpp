#include "core/fichiereleve.h"
#include "core/horloge.h"
#include "core/verrou.h"

#include "support/dossiertemporaire.h"
#include "support/posteessai.h"

#include <QDir>
#include <QFile>
#include <QtTest/QtTest>


class TestVerrou : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nomsDistinctsDesFiches_data();
    void nomsDistinctsDesFiches();
    void unSeulPosteALaFois();
    void abandonneDunAutrePoste_data();
    void abandonneDunAutrePoste();
    void memePosteProcessusDisparu();
    void verrouRepriseNestPlusTenu();
    void verrouCoupeCommeTenu();
    void nettoyage();
    void verrouDeLEleveEnCours();

private:
    QString fiche() const { return m_dossier->chemin() + QStringLiteral("QUEND05/ANNC1MAR.AB3K"); }
    std::unique_ptr<DossierTemporaire> m_dossier;
    PosteEssai m_poste;
    HorlogeManuelle m_horloge;
};

void TestVerrou::init()
{
    m_dossier = std::make_unique<DossierTemporaire>();
    QVERIFY(QDir().mkpath(m_dossier->chemin() + QStringLiteral("QUEND05")));
    m_poste.devenir(QStringLiteral("POSTE01"), 100);
    m_poste.vivants.clear();
    m_horloge.regler(36000);
    installerPoste(&m_poste);
    installerHorloge(&m_horloge);
}

void TestVerrou::cleanup()
{
    verroueleve::liberer();
    installerHorloge(nullptr);
    m_dossier.reset();
}

void TestVerrou::nomsDistinctsDesFiches_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("verrou");
    QTest::newRow("lock") << QStringLiteral("ANNC1MAR.AB3K.lck") << true;
    QTest::newRow("removal guard") << QStringLiteral("ANNC1MAR.AB3K.lck.rm") << true;
    QTest::newRow("copy of a refresh") << QStringLiteral("ANNC1MAR.AB3K.lck.Xy12aB") << true;
    QTest::newRow("short pupil file's lock") << QStringLiteral("AB.CDE.lck") << true;
    QTest::newRow("pupil file") << QStringLiteral("ANNC1MAR.AB3K") << false;
    QTest::newRow("leftover of a pupil write") << QStringLiteral("ANNC1MAR.AB3K.Xy12aB") << false;
}

// A lock is never taken for a pupil file or for a leftover to be cleaned, and the
// lock's own name is the pupil file's name and ".lck".
void TestVerrou::nomsDistinctsDesFiches()
{
    QFETCH(QString, nom);
    QFETCH(bool, verrou);
    QCOMPARE(verrou::nomdeverrou(nom), verrou);
    if (verrou) {
        QVERIFY(!nomdefiche(nom));
        QVERIFY(!nomdereste(nom));
    }
    QCOMPARE(QFileInfo(verrou::chemindeverrou(fiche())).fileName(), QStringLiteral("ANNC1MAR.AB3K.lck"));
}

void TestVerrou::unSeulPosteALaFois()
{
    Verrou premier(fiche());
    QCOMPARE(premier.prendre(), Verrou::Prise::Pris);
    const verrou::Contenu c = verrou::lire(premier.chemin());
    QVERIFY(c.lisible);
    QCOMPARE(c.poste, QStringLiteral("POSTE01"));
    QCOMPARE(c.processus, qint64(100));
    QCOMPARE(c.instant, verrou::instant());

    m_poste.devenir(QStringLiteral("POSTE02"), 100);
    Verrou second(fiche());
    QCOMPARE(second.prendre(), Verrou::Prise::Occupe);
    QVERIFY(verrou::autrepart(fiche()));
    // A second program on the same computer is refused as well.
    m_poste.devenir(QStringLiteral("POSTE01"), 101);
    m_poste.vivants = {100};
    QCOMPARE(second.prendre(), Verrou::Prise::Occupe);

    m_poste.devenir(QStringLiteral("POSTE01"), 100);
    premier.liberer();
    QVERIFY(!QFile::exists(premier.chemin()));
    m_poste.devenir(QStringLiteral("POSTE02"), 100);
    QCOMPARE(second.prendre(), Verrou::Prise::Pris);
    QVERIFY(second.tenu());
}

void TestVerrou::abandonneDunAutrePoste_data()
{
    QTest::addColumn<double>("silence");
    QTest::addColumn<bool>("repris");
    QTest::newRow("refreshed a minute ago") << 60.0 << false;
    QTest::newRow("just under three minutes") << 179.0 << false;
    QTest::newRow("three minutes exactly") << 180.0 << false;
    QTest::newRow("just over three minutes") << 181.0 << true;
    QTest::newRow("an hour") << 3600.0 << true;
}

// A computer switched off mid-lesson: its lock is taken over once it has not been
// refreshed for three minutes, never before, even while its process number is
// unknown on the other computer.
void TestVerrou::abandonneDunAutrePoste()
{
    QFETCH(double, silence);
    QFETCH(bool, repris);
    Verrou eteint(fiche());
    QCOMPARE(eteint.prendre(), Verrou::Prise::Pris);
    // Refreshed every minute for a while, then the computer goes off.
    for (int i = 0; i < 5; ++i) {
        m_horloge.attendre(60);
        QVERIFY(eteint.rafraichir());
    }
    m_horloge.attendre(silence);
    m_poste.devenir(QStringLiteral("POSTE07"), 4242);
    Verrou autre(fiche());
    QCOMPARE(autre.prendre() == Verrou::Prise::Pris, repris);
    QCOMPARE(verrou::etat(autre.chemin()), verrou::Etat::Tenu);
    if (repris) {
        QVERIFY(!QFile::exists(autre.chemin() + QStringLiteral(".rm")));
        QCOMPARE(verrou::lire(autre.chemin()).poste, QStringLiteral("POSTE07"));
    }
}

void TestVerrou::memePosteProcessusDisparu()
{
    m_poste.devenir(QStringLiteral("POSTE03"), 500);
    {
        Verrou ancien(fiche());
        QCOMPARE(ancien.prendre(), Verrou::Prise::Pris);
        // The program is killed: its lock stays.
        QFile::copy(ancien.chemin(), ancien.chemin() + QStringLiteral(".garde"));
    }
    QFile::rename(verrou::chemindeverrou(fiche()) + QStringLiteral(".garde"), verrou::chemindeverrou(fiche()));
    // Started again on the same computer a second later: taken over at once.
    m_poste.devenir(QStringLiteral("POSTE03"), 501);
    m_horloge.attendre(1);
    Verrou nouveau(fiche());
    QCOMPARE(nouveau.prendre(), Verrou::Prise::Pris);
    QCOMPARE(verrou::lire(nouveau.chemin()).processus, qint64(501));
}

// A computer that stopped refreshing and whose pupil was taken over elsewhere has
// lost the lock: it neither refreshes nor removes the new holder's lock.
void TestVerrou::verrouRepriseNestPlusTenu()
{
    Verrou endormi(fiche());
    QCOMPARE(endormi.prendre(), Verrou::Prise::Pris);
    m_horloge.attendre(400);
    m_poste.devenir(QStringLiteral("POSTE02"), 7);
    Verrou repreneur(fiche());
    QCOMPARE(repreneur.prendre(), Verrou::Prise::Pris);

    m_poste.devenir(QStringLiteral("POSTE01"), 100);
    QVERIFY(!endormi.tenu());
    QVERIFY(!endormi.rafraichir());
    endormi.liberer();
    QVERIFY(repreneur.tenu());
    QCOMPARE(verrou::lire(repreneur.chemin()).poste, QStringLiteral("POSTE02"));
}

// A lock just created and not yet written, or cut, is someone's: taken over only
// once its file is old.
void TestVerrou::verrouCoupeCommeTenu()
{
    const QString chemin = verrou::chemindeverrou(fiche());
    for (const QByteArray &octets : {QByteArray(), QByteArray("POSTE09\n12\n")}) {
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets);
        f.close();
        Verrou v(fiche());
        QCOMPARE(v.prendre(), Verrou::Prise::Occupe);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-600), QFileDevice::FileModificationTime));
        f.close();
        QCOMPARE(v.prendre(), Verrou::Prise::Pris);
        v.liberer();
    }
}

void TestVerrou::nettoyage()
{
    const QString groupe = m_dossier->chemin() + QStringLiteral("QUEND05/");
    Verrou abandonne(groupe + QStringLiteral("ABAB.CDE"));
    QCOMPARE(abandonne.prendre(), Verrou::Prise::Pris);
    QFile::copy(abandonne.chemin(), abandonne.chemin() + QStringLiteral(".sauve"));
    abandonne.liberer();
    QFile::rename(abandonne.chemin() + QStringLiteral(".sauve"), abandonne.chemin());
    m_horloge.attendre(200);
    Verrou tenu(groupe + QStringLiteral("CDCD.EFG"));
    QCOMPARE(tenu.prendre(), Verrou::Prise::Pris);
    // A refresh's copy left by a crash long ago, and one being written now.
    const QString vieux = tenu.chemin() + QStringLiteral(".aB12cD");
    const QString jeune = tenu.chemin() + QStringLiteral(".eF34gH");
    for (const QString &c : {vieux, jeune}) {
        QFile f(c);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.flush();
        if (c == vieux)
            QVERIFY(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    m_dossier->ecrire(QStringLiteral("QUEND05/ABAB.CDE"), QByteArray("fiche"));
    // The guard of a removal, left by a computer switched off in the middle of it.
    const QString gardeabandonnee = groupe + QStringLiteral("EFEF.GHI.lck.rm");
    QVERIFY(QFile::copy(tenu.chemin(), gardeabandonnee));
    m_horloge.attendre(200);
    QVERIFY(tenu.rafraichir());

    m_poste.devenir(QStringLiteral("POSTE02"), 9);
    QCOMPARE(verrou::nettoyer(groupe), 3);
    QVERIFY(!QFile::exists(gardeabandonnee));
    QVERIFY(!QFile::exists(abandonne.chemin()));
    QVERIFY(!QFile::exists(vieux));
    QVERIFY(QFile::exists(jeune));
    QVERIFY(QFile::exists(tenu.chemin()));
    QVERIFY(QFile::exists(groupe + QStringLiteral("ABAB.CDE")));

    // The holder of a pupil's lock removes the copies of that pupil's interrupted
    // writes at once, and no other file.
    // A teacher's copy of the same shape without the program's mark ("ancien") stays.
    // A refresh copy of the pupil's lock left by a computer stopped mid-refresh goes too.
    for (const char *nom : {"ABAB.CDE.quendral-Qw12Er", "ABAB.CDE.lck", "ABAB.CDE.lck.Zx98Yw",
                            "ABAB.CDEF.quendral-Qw12Er", "ABAB.CDE.quendral-Qw12", "ABAB.CDE.ancien",
                            "ABAB.CDE.Qw12Er", "ABAB.CDE.lck.rm", "ABAB.CDEF.lck.Zx98Yw"})
        m_dossier->ecrire(QStringLiteral("QUEND05/") + QLatin1String(nom), "x");
    QCOMPARE(verrou::enlevercopies(groupe + QStringLiteral("ABAB.CDE")), 2);
    QVERIFY(!QFile::exists(groupe + QStringLiteral("ABAB.CDE.quendral-Qw12Er")));
    QVERIFY(!QFile::exists(groupe + QStringLiteral("ABAB.CDE.lck.Zx98Yw")));
    for (const char *garde : {"ABAB.CDEF.quendral-Qw12Er", "ABAB.CDE.quendral-Qw12", "ABAB.CDE.lck",
                              "ABAB.CDE.ancien", "ABAB.CDE.Qw12Er", "ABAB.CDE.lck.rm", "ABAB.CDEF.lck.Zx98Yw"})
        QVERIFY2(QFile::exists(groupe + QLatin1String(garde)), garde);
}

void TestVerrou::verrouDeLEleveEnCours()
{
    const QString autrefiche = m_dossier->chemin() + QStringLiteral("QUEND05/BOBC1DUP.XY4A");
    QVERIFY(verroueleve::valide());
    QCOMPARE(verroueleve::prendre(fiche()), Verrou::Prise::Pris);
    QCOMPARE(verroueleve::fichier(), fiche());
    QVERIFY(!verrou::autrepart(fiche()));
    QVERIFY(verroueleve::valide());
    // Another pupil identified: the first pupil's lock goes.
    QCOMPARE(verroueleve::prendre(autrefiche), Verrou::Prise::Pris);
    QVERIFY(!QFile::exists(verrou::chemindeverrou(fiche())));
    QVERIFY(QFile::exists(verrou::chemindeverrou(autrefiche)));

    // Time passes with the refresh: the lock stays ours.
    for (int i = 0; i < 10; ++i) {
        m_horloge.attendre(59);
        QVERIFY(verroueleve::valide());
    }
    m_poste.devenir(QStringLiteral("POSTE02"), 100);
    QCOMPARE(verrou::etat(verrou::chemindeverrou(autrefiche)), verrou::Etat::Tenu);
    Verrou autre(autrefiche);
    QCOMPARE(autre.prendre(), Verrou::Prise::Occupe);
    m_poste.devenir(QStringLiteral("POSTE01"), 100);

    // Once the lock is lost, no more writes are allowed.
    m_horloge.attendre(600);
    m_poste.devenir(QStringLiteral("POSTE02"), 100);
    QCOMPARE(autre.prendre(), Verrou::Prise::Pris);
    m_poste.devenir(QStringLiteral("POSTE01"), 100);
    QVERIFY(!verroueleve::valide());
    verroueleve::liberer();
    QVERIFY(QFile::exists(verrou::chemindeverrou(autrefiche)));
    QVERIFY(verroueleve::fichier().isEmpty());
}

QTEST_GUILESS_MAIN(TestVerrou)
#include "tst_verrou.moc"
