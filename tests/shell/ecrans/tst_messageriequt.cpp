/*
 * Checks that a message box shown through MessagerieQt draws its text at the pixel size of
 * policeMessage(), which grows with the screen factor stored in the session, and still returns the
 * button that closed it. The box is modal, so afficher() does not return until it closes. A
 * zero-delay timer queued beforehand fires inside the box's event loop, reads the label and closes
 * the box.
 */
#include "core/etatsession.h"
#include "shell/ecrans/echelonner.h"
#include "shell/ecrans/messageriequt.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QtTest>

class TestMessagerieQt : public QObject {
    Q_OBJECT
private slots:
    void policeALEchelle_data();
    void policeALEchelle();
};

void TestMessagerieQt::policeALEchelle_data()
{
    QTest::addColumn<float>("facteur");
    QTest::newRow("640 x 480") << 1.0f;
    QTest::newRow("1024 x 768") << 1.6f;
    QTest::newRow("1920 x 1080") << 2.25f;
}

void TestMessagerieQt::policeALEchelle()
{
    QFETCH(float, facteur);
    // Each data row sets the factor before the box is built, so the font the box picks up is the
    // one for that screen size.
    session().facteurecran = facteur;
    int taille = 0;
    QString texte;
    // Captures taille and texte by reference; they stay 0 and empty if no modal QMessageBox is
    // active when the timer fires.
    QTimer::singleShot(0, this, [&] {
        auto *b = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!b)
            return;
        for (QLabel *l : b->findChildren<QLabel *>())
            if (l->text() == QLatin1String("Ta note est 85 sur 100."))
                taille = QFontInfo(l->font()).pixelSize(), texte = l->text();
        // Clicking the first button ends the modal loop, so afficher() returns the value compared
        // below.
        b->buttons().first()->click();
    });
    MessagerieQt m;
    QCOMPARE(m.afficher({QStringLiteral("BILAN"), QStringLiteral("Ta note est 85 sur 100."), Icone::Exclamation,
                         BoutonOk, BoutonOk}),
             int(BoutonOk));
    QCOMPARE(texte, QStringLiteral("Ta note est 85 sur 100."));
    // The boxes' text grows with the screens, from about 12 pixels at 640 x 480.
    QCOMPARE(taille, QFontInfo(policeMessage()).pixelSize());
    // Lower bound scaled by the factor: at 1.6 it is int(17.6) = 17 pixels, at 2.25 it is 24.
    QVERIFY(taille >= static_cast<int>(11 * facteur));
}

QTEST_MAIN(TestMessagerieQt)
#include "tst_messageriequt.moc"
