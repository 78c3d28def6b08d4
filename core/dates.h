#pragma once
// Dates as the program shows and prints them: in French, whatever the language of
// the computer it runs on.

#include <QDate>
#include <QString>

// "1er septembre 2026", "15 décembre 2026": the day (the first of the month written
// "1er"), the month's French name, the year. An invalid date gives an empty text.
QString datefrancaise(const QDate &date);
