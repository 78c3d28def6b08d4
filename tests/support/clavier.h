#pragma once
// Typing text into a screen as the keyboard would, accented letters, Delete and
// Backspace included (QTest::keyClicks only knows ASCII). Header only: screen tests
// alone use it.

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <QtTest/QTest>

inline void taper(QWidget *w, const QString &texte)
{
    for (const QChar c : texte) {
        if (c.unicode() == 0x7F || c.unicode() == 0x08) {
            // Delete and Backspace carry their control character as text, as the
            // keyboard gives them (QTest::keyClick refuses control characters).
            const Qt::Key k = c.unicode() == 0x7F ? Qt::Key_Delete : Qt::Key_Backspace;
            QKeyEvent appui(QEvent::KeyPress, k, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(w, &appui);
            QKeyEvent relache(QEvent::KeyRelease, k, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(w, &relache);
            continue;
        }
        if (c.unicode() < 128) {
            QTest::keyClick(w, c.toLatin1());
            continue;
        }
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &appui);
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &relache);
    }
}

// A key pressed as the keyboard sends it to a window: the window made active, the
// key to its control that has the focus, or to the window when none has.
inline void toucheFenetre(QWidget *fenetre, Qt::Key touche)
{
    QApplication::setActiveWindow(fenetre);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : fenetre, touche);
}
