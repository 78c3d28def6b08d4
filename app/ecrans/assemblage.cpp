#include "app/ecrans/assemblage.h"

#include "constructions/ecrans/feuille5.h"
#include "core/navigation.h"
#include "editor/ecrans/creerexercice.h"
#include "investigations/ecrans/feuille6.h"
#include "management/ecrans/inscription.h"
#include "management/ecrans/parametre.h"
#include "management/ecrans/resultat.h"
#include "management/ecrans/vuedensemble.h"
#include "printing/ecrans/document.h"
#include "printing/ecrans/feuille8.h"
#include "problems/ecrans/feuille4.h"
#include "session/ecrans/feuille1.h"
#include "session/ecrans/feuille3.h"
#include "session/fin.h"
#include "session/sequenceur.h"
#include "shell/ecrans/motpasse.h"

namespace {

template <class Ecran>
QWidget *construire(QWidget *zone)
{
    return new Ecran(zone);
}

} // namespace

const Assemblage &assemblage()
{
    static const Assemblage programme{
        {
            {ecran::identification, &construire<Feuille1>},
            {ecran::choixlecons, &construire<Feuille3>},
            {ecran::problemes, &construire<Feuille4>},
            {ecran::constructions, &construire<Feuille5>},
            {ecran::enquetes, &construire<Feuille6>},
            {ecran::impression, &construire<Feuille8>},
            {ecran::editeur, &construire<creerexercice>},
            {ecran::inscription, &construire<inscription>},
            {ecran::parametres, &construire<parametre>},
            {ecran::motsdepasse, &construire<motpasse>},
            {ecran::guide, &construire<document>},
            {ecran::bilan, &construire<resultat>},
            {ecran::vueensemble, &construire<vuedensemble>},
        },
        &terminer,
        &bilanjour,
        &sequenceurlecons(),
    };
    return programme;
}
