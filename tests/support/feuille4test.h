#pragma once
// Driving the written problems screen in a test as a pupil does: answering the
// estimation question, ending the calculations, giving the final answer and going
// on. Header only: screen tests alone use it.

#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "problems/ecrans/feuille4.h"

#include "support/clavier.h"
#include "support/horlogeespion.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QtTest>

#include <array>

namespace feuille4test {

// Problem n: Léa has n marbles and gets 3 more: n + 3 BILLES. Its help problem:
// 2 and 1 more, 3 BILLES. `debut` is the first sentence, %1 standing for n.
inline std::array<enonce, 10> leconDeTest(const QString &debut = QStringLiteral("Léa a %1 billes dans son sac."))
{
    std::array<enonce, 10> l;
    for (int n = 1; n <= 10; ++n) {
        enonce &e = l[static_cast<size_t>(n - 1)];
        e.textebase = debut.arg(n)
                      + QStringLiteral(" Paul lui en donne (3 de plus). Combien de (billes) a-t-elle maintenant ?");
        e.reponsebase = QStringLiteral("%1 BILLES").arg(n + 3);
        e.estimation = QStringLiteral("2/%1/40/80").arg(n + 2);
        e.reponseestimation = QStringLiteral("b");
        e.information = QStringLiteral("0");
        e.texteaide = QStringLiteral("Léa a 2 billes. Paul lui en donne (1 de plus). Combien de (billes) a-t-elle ?");
        e.reponseaide = QStringLiteral("3 BILLES");
    }
    return l;
}

// A pupil doing written problems only, at lesson 3 of a programme 3, 4, with the
// lesson's problems in the session.
inline void eleveALaLecon3(const std::array<enonce, 10> &lecon)
{
    etatsession &s = session();
    etatfrais(s.eleve);
    s.eleve.listelecons = QStringLiteral("003004");
    s.eleve.activiteseleve = QStringLiteral("0");
    s.leconcourante = 3;
    s.tableenonces = lecon;
}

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
