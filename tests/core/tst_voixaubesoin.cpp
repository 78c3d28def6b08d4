// The voice loaded the first time it is wanted: nothing is looked for before, a
// stop never loads it, a missing module leaves the program without a voice, and
// the module the build makes gives the French voice.
#include "core/voixaubesoin.h"

#include "support/dossiertemporaire.h"

#include <QFile>
#include <QtTest/QtTest>

class TestVoixAuBesoin : public QObject {
    Q_OBJECT
private slots:
    void sansModule();
    void moduleAbime();
    void moduleDeLaConstruction();
};

void TestVoixAuBesoin::sansModule()
{
    DossierTemporaire vide;
    VoixAuBesoin voix({vide.chemin(), vide.chemin() + QStringLiteral("absent")});
    QVERIFY(!voix.cherchee());
    voix.arreter();
    QVERIFY(!voix.parle());
    QVERIFY(!voix.cherchee());
    QVERIFY(!voix.disponible());
    QVERIFY(voix.cherchee());
    voix.parler(QStringLiteral("Bonjour"), 160);
    QVERIFY(!voix.parle());
}

// A file of the module's name that is no library: no voice, no crash.
void TestVoixAuBesoin::moduleAbime()
{
    DossierTemporaire dossier;
    for (const char *nom : {"voix.so", "voix.dll", "voix.dylib"})
        dossier.ecrire(QString::fromLatin1(nom), QByteArray("pas une bibliothèque"));
    VoixAuBesoin voix({dossier.chemin()});
    QVERIFY(!voix.disponible());
    voix.parler(QStringLiteral("Bonjour"), 160);
    QVERIFY(!voix.parle());
}

void TestVoixAuBesoin::moduleDeLaConstruction()
{
#ifndef QUENDRAL_DOSSIER_MODULES
    QSKIP("this build has no voice");
#else
    DossierTemporaire vide;
    // The first folder has no module: the next one is looked in.
    VoixAuBesoin voix({vide.chemin(), QStringLiteral(QUENDRAL_DOSSIER_MODULES)});
    voix.arreter();
    QVERIFY(!voix.cherchee());
    QVERIFY(voix.disponible());
    QVERIFY(voix.cherchee());
#endif
}

QTEST_MAIN(TestVoixAuBesoin)
#include "tst_voixaubesoin.moc"
