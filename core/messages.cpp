/*
 * Keeps the message box in use, by default one that shows nothing. message gives each box the
 * session's message title.
 */
#include "core/messages.h"

#include "core/etatsession.h"

namespace {

class MessagerieMuette final : public Messagerie {
public:
    int afficher(const Boite &b) override
    {
        if (b.defaut)
            return b.defaut;
        // With no default, the first button offered in this order answers. A box offering
        // Réessayer is answered with Annuler, never with Réessayer.
        for (int bouton : {BoutonOk, BoutonOui, BoutonReessayer, BoutonNon, BoutonAnnuler})
            if (b.boutons & bouton)
                return bouton == BoutonReessayer ? BoutonAnnuler : bouton;
        return BoutonOk;
    }
};

MessagerieMuette muette;
Messagerie *active = &muette;

} // namespace

Messagerie &messagerie()
{
    return *active;
}

void installerMessagerie(Messagerie *m)
{
    active = m ? m : &muette;
}

int message(const QString &texte, Icone icone, int boutons, int defaut)
{
    return messagerie().afficher({session().titremessage, texte, icone, boutons, defaut});
}
