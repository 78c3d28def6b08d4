#pragma once
// What the main window asks of the screen in front, beyond being a widget.

#include <QtGlobal>

// An activity screen takes the colour chosen in the menu Couleurs at once.
class EcranActivite {
public:
    virtual ~EcranActivite() = default;
    // bgr: the new couleurfond; indice: the entry chosen (0 to 6).
    virtual void changercouleur(qint32 bgr, int indice) = 0;
};

// A screen with its own help for the menu Aide.
class EcranAvecAide {
public:
    virtual ~EcranAvecAide() = default;
    virtual void aide() = 0;
};

// The identification screen hides its card when another screen takes its place.
class EcranAvecFiche {
public:
    virtual ~EcranAvecFiche() = default;
    virtual void masquerfiche() = 0;
};
