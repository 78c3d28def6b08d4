/*
 * Saves the pupil before the day summary is shown, and puts back the starting screen size only
 * when the session changed it.
 */
#include "session/fin.h"

#include "core/affichage.h"
#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "session/sequenceur.h"

void terminer()
{
    const etatsession &s = session();
    enregistrerencours();
    bilanjour();
    if (s.affichagechange)
        changerecran(s.largeurinitiale, s.hauteurinitiale);
}
