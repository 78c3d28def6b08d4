#pragma once
// Driving the constructions screen in a test: opening it at a drawing, typing
// commands with the keyboard and asking for the check. Header only: screen tests
// alone use it.

#include "constructions/ecrans/feuille5.h"
#include "constructions/ecrans/tableau.h"
#include "core/echelle.h"
#include "core/etatsession.h"

#include "support/clavier.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QtTest>

#include <cmath>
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

// True when the other lines together draw over the whole of line `i`: every
// point along it lies on one of them, drawn in the same direction or the opposite.
inline bool couverte(const QList<QLine> &lignes, qsizetype i)
{
    const QLineF l(lignes[i]);
    const int pas = std::max(2, int(l.length() * 2));
    for (int k = 0; k <= pas; ++k) {
        const QPointF p = l.pointAt(double(k) / pas);
        bool sur = false;
        for (qsizetype j = 0; j < lignes.size() && !sur; ++j) {
            if (j == i)
                continue;
            const QLineF o(lignes[j]);
            const QPointF u = o.p2() - o.p1();
            const QPointF v = p - o.p1();
            const QPointF d = l.p2() - l.p1();
            const double memedirection = u.x() * d.y() - u.y() * d.x();
            const double ecart = u.x() * v.y() - u.y() * v.x();
            const double produit = u.x() * v.x() + u.y() * v.y();
            sur = std::abs(memedirection) < 1e-9 && std::abs(ecart) < 1e-9 && produit >= -1e-9
                && produit <= u.x() * u.x() + u.y() * u.y() + 1e-9;
        }
        if (!sur)
            return false;
    }
    return true;
}

// The two passes of the check on a model board for a copy, at scale f: the model's
// samples left uncovered by the copy, then the copy's left uncovered by the model.
// The second pass is counted even when the first decides.
inline QPair<int, int> passes(const QList<QLine> &modele, const QList<QLine> &copie, float f)
{
    const QSize taille(enPixels(largeurtableau, f), enPixels(hauteurtableau, f));
    contenutableau premiere;
    premiere.bleues = modele;
    premiere.rougesepaisses = copie;
    premiere.cercle = modele.isEmpty() ? QPoint() : modele.first().p1();
    contenutableau seconde;
    seconde.bleues = copie;
    seconde.rougesepaisses = modele;
    seconde.cercle = premiere.cercle;
    return {compterbleu(premiere, taille, f), compterbleu(seconde, taille, f)};
}

// The verdict of the two passes: fewer than two samples found by the pass that
// decides.
inline bool reussi(const QPair<int, int> &p)
{
    return p.first == 0 ? p.second < 2 : p.first < 2;
}

// The verdict of the check as the screen reaches it: the second pass only when the
// first found the model wholly covered. *compte gets the count that decided.
inline bool reproduit(const QList<QLine> &modele, const QList<QLine> &copie, float f, int *compte = nullptr)
{
    const QSize taille(enPixels(largeurtableau, f), enPixels(hauteurtableau, f));
    contenutableau c;
    c.bleues = modele;
    c.rougesepaisses = copie;
    c.cercle = modele.isEmpty() ? QPoint() : modele.first().p1();
    int n = compterbleu(c, taille, f);
    if (n == 0) {
        c.bleues = copie;
        c.rougesepaisses = modele;
        n = compterbleu(c, taille, f);
    }
    if (compte)
        *compte = n;
    return n < 2;
}

} // namespace feuille5test
