/*
 * Decides access to the protected menus from session(). Each entry's required level is one digit
 * of niveauxmenus, or the highest existing password for the password editor and the guide. The
 * required level is compared with niveauacces, the level proved. verifiermotdepasse sets
 * niveauacces, so it runs between fautdemander and autorise. ecranpour and modepour then give the
 * screen and the mode to hand it.
 */
#include "shell/accesmenus.h"

#include "core/etatsession.h"
#include "core/navigation.h"

namespace accesmenus {
namespace {

int chiffre(int position)
{
    const QByteArray &n = session().acces.niveauxmenus;
    // Positions count from 1. A position outside the string or a non-digit gives 0, that is no
    // password. For example, niveauxmenus "12" gives chiffre(2) = 2.
    if (position < 1 || position > n.size())
        return 0;
    const char c = n[position - 1];
    return (c >= '0' && c <= '9') ? c - '0' : 0;
}

// The password editor and the guide: the highest password that exists.
int niveaumotsdepasse()
{
    const Acces &a = session().acces;
    if (!a.motpassegestionnaire.isEmpty())
        return 2;
    if (!a.motpasseenseignant.isEmpty())
        return 1;
    return 0;
}

} // namespace

int niveaurequis(int code)
{
    switch (code) {
    case inscrire: return chiffre(1);
    case supprimer: return chiffre(2);
    case modifier: return chiffre(3);
    case resultats:
    case vueclasse: return chiffre(4);
    case parametres: return chiffre(5);
    case editeurproblemes:
    case editeurenquetes: return chiffre(6);
    case imprimer: return chiffre(7);
    case motdepasse:
    case guide: return niveaumotsdepasse();
    default: return 0;
    }
}

bool fautdemander()
{
    const etatsession &s = session();
    // For the guide, any proved level is enough. Elsewhere the manager level opens everything, and
    // a teacher level opens only the entries requiring 1.
    if (s.modeecran == guide)
        return s.niveauexige != 0 && s.niveauacces == 0;
    return s.niveauexige != 0 && s.niveauexige != s.niveauacces && s.niveauacces != 2;
}

void verifiermotdepasse(const QString &saisi, bool ok)
{
    etatsession &s = session();
    // Reset first, so a cancelled or empty entry leaves level 0 and an empty stored password never
    // matches. The manager test comes last, so a password equal to both gives 2.
    s.niveauacces = 0;
    if (!ok || saisi.isEmpty())
        return;
    if (saisi == s.acces.motpasseenseignant)
        s.niveauacces = 1;
    if (saisi == s.acces.motpassegestionnaire)
        s.niveauacces = 2;
}

bool autorise()
{
    const etatsession &s = session();
    const bool refuse = s.niveauexige != 0 && s.niveauexige != s.niveauacces && s.niveauacces != 2;
    // For any state this gives the opposite of fautdemander; it is asked again once the prompt has
    // set niveauacces.
    return !refuse || (s.modeecran == guide && s.niveauacces != 0);
}

int ecranpour(int code)
{
    switch (code) {
    case inscrire:
    case supprimer:
    case modifier:
    case resultats: return ecran::inscription;
    case parametres: return ecran::parametres;
    case imprimer: return ecran::impression;
    case motdepasse: return ecran::motsdepasse;
    case editeurproblemes:
    case editeurenquetes: return ecran::editeur;
    case guide: return ecran::guide;
    case vueclasse: return ecran::vueensemble;
    default: return 0;
    }
}

int modepour(int code)
{
    switch (code) {
    case supprimer: return 2;
    case modifier: return 1;
    case resultats: return 3;
    case editeurproblemes: return 0;
    case editeurenquetes: return 1;
    case guide: return 99;
    default: return 0;
    }
}

QChar filtrermotdepasse(QChar c)
{
    // Lower-case letters pass as capitals; accented letters stay refused, as only A to Z pass.
    const QChar m = c.toUpper();
    const char16_t u = m.unicode();
    if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || u == ':' || u == '\\')
        return m;
    return QChar();
}

RegleSaisie reglemotdepasse()
{
    RegleSaisie r;
    r.convertir = [](QChar c, const QString &, int) { return filtrermotdepasse(c); };
    r.longueurmax = 12;
    return r;
}

} // namespace accesmenus
