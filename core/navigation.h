#pragma once
// How the logic opens and closes screens. The main window implements it; tests
// install a double that records what was asked. Screens are named by their number
// in ecrancourant (1 identification, 3 chooser, 4 written problems,
// 5 constructions, 6 investigations, 8 print problems, 9 lesson editor,
// 10 registrations) and by the fixed numbers below for the others.

#include <QString>

namespace ecran {
inline constexpr int identification = 1;   // Feuille1
inline constexpr int choixlecons = 3;      // Feuille3
inline constexpr int problemes = 4;        // Feuille4
inline constexpr int constructions = 5;    // Feuille5
inline constexpr int enquetes = 6;         // Feuille6
inline constexpr int impression = 8;       // Feuille8
inline constexpr int editeur = 9;          // creerexercice
inline constexpr int inscription = 10;     // inscription
inline constexpr int parametres = 20;      // parametre
inline constexpr int motsdepasse = 21;     // motpasse
inline constexpr int guide = 22;           // document
inline constexpr int bilan = 23;           // resultat
inline constexpr int vueensemble = 24;     // vuedensemble, the class overview
} // namespace ecran

class Navigation {
public:
    virtual ~Navigation() = default;
    // Opens the screen (its load runs at once) and arranges the main window.
    virtual void ouvrir(int numero) = 0;
    virtual void fermer(int numero) = 0;
    virtual bool estOuvert(int numero) const = 0;
    // The main window's caption.
    virtual void titre(const QString &texte) = 0;
};

// A click on an activity or identification screen closes the results report when it
// is open over it.
void fermerbilan();

// The navigation in use; until the main window installs itself, a silent one.
Navigation &navigation();
void installerNavigation(Navigation *n);
