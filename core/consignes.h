#pragma once
// The help box on choosing in a list (a lesson, a pupil, a registration): how to
// choose an entry and how to cancel a choice, in words that agree with the entry's name.

#include <QString>

// nom: " nom", "e leçon"…, after "un"; pronom: "le" or "la"; accord: "e" for a
// feminine name, else empty; extra: a paragraph added at the end, if any.
void consignechoix(const QString &nom, const QString &pronom, const QString &accord, const QString &extra);
