#pragma once
// The mask of every password box: one "*" for each character typed.

class QLineEdit;

// Puts the box in password mode with "*" as its mask, whatever the style and the
// style sheets of the screen around it.
void masquermotdepasse(QLineEdit *champ);
