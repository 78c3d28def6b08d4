#pragma once
// Setting up an investigation in a test: its record made from its numbers, and a
// pupil at lesson 30 ready for the investigations. Header only, on the logic layer:
// the activity's logic tests and its screen tests share it.

#include "core/etatsession.h"
#include "core/fichiereleve.h"

#include <QByteArray>
#include <QList>

namespace feuille6test {

// The 15-byte record of an investigation: n children, each holding between basse
// and haute, and the numbers of its clues.
inline QByteArray code(int n, int basse, int haute, const QList<int> &indices)
{
    QByteArray c(15, ' ');
    c[0] = static_cast<char>(n + 100);
    c[1] = static_cast<char>(basse + 100);
    c[2] = static_cast<char>(haute + 100);
    for (int i = 0; i < indices.size(); ++i)
        c[5 + i] = static_cast<char>(indices[i] + 100);
    return c;
}

// A pupil doing written problems and investigations, at lesson 30 of a programme
// 30, 31, the written problems done and the ninth investigation next.
inline void eleveALaLecon30()
{
    etatsession &s = session();
    etatfrais(s.eleve);
    s.eleve.listelecons = QStringLiteral("030031");
    s.eleve.activiteseleve = QStringLiteral("01");
    s.eleve.indexactivite = 1;
    s.eleve.itemcourant = 9;
    s.leconcourante = 30;
}

} // namespace feuille6test
