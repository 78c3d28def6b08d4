/*
 * Builds the French help text on choosing and cancelling an entry of a list, then shows it as an
 * information message; its paragraphs are parted by two of the session's line breaks.
 */
#include "core/consignes.h"

#include "core/etatsession.h"
#include "core/messages.h"

void consignechoix(const QString &nom, const QString &pronom, const QString &accord, const QString &extra)
{
    const QString &n = session().sautligne;
    QString t = QStringLiteral("Pour choisir un") + nom + QStringLiteral(", ") + pronom
                + QStringLiteral(" pointer avec la souris") + QStringLiteral(" ou ") + pronom
                + QStringLiteral(" placer dans la fenêtre et") + QStringLiteral(" appuyer sur la barre d'espacement.") + n
                + n + QStringLiteral("Pour annuler un") + nom + QStringLiteral(" déjà choisi") + accord
                + QStringLiteral(", ") + pronom + QStringLiteral(" sélectionner une seconde fois.");
    // An empty extra adds nothing, not even the blank line before it.
    if (!extra.isEmpty())
        t += n + n + extra;
    message(t, Icone::Information);
}
