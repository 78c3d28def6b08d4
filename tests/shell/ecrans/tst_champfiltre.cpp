/*
 * Checks that a QLineEdit given a capitals rule through filtrer ends with the same text whichever
 * way the text comes in: typed keys, AltGr chords, Ctrl+V, Shift+Insert, the paste slot, a drop,
 * or an input method commit. Each test gets a new, focused and exposed field from init, which
 * cleanup deletes. Other tests cover the delete keys, pasting the selection with the middle
 * button, changing the length with limiterChamp, and replacing the rule on a field that already
 * has text.
 */
#include "shell/ecrans/champfiltre.h"

#include "support/arrivees.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QtTest/QtTest>

namespace {

// Capitals A to Z, at most six: small enough to show each way of arrival.
RegleSaisie capitales()
{
    // The rule upper-cases each character and keeps it only if it falls between A and Z, ignoring
    // the other two arguments; any other character gives a null QChar, which the refused rows show
    // is dropped, so "#@" leaves the field empty.
    RegleSaisie r;
    r.convertir = [](QChar c, const QString &, int) {
        const QChar m = c.toUpper();
        return (m >= QLatin1Char('A') && m <= QLatin1Char('Z')) ? m : QChar();
    };
    // With six as the limit, "abcdefghij" stops at "ABCDEF", as the limit rows expect.
    r.longueurmax = 6;
    return r;
}

} // namespace

class TestChampFiltre : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void arrivees_data();
    void arrivees();
    void effacementSansInsertion_data();
    void effacementSansInsertion();
    void milieuDeSouris();
    void limiteChangee();
    void regleRemplacee();

private:
    QLineEdit *m_champ = nullptr;
};

void TestChampFiltre::init()
{
    m_champ = new QLineEdit;
    m_champ->resize(300, 30);
    // The rule is installed before the field is shown, so every way of arrival below meets the
    // filter.
    filtrer(m_champ, capitales());
    m_champ->show();
    m_champ->activateWindow();
    // Focus and an exposed window are needed for the key events and the clicks to reach the field;
    // the QVERIFY fails the row if the window never appears.
    m_champ->setFocus();
    QVERIFY(QTest::qWaitForWindowExposed(m_champ));
}

void TestChampFiltre::cleanup()
{
    // Deleting the field after each row means no text, limit or rule carries over to the next row.
    delete m_champ;
    m_champ = nullptr;
}

void TestChampFiltre::arrivees_data()
{
    QTest::addColumn<QString>("voie");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");

    // Seven ways times four cases make 28 rows, each named after its way, such as "ctrl+v limit".
    for (const char *voie : {"touches", "altgr", "ctrl+v", "shift+insert", "menu", "depot", "methode"}) {
        QTest::addRow("%s converted", voie) << voie << "eli" << "ELI";
        QTest::addRow("%s refused", voie) << voie << "#@" << "";
        // The newline is not between A and Z, so it is dropped and the two parts join: "ELI\nSE"
        // gives "ELISE".
        QTest::addRow("%s line break", voie) << voie << "ELI\nSE" << "ELISE";
        QTest::addRow("%s limit", voie) << voie << "abcdefghij" << "ABCDEF";
    }
}

void TestChampFiltre::arrivees()
{
    QFETCH(QString, voie);
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    QClipboard *pp = QGuiApplication::clipboard();
    if (voie == QLatin1String("touches")) {
        for (const QChar c : texte) {
            // The newline is sent with Key_unknown so that it is not handled as a Return key;
            // every other character rides on Key_A, and only the event text carries the real
            // character.
            QKeyEvent appui(QEvent::KeyPress, c == QLatin1Char('\n') ? Qt::Key_unknown : Qt::Key_A,
                            Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(m_champ, &appui);
        }
    } else if (voie == QLatin1String("altgr")) {
        // AltGr arrives as Ctrl+Alt on Windows.
        for (const QChar c : texte) {
            // The text still comes with the event while both modifiers are held, so the filter
            // must accept chorded characters the same way as plain ones.
            QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::ControlModifier | Qt::AltModifier, QString(c));
            QCoreApplication::sendEvent(m_champ, &appui);
        }
    } else if (voie == QLatin1String("ctrl+v")) {
        // Each paste way first puts the row's text on the clipboard; the field then reads it from
        // there.
        pp->setText(texte);
        QTest::keyClick(m_champ, Qt::Key_V, Qt::ControlModifier);
    } else if (voie == QLatin1String("shift+insert")) {
        pp->setText(texte);
        QTest::keyClick(m_champ, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (voie == QLatin1String("menu")) {
        pp->setText(texte);
        m_champ->paste(); // what the context menu's "Paste" calls
    } else if (voie == QLatin1String("depot")) {
        // The drop way goes through the support helper deposer with the raw row text.
        deposer(m_champ, texte);
    } else {
        // An input method event that has only a commit string and no preedit delivers the whole
        // text in one go.
        QInputMethodEvent e;
        e.setCommitString(texte);
        QCoreApplication::sendEvent(m_champ, &e);
    }
    QCOMPARE(m_champ->text(), attendu);
}

void TestChampFiltre::effacementSansInsertion_data()
{
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("attendu");

    // With "ABC" and the cursor at 1, Delete removes the B after the cursor, giving "AC".
    QTest::newRow("delete") << int(Qt::Key_Delete) << 1 << "AC";
    // From the same place, Backspace removes the A before the cursor, giving "BC".
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << 1 << "BC";
}

void TestChampFiltre::effacementSansInsertion()
{
    QFETCH(int, touche);
    QFETCH(int, position);
    QFETCH(QString, attendu);
    m_champ->setText(QStringLiteral("ABC"));
    m_champ->setCursorPosition(position);
    // The keys carry their control character as text, as real keyboards give them.
    const QString texte = touche == Qt::Key_Delete ? QString(QChar(0x7F)) : QString(QChar(0x08));
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, texte);
    QCoreApplication::sendEvent(m_champ, &appui);
    QCOMPARE(m_champ->text(), attendu);
    // A control character that comes as text alone never enters.
    QKeyEvent seul(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x7F)));
    QCoreApplication::sendEvent(m_champ, &seul);
    QCOMPARE(m_champ->text(), attendu);
}

void TestChampFiltre::milieuDeSouris()
{
    QClipboard *pp = QGuiApplication::clipboard();
    // Without a selection clipboard, the middle button has nothing to paste, so the test is
    // skipped rather than failed.
    if (!pp->supportsSelection())
        QSKIP("this platform has no selection to paste with the middle button");
    // The selection holds lowercase, a refused sign and a newline: "a#b\nc" has to end as "ABC".
    pp->setText(QStringLiteral("a#b\nc"), QClipboard::Selection);
    QTest::mouseClick(m_champ, Qt::MiddleButton);
    QCOMPARE(m_champ->text(), QStringLiteral("ABC"));
}

void TestChampFiltre::limiteChangee()
{
    // At limit 2, the third typed letter is refused: "abc" gives "AB".
    limiterChamp(m_champ, 2);
    QTest::keyClicks(m_champ, "abc");
    QCOMPARE(m_champ->text(), QStringLiteral("AB"));
    // Raising the limit to 4 lets two of "cde" in after the existing "AB", giving "ABCD".
    limiterChamp(m_champ, 4);
    QTest::keyClicks(m_champ, "cde");
    QCOMPARE(m_champ->text(), QStringLiteral("ABCD"));
    // Lowering the limit below the current length cuts the text already there, from "ABCD" to "A".
    limiterChamp(m_champ, 1);
    QCOMPARE(m_champ->text(), QStringLiteral("A"));
}

void TestChampFiltre::regleRemplacee()
{
    m_champ->setText(QStringLiteral("AB"));
    // After the rule is replaced, the earlier letters "AB" are gone and the digit rule with length
    // 3 applies.
    filtrer(m_champ, saisie::chiffres(3));
    QCOMPARE(m_champ->text(), QString());
    // In "1x234" the x is refused and the 4 goes past the limit of three, leaving "123".
    QTest::keyClicks(m_champ, "1x234");
    QCOMPARE(m_champ->text(), QStringLiteral("123"));
}

// QTEST_MAIN builds the application object that the clipboard and widgets need; the moc include is
// required because the Q_OBJECT class lives in this source file.
QTEST_MAIN(TestChampFiltre)
#include "tst_champfiltre.moc"
