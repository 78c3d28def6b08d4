#pragma once
// Tables written for a spreadsheet as a French Calc or Excel opens them at once, in
// columns: UTF-8 with a byte-order mark, fields separated by semicolons, lines
// ended by CR LF, numbers with a decimal comma. A text that a spreadsheet would
// take for a formula is written so that it stays text.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tableurcsv {

// One text field: quoted when it holds a semicolon, a quote, a line break or a
// blank at an end (its quotes doubled); a text beginning with "=", "+", "-", "@",
// a tab or a carriage return gets an apostrophe in front and is quoted, so no
// spreadsheet runs it.
QString texte(const QString &valeur);

// A number with `decimales` digits after a decimal comma.
QString nombre(double valeur, int decimales);

// The whole file: the mark, then each row's fields (already written by texte() or
// nombre()) joined by semicolons.
QByteArray document(const QList<QStringList> &lignes);

} // namespace tableurcsv
