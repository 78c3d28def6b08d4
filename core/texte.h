#pragma once
// The one conversion point between the data files' bytes (Windows-1252, CR LF
// line ends, integers with a sign position) and the program's text.

#include <QByteArray>
#include <QList>
#include <QString>

namespace texte {

// Windows-1252 bytes to text. Every byte maps to one character and back; the five
// bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the
// control characters of the same number, so nothing is lost.
QString depuisAnsi(const QByteArray &octets);

// Text to Windows-1252 bytes. A character the code page cannot hold becomes "?".
QByteArray versAnsi(const QString &texte);

// The bytes of a one-line field of a file: as versAnsi, with every control
// character (line breaks first of all) left out, so that the field can never end
// its line early and shift the fields after it.
QByteArray versAnsiLigne(const QString &texte);

// The text without its control characters: what a one-line field can hold. Readers
// of one-line fields use it too, so that what is read is what would be written.
QString sansControle(const QString &texte);

// True when every character of the text exists in Windows-1252.
bool representable(const QString &texte);

// The line end of every data file and of multi-line messages: CR LF.
inline constexpr char finligne[] = "\r\n";

// An integer in the files' format: a sign position (a blank or "-"), the digits,
// one trailing blank. 1 gives " 1 ", -1 gives "-1 ", 12632064 gives " 12632064 ".
QByteArray entierSigne(qint64 valeur);

// The same for text shown to the user: a number inserted in a message carries its
// sign position (" 5"), without the trailing blank.
QString nombreMessage(qint64 valeur);

// Reads a decimal integer as the data files write it: blanks around it are skipped,
// a leading "-" or "+" is allowed. False when there is no digit or anything follows
// the number other than blanks.
bool lireEntier(const QByteArray &champ, qint64 &valeur);

// Splits a text at CR LF (a lone CR or LF also ends a line). A last line without
// its end is kept; a final line end does not make an empty last line.
QList<QByteArray> lignes(const QByteArray &octets);

// The text without its leading blanks (spaces only; other white space is kept).
QString sansBlancsDebut(const QString &t);

// The capital that a typed small letter gives in the program's answer boxes: the
// accented small letters "àâéèêìîòôùûç" give "ÀÂÉÈÊÎÎÔÔÙÛÇ", any other character up
// to "z" is put in upper case, the rest is left as it is.
QChar capitaleSaisie(QChar c);

// Folds the accented capitals of the program's comparisons to plain capitals
// ("ÀÂÉÈÊÎÔÙÛÇ" to "AAEEEIOUUC").
QString replierAccents(const QString &texte);

// What a typed character gives in a first name or a surname, or a null character
// when a name cannot hold it: the accented small letters "âàéèêîôûùçëïü" give
// their capitals "ÂÀÉÈÊÎÔÛÙÇËÏÜ", the other small letters A to Z theirs; capitals
// A to Z, those accented capitals, digits, the blank, the apostrophe and the
// hyphen are kept. Where a blank may go is the box's own rule.
QChar caractereNom(QChar c);

// A name with its accented capitals folded to plain ones, those of names too
// ("ËÏÜ" to "EIU"): the form in which names are compared and file names made.
QString replierNom(const QString &nom);

} // namespace texte
