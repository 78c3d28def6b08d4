#pragma once
// The rules of the identification card that do not depend on the screen.

#include <QChar>
#include <QString>

namespace identification {

// The key filter of the card's fields: the character to insert, or a null
// character when the key is refused. champ: 0 group, 1 first name, 2 surname.
QChar filtrer(int champ, QChar c, bool champvide);

// True when the field's text is long enough (more than 0 characters for the group,
// more than 1 for the names).
bool champvalide(int champ, const QString &texte);

// The notice of a field that is not valid: "Écris le numéro de ton groupe.", ...
QString avischamp(int champ);

// True when two names (first name and surname joined) come close: the same once
// accents are folded and hyphens and blanks set aside, or one letter apart then
// (one letter changed, added or left out). A typo, not another pupil.
bool nomsproches(const QString &a, const QString &b);

// The name ("ZOÉ MARTIN-ROY") of a pupil of the group folder whose names come
// close to the typed ones, as nomsproches says; empty when none does.
QString nomproche(const QString &dossiergroupe, const QString &prenom, const QString &nom);

} // namespace identification
