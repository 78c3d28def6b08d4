// Files the program writes in a folder shared by several accounts and computers.

#include "core/dossierutilisateur.h"
#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "core/fichierssurs.h"

#include "support/dossiertemporaire.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t mode(const QString &chemin)
{
    struct stat st {};
    return ::stat(QFile::encodeName(chemin).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

gid_t groupe(const QString &chemin)
{
    struct stat st {};
    return ::stat(QFile::encodeName(chemin).constData(), &st) == 0 ? st.st_gid : 0;
}

// The umask of a test case, put back afterwards.
class Masque {
public:
    explicit Masque(mode_t m)
        : m_ancien(::umask(m))
    {
    }
    ~Masque() { ::umask(m_ancien); }

private:
    mode_t m_ancien;
};

constexpr gid_t autregroupe = 65534; // nogroup

} // namespace

class TestFichiersPartages : public QObject {
    Q_OBJECT
private slots:
    void nouveauFichierSelonUmask_data();
    void nouveauFichierSelonUmask();
    void remplaceGardeModeEtGroupe_data();
    void remplaceGardeModeEtGroupe();
    void dossierSetGid();
    void deuxDemarragesEnsemble();
    void dossierDuGroupeRefait();
};

void TestFichiersPartages::nouveauFichierSelonUmask_data()
{
    QTest::addColumn<uint>("masque");
    QTest::addColumn<uint>("attendu");
    QTest::newRow("umask 022") << 022u << 0644u;
    QTest::newRow("umask 002 (shared group)") << 002u << 0664u;
    QTest::newRow("umask 077") << 077u << 0600u;
}

void TestFichiersPartages::nouveauFichierSelonUmask()
{
    QFETCH(uint, masque);
    QFETCH(uint, attendu);
    Masque m(masque);
    DossierTemporaire d;
    QVERIFY(fichiers::ecrireAtomique(d.fichier(QStringLiteral("defaut")), "x"));
    QCOMPARE(uint(mode(d.fichier(QStringLiteral("defaut")))), attendu);
}

void TestFichiersPartages::remplaceGardeModeEtGroupe_data()
{
    QTest::addColumn<uint>("avant");
    QTest::addColumn<bool>("fiche");
    for (const bool fiche : {false, true}) {
        const char *ecriture = fiche ? "pupil file" : "shared file";
        QTest::addRow("%s, group-writable", ecriture) << 0664u << fiche;
        QTest::addRow("%s, private", ecriture) << 0600u << fiche;
        QTest::addRow("%s, read for all", ecriture) << 0644u << fiche;
    }
}

// A file replaced keeps the mode and the group of the file it replaces, whatever
// the umask of the account that writes it.
void TestFichiersPartages::remplaceGardeModeEtGroupe()
{
    QFETCH(uint, avant);
    QFETCH(bool, fiche);
    Masque m(022);
    DossierTemporaire d;
    const QString chemin = d.fichier(QStringLiteral("lecon.lst"));
    d.ecrire(QStringLiteral("lecon.lst"), "ancien");
    QCOMPARE(::chmod(QFile::encodeName(chemin).constData(), avant), 0);
    const bool root = ::geteuid() == 0;
    if (root)
        QCOMPARE(::chown(QFile::encodeName(chemin).constData(), static_cast<uid_t>(-1), autregroupe), 0);
    QVERIFY(fiche ? fichiers::ecrireNomme(chemin, "nouveau") : fichiers::ecrireAtomique(chemin, "nouveau"));
    QCOMPARE(d.lire(QStringLiteral("lecon.lst")), QByteArray("nouveau"));
    QCOMPARE(uint(mode(chemin)), avant);
    if (root)
        QCOMPARE(groupe(chemin), autregroupe);
}

// In a set-group-ID folder, the folders and files the program makes take the
// folder's group.
void TestFichiersPartages::dossierSetGid()
{
    if (::geteuid() != 0)
        QSKIP("changing a folder's group to another group needs root here");
    Masque m(002);
    QTemporaryDir t;
    const QString eleves = t.path() + QStringLiteral("/eleves");
    QVERIFY(QDir().mkpath(eleves));
    QCOMPARE(::chown(QFile::encodeName(eleves).constData(), static_cast<uid_t>(-1), autregroupe), 0);
    QCOMPARE(::chmod(QFile::encodeName(eleves).constData(), 02775), 0);
    const QString groupe05 = eleves + QStringLiteral("/QUEND05");
    QVERIFY(QDir().mkpath(groupe05));
    QVERIFY(fichiers::ecrireAtomique(groupe05 + QStringLiteral("/ANNC1MAR.AB3K"), "fiche"));
    QCOMPARE(groupe(groupe05), autregroupe);
    QCOMPARE(groupe(groupe05 + QStringLiteral("/ANNC1MAR.AB3K")), autregroupe);
    QCOMPARE(uint(mode(groupe05 + QStringLiteral("/ANNC1MAR.AB3K"))), 0664u);
}

// Two computers started at once on a fresh shared data folder both fill it and
// start: a file the other copied first is there, which is all that was needed.
void TestFichiersPartages::deuxDemarragesEnsemble()
{
    QTemporaryDir livre;
    for (int i = 0; i < 60; ++i) {
        QFile f(livre.path() + QStringLiteral("/LECON%1.QLV").arg(i));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4000, char('a' + i % 26)));
    }
    for (int tour = 0; tour < 10; ++tour) {
        QTemporaryDir partage;
        const QString cible = partage.path() + QStringLiteral("/quendral");
        QString erreurs[2];
        auto demarrer = [&](int k) {
            if (!dossierutilisateur::ensemencer(livre.path(), cible, nullptr, &erreurs[k]) && erreurs[k].isEmpty())
                erreurs[k] = QStringLiteral("échec");
        };
        std::thread a(demarrer, 0);
        std::thread b(demarrer, 1);
        a.join();
        b.join();
        QCOMPARE(erreurs[0], QString());
        QCOMPARE(erreurs[1], QString());
        const QStringList noms = QDir(cible).entryList(QDir::Files);
        QCOMPARE(noms.size(), 60);
        QCOMPARE(QFileInfo(cible + QStringLiteral("/LECON7.QLV")).size(), 4000);
    }
}

// A group folder removed by another computer (its listing) before the pupil's file
// was written: the write makes it again instead of failing until cancelled.
void TestFichiersPartages::dossierDuGroupeRefait()
{
    DossierTemporaire d;
    session().eleve.prenom = QStringLiteral("ANNE");
    session().eleve.nom = QStringLiteral("ROY");
    nouvellefiche(3);
    ecrirefiche(QStringLiteral("QUEND05\\ELIC2STP.FKN"));
    QCOMPARE(session().coderetour, 0);
    lirefiche(d.fichier(QStringLiteral("QUEND05/ELIC2STP.FKN")), false);
    QCOMPARE(session().coderetour, 0);
    QCOMPARE(session().eleve.prenom, QStringLiteral("ANNE"));
}

QTEST_GUILESS_MAIN(TestFichiersPartages)
#include "tst_fichierspartages.moc"
