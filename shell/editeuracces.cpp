/*
 * Converts the niveauxmenus digits into the editor's seven choices and back, refuses a choice that
 * reserves a menu to a level whose password is blank, and saves through ecrireacces, showing a
 * message on a refusal or a failed write.
 */
#include "shell/editeuracces.h"

#include "core/etatsession.h"
#include "core/messages.h"
#include "core/parametres.h"

namespace editeuracces {

Choix choixactuels(const QByteArray &niveauxmenus)
{
    Choix c;
    for (int r = 0; r < entrees; ++r) {
        // Digits past the end count as '0', so a short string shows Tous on the remaining strips.
        const char chiffre = r < niveauxmenus.size() ? niveauxmenus.at(r) : '0';
        // For example '2' gives 2, while '7' or a space gives -1.
        c[r] = (chiffre >= '0' && chiffre <= '2') ? chiffre - '0' : -1;
    }
    return c;
}

QByteArray nouveauxniveaux(const QByteArray &niveauxmenus, const Choix &choix)
{
    // Padded with '0' to 15 bytes, or cut to 15, so the writes below stay in range: "12" becomes
    // "120000000000000" before its first seven digits are replaced.
    QByteArray n = niveauxmenus.leftJustified(15, '0', true);
    for (int r = 0; r < entrees; ++r)
        n[r] = static_cast<char>('0' + (choix[r] < 0 ? 0 : choix[r]));
    return n;
}

Refus verifier(const Choix &choix, const QString &enseignant, const QString &gestionnaire)
{
    auto reserve = [&choix](int niveau) {
        for (int c : choix)
            if (c == niveau)
                return true;
        return false;
    };
    // The teacher is checked first, so when both passwords are blank and both levels are used, the
    // teacher is named. A password made only of spaces counts as blank.
    if (enseignant.trimmed().isEmpty() && reserve(1))
        return Refus::Enseignant;
    if (gestionnaire.trimmed().isEmpty() && reserve(2))
        return Refus::Gestionnaire;
    return Refus::Aucun;
}

QString messagerefus(Refus r)
{
    switch (r) {
    case Refus::Enseignant:
        return QStringLiteral("Comme certains menus sont réservés ") + QStringLiteral("à ")
               + QStringLiteral("l'enseignant") + QStringLiteral(", ")
               + QStringLiteral("il faut écrire un mot de passe pour ") + QStringLiteral("l'enseignant")
               + QStringLiteral(".");
    case Refus::Gestionnaire:
        return QStringLiteral("Comme certains menus sont réservés ") + QStringLiteral("au ")
               + QStringLiteral("gestionnaire") + QStringLiteral(", ")
               + QStringLiteral("il faut écrire un mot de passe pour ") + QStringLiteral("le ")
               + QStringLiteral("gestionnaire") + QStringLiteral(".");
    case Refus::Aucun:
        break;
    }
    // Aucun has no message: an empty string.
    return {};
}

bool enregistrer(const Choix &choix, const QString &enseignant, const QString &gestionnaire)
{
    etatsession &s = session();
    const Refus r = verifier(choix, enseignant, gestionnaire);
    if (r != Refus::Aucun) {
        message(messagerefus(r));
        return false;
    }
    ecrireacces(nouveauxniveaux(s.acces.niveauxmenus, choix), enseignant, gestionnaire);
    // ecrireacces reports through coderetour; a nonzero code shows the cheminacces path in the
    // message.
    if (s.coderetour != 0) {
        message(QStringLiteral("Impossible d'enregistrer") + s.sautligne + s.cheminacces);
        return false;
    }
    return true;
}

} // namespace editeuracces
