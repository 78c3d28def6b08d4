/*
 * Checks ecrireenplace, which puts bytes at an offset of a file by building the new content and
 * putting a new file in place of the old one. The table checks the resulting bytes for writes
 * inside the file, past its end, up to a minimum size and into a missing file. The second test
 * keeps a reader open across the write.
 */
#include "core/ecritureenplace.h"

#include "support/dossiertemporaire.h"

#include <QFile>
#include <QtTest/QtTest>

// Records of "lecon.lst" and "tazmir" are changed by replacing the whole file.
class TestEcritureEnPlace : public QObject {
    Q_OBJECT
private slots:
    void enregistrement_data();
    void enregistrement();
    void fichierRemplaceJamaisRecrit();
};

void TestEcritureEnPlace::enregistrement_data()
{
    QTest::addColumn<QByteArray>("avant");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<qint64>("minimum");
    QTest::addColumn<QByteArray>("apres");
    // Two bytes at offset 3 replace "34", and the length stays 10.
    QTest::newRow("inside") << QByteArray("0123456789") << qint64(3) << QByteArray("ab") << qint64(0)
                            << QByteArray("012ab56789");
    // The gap between the old end at 4 and the offset 6 is filled with two blanks.
    QTest::newRow("past the end") << QByteArray("0123") << qint64(6) << QByteArray("ab") << qint64(0)
                                  << QByteArray("0123  ab");
    // A minimum size of 5 pads "a1" with three blanks, not with zero bytes.
    QTest::newRow("minimum size") << QByteArray("01") << qint64(0) << QByteArray("a") << qint64(5)
                                  << QByteArray("a1   ");
    QTest::newRow("new file") << QByteArray() << qint64(2) << QByteArray("x") << qint64(4) << QByteArray("  x ");
}

void TestEcritureEnPlace::enregistrement()
{
    QFETCH(QByteArray, avant);
    QFETCH(qint64, position);
    QFETCH(QByteArray, octets);
    QFETCH(qint64, minimum);
    QFETCH(QByteArray, apres);
    DossierTemporaire d;
    // The "new file" row writes nothing first, so the file does not exist before the call.
    if (!avant.isEmpty())
        d.ecrire(QStringLiteral("lecon.lst"), avant);
    QVERIFY(ecrireenplace(d.fichier(QStringLiteral("lecon.lst")), position, octets, minimum));
    QCOMPARE(d.lire(QStringLiteral("lecon.lst")), apres);
}

// Another computer that opened the file before the change keeps reading the old
// file whole: the new one is put in its place, the old one is never written into.
void TestEcritureEnPlace::fichierRemplaceJamaisRecrit()
{
    DossierTemporaire d;
    const QByteArray avant(3000, 'a');
    d.ecrire(QStringLiteral("tazmir"), avant);
    QFile lecteur(d.fichier(QStringLiteral("tazmir")));
    QVERIFY(lecteur.open(QIODevice::ReadOnly));
    // No minimum is passed here, so the file keeps its 3000 bytes.
    QVERIFY(ecrireenplace(d.fichier(QStringLiteral("tazmir")), 158, QByteArray(158, 'b')));
    // The reader opened before the write still gets 3000 'a'. That holds only because the old file
    // was replaced, not written into.
    QCOMPARE(lecteur.readAll(), avant);
    QByteArray attendu = avant;
    attendu.replace(158, 158, QByteArray(158, 'b'));
    QCOMPARE(d.lire(QStringLiteral("tazmir")), attendu);
}

QTEST_GUILESS_MAIN(TestEcritureEnPlace)
#include "tst_ecritureenplace.moc"
