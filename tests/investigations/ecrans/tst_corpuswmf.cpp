// Pictures made by ordinary drawing programs (tests/donnees/wmf, exported by
// LibreOffice Draw and Inkscape with tools/corpuswmf/fairecorpus.sh): every one is
// read, and painted at the size of a card within the painting budget, showing more
// than a blank frame.
#include "investigations/ecrans/peintremetafichier.h"
#include "investigations/metafichier.h"
#include "support/dossiertemporaire.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QtTest/QtTest>

class TestCorpusWmf : public QObject {
    Q_OBJECT
private slots:
    void luesEtPeintes_data();
    void luesEtPeintes();
    void lesDeuxProgrammes();
};

namespace {

QDir corpus()
{
    return QDir(donneeEssai(QStringLiteral("wmf")));
}

} // namespace

void TestCorpusWmf::luesEtPeintes_data()
{
    QTest::addColumn<QString>("chemin");
    const QFileInfoList fichiers = corpus().entryInfoList({QStringLiteral("*.wmf")}, QDir::Files, QDir::Name);
    for (const QFileInfo &f : fichiers)
        QTest::newRow(qPrintable(f.fileName())) << f.filePath();
}

void TestCorpusWmf::luesEtPeintes()
{
    QFETCH(QString, chemin);
    const wmf::Lecture l = wmf::lirefichier(chemin);
    QVERIFY2(l.reussie(), qPrintable(QStringLiteral("%1 à l'octet %2").arg(wmf::description(l.erreur)).arg(l.position)));
    for (const QSize taille : {QSize(64, 77), QSize(205, 246)}) {
        QImage im(taille, QImage::Format_RGB32);
        im.fill(Qt::white);
        QPainter p(&im);
        QVERIFY(peindremetafichier(p, l.image, QRectF(QPointF(0, 0), taille)));
        p.end();
        QSet<QRgb> couleurs;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                couleurs.insert(im.pixel(x, y));
        QVERIFY2(couleurs.size() > 1, "image blanche");
    }
}

// The corpus holds pictures of both writers.
void TestCorpusWmf::lesDeuxProgrammes()
{
    const QDir d = corpus();
    QVERIFY(d.entryList({QStringLiteral("*-lo.wmf")}, QDir::Files).size() >= 20);
    QVERIFY(d.entryList({QStringLiteral("*-ink.wmf")}, QDir::Files).size() >= 20);
}

QTEST_MAIN(TestCorpusWmf)
#include "tst_corpuswmf.moc"
