// The shipped card pictures: the files of the data folder are exactly what the
// descriptions make, the program's reader accepts every picture the drawing can
// make (each hair style, garment, pattern and accessory), and the description
// reader refuses a faulty description with the line at fault.
#include "investigations/metafichier.h"
#include "tools/cartes/cartes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QtTest>

namespace {

// Gives an empty array when the file cannot be opened, and the caller's emptiness check reports
// that as a failure.
QByteArray lirefichier(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A complete description of the 24 children, all alike but for the extra settings
// given to fil0.
QByteArray descriptions(const QString &premier = QString())
{
    QString t = QStringLiteral("couleur peau F3CBA5\n");
    for (const char *p : {"fil", "gar"})
        for (int n = 0; n < 12; ++n) {
            t += QStringLiteral("%1%2 peau=peau cheveux=court chevelure=5A3A22 yeux=3D7CC9 haut=tshirt "
                                "tissu=D9423F fond=FFF3C4")
                     .arg(QLatin1String(p))
                     .arg(n);
            if (n == 0 && QLatin1String(p) == QLatin1String("fil"))
                t += QLatin1Char(' ') + premier;
            t += QLatin1Char('\n');
        }
    return t.toUtf8();
}

} // namespace

class TestCartes : public QObject {
    Q_OBJECT
private slots:
    void imagesLivreesSontCellesDesDescriptions();
    void chaqueReglageDonneUneImageLisible_data();
    void chaqueReglageDonneUneImageLisible();
    void descriptionsRefusees_data();
    void descriptionsRefusees();
};

void TestCartes::imagesLivreesSontCellesDesDescriptions()
{
    QTemporaryDir dossier;
    QString erreur;
    // Builds the 24 pictures from the shipped descriptions into a fresh temporary folder. Each is
    // then compared byte for byte with the file of the same name in the folder named by
    // QUENDRAL_DONNEES.
    QVERIFY2(fairecartes(cheminenfants(), dossier.path(), erreur), qPrintable(erreur));
    const QDir livrees(qEnvironmentVariable("QUENDRAL_DONNEES"));
    for (const char *p : {"fil", "gar"})
        for (int n = 0; n < 12; ++n) {
            const QString nom = QStringLiteral("%1%2.wmf").arg(QLatin1String(p)).arg(n);
            const QByteArray faite = lirefichier(QDir(dossier.path()).filePath(nom));
            // Checked first so that a picture that was never written cannot pass by matching a
            // shipped file that is also missing.
            QVERIFY2(!faite.isEmpty(), qPrintable(nom));
            QVERIFY2(faite == lirefichier(livrees.filePath(nom)),
                     qPrintable(nom + QStringLiteral(" diffère : relancer fairecartes data")));
        }
}

void TestCartes::chaqueReglageDonneUneImageLisible_data()
{
    QTest::addColumn<QString>("reglage");
    // One row per hair style, one per pairing of a top style with a pattern (with a second fabric
    // colour), one per accessory, then two fixed rows.
    for (const QString &s : stylescheveux())
        QTest::newRow(qPrintable(QStringLiteral("cheveux ") + s)) << QStringLiteral("cheveux=") + s;
    for (const QString &s : styleshauts())
        for (const QString &m : motifs())
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(s, m)))
                << QStringLiteral("haut=%1 motif=%2 tissu2=2E7D4F").arg(s, m);
    for (const QString &a : accessoires())
        QTest::newRow(qPrintable(a)) << (a == QLatin1String("taches") ? QStringLiteral("avec=taches")
                                                                      : QStringLiteral("avec=%1:7A4FB5").arg(a));
    QTest::newRow("sourire ouvert") << QStringLiteral("sourire=ouvert");
    // Every kind of setting on one child at once, so the settings must also combine into one
    // readable picture.
    QTest::newRow("tout à la fois") << QStringLiteral("cheveux=tresses haut=salopette sourire=ouvert "
                                                      "avec=lunettes:2B2222,noeud:E86AA6,taches,bandeau:D9423F,"
                                                      "pendants:F2C62E,barrette:4FA3E0,casquette:2D4A8A");
}

void TestCartes::chaqueReglageDonneUneImageLisible()
{
    QFETCH(QString, reglage);
    QList<enfantcarte> enfants;
    QString erreur;
    // The setting rides on fil0's line. The 23 other children stay plain, so the whole description
    // must still read as 24 children.
    QVERIFY2(lireenfants(descriptions(reglage), enfants, erreur), qPrintable(erreur));
    QCOMPARE(enfants.size(), 24);
    // Only fil0 carries the setting, so only its picture is drawn and read back by the program's
    // reader.
    const wmf::Lecture l = wmf::lire(dessinerenfant(enfants.first()));
    QVERIFY2(l.reussie(), qPrintable(wmf::description(l.erreur)));
    // Whatever the settings, the picture's frame must be 1000 by 1200.
    QCOMPARE(l.image.cadre, QRect(0, 0, 1000, 1200));
    // The same description always gives the same bytes.
    QCOMPARE(dessinerenfant(enfants.first()), dessinerenfant(enfants.first()));
}

void TestCartes::descriptionsRefusees_data()
{
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QString>("message");
    // Each faulty setting lands on fil0's line, hence "ligne 2" in each message.
    QTest::newRow("style inconnu") << descriptions(QStringLiteral("cheveux=mohican")) << QStringLiteral("ligne 2 : cheveux « mohican » inconnu");
    QTest::newRow("couleur inconnue") << descriptions(QStringLiteral("tissu=mauve")) << QStringLiteral("ligne 2 : couleur « mauve » inconnue");
    QTest::newRow("réglage inconnu") << descriptions(QStringLiteral("chapeau=oui")) << QStringLiteral("ligne 2 : réglage « chapeau » inconnu");
    QTest::newRow("sans signe égal") << descriptions(QStringLiteral("lunettes")) << QStringLiteral("ligne 2 : « lunettes » n'est pas de la forme nom=valeur");
    QTest::newRow("accessoire sans couleur") << descriptions(QStringLiteral("avec=noeud")) << QStringLiteral("ligne 2 : accessoire « noeud » : couleur absente ou inconnue");
    QTest::newRow("taches colorées") << descriptions(QStringLiteral("avec=taches:D9423F")) << QStringLiteral("ligne 2 : accessoire « taches:D9423F » : couleur absente ou inconnue");
    QTest::newRow("accessoire inconnu") << descriptions(QStringLiteral("avec=cape:D9423F")) << QStringLiteral("ligne 2 : accessoire « cape » inconnu");
    QByteArray sansPeau = descriptions();
    // Takes peau= off fil3, the fifth line, to show that this setting is required.
    sansPeau.replace("fil3 peau=peau ", "fil3 ");
    QTest::newRow("réglage manquant") << sansPeau << QStringLiteral("ligne 5 : « peau= » manque");
    QByteArray double_ = descriptions();
    double_.replace("gar11", "gar10");
    QTest::newRow("enfant décrit deux fois") << double_ << QStringLiteral("ligne 25 : « gar10 » décrit deux fois");
    QByteArray manque = descriptions();
    // Cutting the text at gar11's line drops the last child. The expected message has no line
    // number because the fault is something absent.
    manque.truncate(manque.lastIndexOf("gar11"));
    QTest::newRow("enfant manquant") << manque << QStringLiteral("« gar11 » n'est pas décrit");
    // A one-line text whose name is out of range is refused on that line. The message lists the
    // names that are allowed.
    QTest::newRow("fichier inconnu") << QByteArray("fil12 peau=F3CBA5\n") << QStringLiteral("ligne 1 : nom de fichier « fil12 » inconnu (fil0 à fil11, gar0 à gar11)");
    // The colour has five digits where RRVVBB asks for six, so the palette line is refused.
    QTest::newRow("palette mal écrite") << QByteArray("couleur rouge D9423\n") << QStringLiteral("ligne 1 : « couleur NOM RRVVBB » attendu");
}

void TestCartes::descriptionsRefusees()
{
    QFETCH(QByteArray, texte);
    QFETCH(QString, message);
    QList<enfantcarte> enfants;
    QString erreur;
    QVERIFY(!lireenfants(texte, enfants, erreur));
    // startsWith leaves the reader free to add more text after the expected message.
    QVERIFY2(erreur.startsWith(message), qPrintable(erreur));
}

QTEST_GUILESS_MAIN(TestCartes)
#include "tst_cartes.moc"
