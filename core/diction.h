#pragma once
// The texts a pupil reads, made ready for the ear: what the voice is given when a
// text is read aloud. The keyword marks of the problems are dropped, numbers are
// written in words as a French speaker says them, with their unit ("12,50 $" is
// "douze dollars cinquante", "3,6 kg" "trois virgule six kilogrammes", "15 %"
// "quinze pour cent"), ordinals too ("1re" is "première"), the line breaks of a
// text become the pauses a reader makes, and a word written letter by letter
// ("R E L I S    L E    P R O B L È M E.") is read as a word. Inversions ("a-t-il")
// and elisions ("l'aquarium") are left to the voice, which reads them right.

#include <QString>

namespace diction {

// The words the voice is given for a text shown on screen.
QString pourloreille(const QString &texte);

// A whole number in French words: 21 "vingt et un", 80 "quatre-vingts",
// 1200 "mille deux cents", 2000000 "deux millions".
QString enlettres(qint64 nombre);

// An ordinal in French words: 1 "premier" (or "première"), 2 "deuxième",
// 21 "vingt et unième", 80 "quatre-vingtième".
QString ordinal(qint64 nombre, bool feminin);

} // namespace diction
