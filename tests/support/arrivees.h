#pragma once
// The ways text arrives in a box besides typed keys: paste, drag and drop, an
// input-method commit. Header only: screen tests alone use it.

#include <QClipboard>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QString>
#include <QWidget>
#include <QtTest/QTest>

// Ctrl+V with the text on the clipboard.
inline void coller(QWidget *w, const QString &texte)
{
    QGuiApplication::clipboard()->setText(texte);
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
}

// The text dragged from elsewhere and dropped at the end of the box.
inline void deposer(QWidget *w, const QString &texte)
{
    QMimeData donnees;
    donnees.setText(texte);
    const QPoint point(w->width() - 2, w->height() / 2);
    QDragEnterEvent entree(point, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &entree);
    QDragMoveEvent passage(point, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &passage);
    QDropEvent depot(QPointF(point), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &depot);
}

// What an input method hands over once a dead key or a compose sequence is done.
inline void composer(QWidget *w, const QString &texte)
{
    QInputMethodEvent e;
    e.setCommitString(texte);
    QCoreApplication::sendEvent(w, &e);
}

// A key typed with AltGr, which Windows reports as Ctrl+Alt.
inline void altgr(QWidget *w, const QString &texte)
{
    for (const QChar c : texte) {
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::ControlModifier | Qt::AltModifier, QString(c));
        QCoreApplication::sendEvent(w, &appui);
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::ControlModifier | Qt::AltModifier, QString(c));
        QCoreApplication::sendEvent(w, &relache);
    }
}

// Text arriving by the way named: "coller", "deposer", "composer" or "altgr".
inline void arriver(QWidget *w, const QString &voie, const QString &texte)
{
    if (voie == QLatin1String("coller"))
        coller(w, texte);
    else if (voie == QLatin1String("deposer"))
        deposer(w, texte);
    else if (voie == QLatin1String("composer"))
        composer(w, texte);
    else
        altgr(w, texte);
}
