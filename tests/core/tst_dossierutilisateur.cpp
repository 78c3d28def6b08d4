// Choice of the data folder and its first filling from the shipped files.

#include "core/dossierutilisateur.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace dossierutilisateur;

namespace {

// The parent folders are made first, so a test can drop a file at any depth of a fresh temporary
// folder. A QVERIFY failing here returns from this helper only, but the test is still marked
// failed.
void ecrire(const QString &chemin, const QByteArray &octets)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// An unreadable or missing file reads as "<absent>", so a comparison fails with a clear value
// rather than matching empty content.
QByteArray lire(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

} // namespace

// Each slot builds its own folders under a QTemporaryDir, which removes them when the slot ends.
class TestDossierUtilisateur : public QObject {
    Q_OBJECT
private slots:
    void choix_data();
    void choix();
    void livreInstalleOuSource();
    void ensemencerNeRemplaceRien();
    void ensemencerDossierEnLecture();
};

// The columns are the command-line argument, the environment variable, the shipped-data folder and
// the expected folder. The rows show the order: the argument comes before the variable, and the
// variable loses its trailing slash. A relative argument is taken from the current folder. With
// neither, the folder is the user's data folder plus "quendral" when shipped data exist, and
// otherwise the current folder.
void TestDossierUtilisateur::choix_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("livre");
    QTest::addColumn<QString>("attendu");
    const QString livre = QStringLiteral("/usr/share/quendral");
    QTest::newRow("menu: dossier de l'utilisateur") << QString() << QString() << livre << "/home/u/.local/share/quendral";
    QTest::newRow("argument absolu") << "/srv/ecole" << QString() << livre << "/srv/ecole";
    QTest::newRow("argument relatif au dossier courant") << "classe" << QString() << livre << "/tmp/ici/classe";
    QTest::newRow("variable") << QString() << "/srv/partage/" << livre << "/srv/partage";
    QTest::newRow("argument avant variable") << "/a" << "/b" << livre << "/a";
    QTest::newRow("sans donnees livrees: dossier courant") << QString() << QString() << QString() << "/tmp/ici";
}

void TestDossierUtilisateur::choix()
{
    QFETCH(QString, argument);
    QFETCH(QString, variable);
    QFETCH(QString, livre);
    QFETCH(QString, attendu);
    // The current folder and the user data base are passed in, so the result does not depend on
    // the machine running the test.
    QCOMPARE(choisirdossier(argument, variable, livre, QStringLiteral("/tmp/ici"),
                            QStringLiteral("/home/u/.local/share")),
             attendu);
}

// A candidate folder is accepted only when it holds a "dessins" file. Folders holding only
// "photo.png" are rejected.
void TestDossierUtilisateur::livreInstalleOuSource()
{
    QTemporaryDir racine;
    const QString r = racine.path();
    const QString usuel = QStringLiteral("../share/quendral");
    // Installed: <prefix>/bin beside <prefix>/share/quendral.
    ecrire(r + QStringLiteral("/usr/share/quendral/dessins"), "x");
    QDir().mkpath(r + QStringLiteral("/usr/bin"));
    QCOMPARE(dossierlivre(r + QStringLiteral("/usr/bin"), usuel), r + QStringLiteral("/usr/share/quendral"));
    // Another install layout: the data where it says, not in ../share/quendral.
    ecrire(r + QStringLiteral("/opt/q/share/games/quendral/dessins"), "x");
    ecrire(r + QStringLiteral("/opt/q/share/quendral/photo.png"), "x");
    QDir().mkpath(r + QStringLiteral("/opt/q/games"));
    QCOMPARE(dossierlivre(r + QStringLiteral("/opt/q/games"), QStringLiteral("../share/games/quendral")),
             r + QStringLiteral("/opt/q/share/games/quendral"));
    // ../share/quendral exists here but holds no "dessins", so nothing is found.
    QCOMPARE(dossierlivre(r + QStringLiteral("/opt/q/games"), usuel), QString());
    // An absolute data folder, wherever the program lies.
    QCOMPARE(dossierlivre(r + QStringLiteral("/opt/q/games"), r + QStringLiteral("/usr/share/quendral")),
             r + QStringLiteral("/usr/share/quendral"));
    // Built in the source tree: <source>/build beside <source>/data.
    ecrire(r + QStringLiteral("/src/data/dessins"), "x");
    QDir().mkpath(r + QStringLiteral("/src/build"));
    // When the installed layout gives nothing, a "data" folder beside the build folder is tried.
    QCOMPARE(dossierlivre(r + QStringLiteral("/src/build"), usuel), r + QStringLiteral("/src/data"));
    // Some other "data" folder is not ours.
    ecrire(r + QStringLiteral("/autre/data/photo.png"), "x");
    QDir().mkpath(r + QStringLiteral("/autre/build"));
    QCOMPARE(dossierlivre(r + QStringLiteral("/autre/build"), usuel), QString());
}

void TestDossierUtilisateur::ensemencerNeRemplaceRien()
{
    QTemporaryDir racine;
    const QString livre = racine.path() + QStringLiteral("/livre");
    const QString cible = racine.path() + QStringLiteral("/a/b/quendral");
    ecrire(livre + QStringLiteral("/LECON1.QLV"), "livree");
    ecrire(livre + QStringLiteral("/dessins"), "dessins");
    ecrire(livre + QStringLiteral("/motpasse"), "acces");
    // The shipped file is made read-only, to check that its copy is given write permission.
    QFile::setPermissions(livre + QStringLiteral("/LECON1.QLV"), QFile::ReadOwner | QFile::ReadOther);

    QStringList copies;
    QString erreur;
    QVERIFY2(ensemencer(livre, cible, &copies, &erreur), qPrintable(erreur));
    // The three shipped files are all copied on the first run, into a target whose parents did not
    // exist.
    QCOMPARE(copies.size(), 3);
    QCOMPARE(lire(cible + QStringLiteral("/LECON1.QLV")), QByteArray("livree"));
    // A copy of a read-only shipped file can still be changed by the teacher.
    QVERIFY(QFileInfo(cible + QStringLiteral("/LECON1.QLV")).isWritable());

    // A teacher's change and a removed file: the change stays, the file comes back.
    ecrire(cible + QStringLiteral("/LECON1.QLV"), "modifiee");
    QFile::remove(cible + QStringLiteral("/dessins"));
    copies.clear();
    // The second run copies only what is missing. It leaves the changed file alone and leaves no
    // "*.copie" file behind.
    QVERIFY(ensemencer(livre, cible, &copies, &erreur));
    QCOMPARE(copies, QStringList{QStringLiteral("dessins")});
    QCOMPARE(lire(cible + QStringLiteral("/LECON1.QLV")), QByteArray("modifiee"));
    QVERIFY(QDir(cible).entryList(QStringList{QStringLiteral("*.copie")}, QDir::Files).isEmpty());

    // The same folder as source and target (started inside the shipped folder).
    QVERIFY(ensemencer(livre, livre, &copies, &erreur));
}

void TestDossierUtilisateur::ensemencerDossierEnLecture()
{
    QTemporaryDir racine;
    const QString livre = racine.path() + QStringLiteral("/livre");
    ecrire(livre + QStringLiteral("/dessins"), "dessins");
    // A file where the folder should be: nothing can be created there, whoever runs.
    ecrire(racine.path() + QStringLiteral("/occupe"), "fichier");
    QString erreur;
    // A null list of copies is accepted; only the error text is asked for.
    QVERIFY(!ensemencer(livre, racine.path() + QStringLiteral("/occupe/quendral"), nullptr, &erreur));
    QVERIFY2(erreur.startsWith(QStringLiteral("Impossible de créer le dossier")), qPrintable(erreur));
}

QTEST_GUILESS_MAIN(TestDossierUtilisateur)
#include "tst_dossierutilisateur.moc"
