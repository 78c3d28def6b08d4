/*
 * Checks the one-line password prompt. Text can arrive by typed keys or by the other routes in
 * support/arrivees. The box must keep only what the filter accepts, and Return must emit repondu
 * with that same text. The box must also mask its content with one '*' per character. Each test
 * gets a fresh, shown and focused prompt from init(), and cleanup() destroys it.
 */
#include "shell/ecrans/motpasrep.h"

#include "support/arrivees.h"
#include "support/clavier.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QtTest/QtTest>

class TestMotpasrep : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void filtre_data();
    void filtre();
    void uneEtoileParCaractere();

private:
    // Looks the edit box up by object name; this returns null if the prompt has no QLineEdit
    // called Texte1.
    QLineEdit *texte() { return m_invite->findChild<QLineEdit *>(QStringLiteral("Texte1")); }
    std::unique_ptr<motpasrep> m_invite;
};

void TestMotpasrep::init()
{
    m_invite = std::make_unique<motpasrep>(nullptr);
    m_invite->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_invite.get()));
    // Gives the prompt focus after it is exposed, so key clicks reach the box.
    m_invite->prendreFocus();
}

void TestMotpasrep::cleanup()
{
    m_invite.reset();
}

void TestMotpasrep::filtre_data()
{
    QTest::addColumn<QString>("voie");
    QTest::addColumn<QString>("arrivee");
    QTest::addColumn<QString>("garde");
    // Each route gets the same rows, except that the line-break row is added only for routes other
    // than typed keys.
    for (const char *voie : {"touches", "coller", "deposer", "composer", "altgr"}) {
        // Lower-case letters are raised and '-', 'é' and '*' are dropped, so "pr-é*of" keeps
        // "PROF".
        QTest::addRow("converted %s", voie) << voie << QStringLiteral("pr-é*of") << QStringLiteral("PROF");
        QTest::addRow("colon and backslash %s", voie) << voie << QStringLiteral("a:\\b") << QStringLiteral("A:\\B");
        if (qstrcmp(voie, "touches") != 0)
            QTest::addRow("line break %s", voie) << voie << QStringLiteral("ch\r\nef") << QStringLiteral("CHEF");
        // Sixteen letters arrive; only the first twelve are kept, raised to capitals.
        QTest::addRow("twelve at most %s", voie) << voie << QStringLiteral("abcdefghijklmnop")
                                                 << QStringLiteral("ABCDEFGHIJKL");
    }
}

void TestMotpasrep::filtre()
{
    QFETCH(QString, voie);
    QFETCH(QString, arrivee);
    QFETCH(QString, garde);
    // "touches" types key by key; every other route name is handed to arriver().
    if (voie == QLatin1String("touches"))
        taper(texte(), arrivee);
    else
        arriver(texte(), voie, arrivee);
    QCOMPARE(texte()->text(), garde);
    // What the prompt hands over is what the box shows.
    QSignalSpy reponse(m_invite.get(), &motpasrep::repondu);
    // A single Return must give exactly one repondu, carrying the filtered text rather than what
    // arrived.
    QTest::keyClick(texte(), Qt::Key_Return);
    QCOMPARE(reponse.size(), 1);
    QCOMPARE(reponse[0][0].toString(), garde);
}

void TestMotpasrep::uneEtoileParCaractere()
{
    taper(texte(), QStringLiteral("chef"));
    QCOMPARE(texte()->echoMode(), QLineEdit::Password);
    // Checks the style's password character as well as the echo mode, since displayText() uses
    // that character.
    QCOMPARE(texte()->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, texte()), int('*'));
    QCOMPARE(texte()->displayText(), QStringLiteral("****"));
}

QTEST_MAIN(TestMotpasrep)
#include "tst_motpasrep.moc"
