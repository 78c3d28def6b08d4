#pragma once
// Typing text into a screen as the keyboard would, accented letters included
// (QTest::keyClicks only knows ASCII). Header only: screen tests alone use it.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <QtTest/QTest>

inline void taper(QWidget *w, const QString &texte)
{
    for (const QChar c : texte) {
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
