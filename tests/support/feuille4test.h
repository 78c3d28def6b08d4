#pragma once
// Driving the written problems screen in a test as a pupil does: answering the
// estimation question, ending the calculations, giving the final answer and going
// on. Header only: screen tests alone use it.

#include "core/etatsession.h"
#include "problems/ecrans/feuille4.h"

#include "support/clavier.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QtTest>

namespace feuille4test {

template <typename T> T *controle(const QWidget *ecran, const QString &nom)
{
    T *w = ecran->findChild<T *>(nom);
    if (!w)
        qFatal("no control %s", qPrintable(nom));
    return w;
}

inline bool visible(const QWidget *ecran, const QString &nom)
{
    return !controle<QWidget>(ecran, nom)->isHidden();
}

inline QLineEdit *reponse(const QWidget *ecran)
{
    return controle<QLineEdit>(ecran, QStringLiteral("Texte2"));
}

// Waits until the problem's text is written out.
inline void attendrePresentation(const QWidget *ecran)
{
    QTRY_VERIFY(!controle<QTimer>(ecran, QStringLiteral("Minuterie3"))->isActive());
}

// The key of the calculator that ends the calculations.
inline void finDesCalculs(const QWidget *ecran)
{
    QTest::mouseClick(controle<QPushButton>(ecran, QStringLiteral("Commande1_16")), Qt::LeftButton);
}

// Types a reply in the reply box and presses Enter.
inline void repondre(const QWidget *ecran, const QString &texte)
{
    taper(reponse(ecran), texte);
    QTest::keyClick(reponse(ecran), Qt::Key_Return);
}

// "&Continuer" after a verdict; waits for what comes next to be shown.
inline void continuer(const QWidget *ecran)
{
    QVERIFY(visible(ecran, QStringLiteral("Commande3")));
    QTest::mouseClick(controle<QPushButton>(ecran, QStringLiteral("Commande3")), Qt::LeftButton);
}

// Solves a base problem on show without a mistake, as a pupil who knows the
// answers: the estimation letter when the question is asked, then the end of the
// calculations and the final answer. Leaves the verdict on
// screen, "&Continuer" waiting.
inline void resoudre(const Feuille4 *ecran)
{
    attendrePresentation(ecran);
    const int n = ecran->activite().numero();
    const enonce &e = session().tableenonces[static_cast<size_t>(n - 1)];
    // The question step: the reply box is shown without the calculator.
    if (visible(ecran, QStringLiteral("Texte2")) && !visible(ecran, QStringLiteral("Image1")))
        taper(reponse(ecran), e.reponseestimation.left(1));
    QVERIFY2(visible(ecran, QStringLiteral("Image1")), "the calculator is not shown");
    finDesCalculs(ecran);
    QVERIFY(reponse(ecran)->hasFocus());
    repondre(ecran, e.reponsebase);
    QVERIFY2(visible(ecran, QStringLiteral("Commande3")), qPrintable(controle<QLabel>(ecran, QStringLiteral("Etiquette3_0"))->text()));
}

} // namespace feuille4test
