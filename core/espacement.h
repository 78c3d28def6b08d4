#pragma once
// Texts spaced letter by letter for the eye ("R E L I S    L E    P R O B L È M E.")
// are given to the ear as words.

#include <QString>

// The text with each run of single characters parted by one blank joined into a
// word; the wider gaps between such runs become one blank. Any other text comes
// back as it is.
QString sansEspacement(const QString &texte);
