#pragma once
// Driving the constructions screen in a test: opening it at a drawing, typing
// commands with the keyboard and asking for the check. Header only: screen tests
// alone use it.

#include "constructions/ecrans/feuille5.h"
#include "core/etatsession.h"

#include "support/clavier.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QtTest>

#include <memory>

namespace feuille5test {

template <typename T> T *controle(QWidget *ecran, const QString &nom)
{
    T *w = ecran->findChild<T *>(nom);
    if (!w)
        qFatal("no control %s", qPrintable(nom));
    return w;
}

inline QLineEdit *texte1(QWidget *e) { return controle<QLineEdit>(e, QStringLiteral("Texte1")); }
inline QPushButton *commande1(QWidget *e) { return controle<QPushButton>(e, QStringLiteral("Commande1")); }
inline QPushButton *commande2(QWidget *e) { return controle<QPushButton>(e, QStringLiteral("Commande2")); }

// True once the drawing is shown and the command box waits for the pupil.
inline bool pret(QWidget *e)
{
    QLineEdit *t = texte1(e);
    return t->isEnabled() && !t->isHidden() && !controle<QTimer>(e, QStringLiteral("Minuterie1"))->isActive();
}

// Opens the screen at drawing `numero` and waits for the drawing to be shown.
inline std::unique_ptr<Feuille5> ouvrir(int numero)
{
    session().eleve.numerodessin = numero;
    auto f = std::make_unique<Feuille5>();
    f->show();
    QTest::qWait(0);
    for (int i = 0; i < 500 && !pret(f.get()); ++i)
        QTest::qWait(1);
    return f;
}

// Types one command as the pupil does, then Enter.
inline void commande(QWidget *e, const QString &texte)
{
    QLineEdit *t = texte1(e);
    taper(t, texte);
    QTest::keyClick(t, Qt::Key_Return);
}

// Presses "&Vérifier le dessin" and lets the passes of the check run to the verdict.
inline void verifier(QWidget *e)
{
    QTest::mouseClick(commande2(e), Qt::LeftButton);
    QTimer *m2 = controle<QTimer>(e, QStringLiteral("Minuterie2"));
    for (int i = 0; i < 500 && m2->isActive(); ++i)
        QTest::qWait(1);
}

} // namespace feuille5test
