/*
 * Holds the installed Sequence, a do-nothing one by default, and gives activity screens two
 * helpers: one sets the menus, the other records a finished activity's result in session().eleve
 * and in the day's tallies.
 */
#include "core/sequence.h"

#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "core/menus.h"

namespace {

class SequenceMuette final : public Sequence {
public:
    void suivante() override {}
};

SequenceMuette muette;
Sequence *active = &muette;

} // namespace

Sequence &sequence()
{
    return *active;
}

void installerSequence(Sequence *s)
{
    active = s ? s : &muette;
}

void declarermenusactivite()
{
    declarermenus({{Menu::aide, EtatMenu::inactif},
                   {Menu::lecons, EtatMenu::inactif},
                   {Menu::gestionnaire, EtatMenu::inactif},
                   {Menu::guide, EtatMenu::inactif},
                   {Menu::couleur, EtatMenu::actif},
                   {Menu::bilan, session().eleve.indexlecon != 0 ? EtatMenu::actif : EtatMenu::inactif}});
}

void rendreactivite(int genre, int resultat, int pourcentage)
{
    etatsession &s = session();
    fichiereleve &e = s.eleve;
    // Indexed by genre, so genre must be 0, 1 or 2.
    QByteArray *resultats[3] = {&e.resultatsecrits, &e.resultatsenquetes, &e.resultatsconstructions};
    QByteArray &r = *resultats[genre];
    const int position = s.leconcourante;
    if (resultat >= 0 && position >= 1 && position <= 150) {
        // A shorter string is padded with "0" to 150 first, so any lesson place can be written;
        // resultat 1, for instance, stores code 51, the character "3".
        if (r.size() < 150)
            r = r.leftJustified(150, '0');
        r[position - 1] = static_cast<char>(50 + resultat);
    }
    // The tallies count every result of 0 or more, even when the lesson place lies outside 1 to
    // 150.
    if (resultat >= 0) {
        s.sommesjour[static_cast<size_t>(genre)] += pourcentage;
        s.nombresjour[static_cast<size_t>(genre)] += 1;
    }
    e.indexactivite = genre == 0 ? 1 : genre == 1 ? 2 : 3;
}
