/*
 * Reads and writes the reading-aloud setting file and lets speech happen only when it allows.
 * reglages keeps the reglageslecture defaults for any line it cannot read. Each call rereads the
 * file, so possible and lire always act on the latest saved setting. lire has diction prepare the
 * text and then speaks it through parole().
 */
#include "core/lecturevoix.h"

#include "core/diction.h"
#include "core/dossier.h"
#include "core/etatsession.h"
#include "core/fichierssurs.h"
#include "core/parole.h"
#include "core/texte.h"

#include <algorithm>

namespace lecturevoix {

namespace {

QString chemin(const QString &dossierdonnees)
{
    return dossier::fichierFixe(dossierdonnees.isEmpty() ? session().dossierdonnees : dossierdonnees,
                                QString::fromLatin1(nomfichier));
}

} // namespace

reglageslecture reglages(const QString &dossierdonnees)
{
    reglageslecture r;
    QByteArray octets;
    // 1024 bytes is more than two short lines need. A file that is larger, missing or cannot be
    // opened leaves every default in place.
    if (fichiers::lireBorne(chemin(dossierdonnees), 1024, octets) != fichiers::Lecture::Lu)
        return r;
    const QList<QByteArray> l = texte::lignes(octets);
    qint64 v = 0;
    if (!l.isEmpty() && texte::lireEntier(l.at(0), v))
        r.active = v != 0;
    if (l.size() > 1 && texte::lireEntier(l.at(1), v))
        r.vitesse = static_cast<int>(std::clamp<qint64>(v, reglageslecture::vitesselente, reglageslecture::vitesserapide));
    return r;
}

bool ecrirereglages(const reglageslecture &r, const QString &dossierdonnees, QString *erreur)
{
    QByteArray octets = texte::entierSigne(r.active ? -1 : 0) + texte::finligne;
    octets += texte::entierSigne(std::clamp(r.vitesse, reglageslecture::vitesselente, reglageslecture::vitesserapide))
              + texte::finligne;
    return fichiers::ecrireAtomique(chemin(dossierdonnees), octets, erreur);
}

bool possible()
{
    // The setting first: with reading aloud off the voice is never loaded.
    return reglages().active && parole().disponible();
}

bool lire(const QString &texte)
{
    const reglageslecture r = reglages();
    if (!r.active || !parole().disponible())
        return false;
    const QString mots = diction::pourloreille(texte);
    if (mots.isEmpty())
        return false;
    parole().parler(mots, r.vitesse);
    return true;
}

void arreter()
{
    parole().arreter();
}

} // namespace lecturevoix
