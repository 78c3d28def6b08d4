#pragma once
// The boards of the constructions activity told in words, for a pupil who cannot
// see them: the model as the commands that draw it, the turtle's place and heading,
// and the commands typed so far. Places are read on the scales the boards show
// (0 to 100 along the bottom, 0 to 60 up the left).

#include "constructions/dessins.h"
#include "constructions/tortue.h"

#include <QList>
#include <QString>

// "26 sur l'échelle du bas, 29 sur l'échelle de gauche" for a board point.
QString decrireplace(int x, int y);

// "vers la droite", "vers le haut", ... for the four main headings, else
// "au cap de 45 degrés".
QString decrirecap(int cap);

// The model: its start, then the commands that draw it from a turtle heading
// right ("Départ : … Puis : AV 50, GA 90, AV 30.").
QString decriremodele(const dessin &d);

// Where the turtle stands and where it heads.
QString decriretortue(const tortue &t);

// The commands carried out so far, from the heading after each ("GA 90, AV 40"),
// or "Aucune commande." A turn reads as GA when it turns 180 degrees or less to the
// left, else as DR.
QString decrirecommandes(const QList<mouvement> &mouvements);
