#pragma once
// The 640 x 480 display switch. It is real on Windows only; elsewhere the display
// is left alone and affichagechange stays false.

// Switches the display to largeur x hauteur pixels when the marker file
// "Tail640.oui" is in the data folder; sets affichagechange.
void changerecran(int largeur, int hauteur);
