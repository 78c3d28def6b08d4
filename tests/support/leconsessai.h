#pragma once
// Lesson files for tests: a lesson whose problems 6, 7 and 8 hold the texts given,
// the other problems plain ones, written in the test's data folder as the lesson
// editor would write them (line breaks inside a text become the file's marker).

#include "core/etatsession.h"
#include "problems/lecons.h"
#include "support/dossiertemporaire.h"

#include <QString>
#include <QStringList>

#include <array>

inline void poserlecon(const DossierTemporaire &dossier, int lecon, const QStringList &textes)
{
    std::array<enonce, 10> enonces;
    for (int k = 0; k < 10; ++k) {
        enonce &e = enonces[static_cast<size_t>(k)];
        e.textebase = QStringLiteral("Problème %1 de la leçon %2 : Léo a 3 billes et en gagne 4.").arg(k + 1).arg(lecon);
        e.reponsebase = QStringLiteral("7 BILLES");
        e.estimation = QStringLiteral(">5");
        e.reponseestimation = QStringLiteral("o");
        e.information = QStringLiteral("2");
        e.texteaide = QStringLiteral("Léo a 1 bille et en gagne 1. Combien en a-t-il ?");
        e.reponseaide = QStringLiteral("2 BILLES");
    }
    for (int k = 0; k < textes.size() && k < 3; ++k)
        enonces[static_cast<size_t>(5 + k)].textebase = textes.at(k);
    dossier.ecrire(QStringLiteral("LECON%1.QLV").arg(lecon), coderlecon(enonces));
}

// A lesson with three short problems that name the lesson.
inline void poserlecon(const DossierTemporaire &dossier, int lecon)
{
    QStringList textes;
    for (int k = 6; k <= 8; ++k)
        textes << QStringLiteral("Leçon %1 : problème %2 de (Léa).").arg(lecon).arg(k);
    poserlecon(dossier, lecon, textes);
}
