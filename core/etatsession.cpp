/*
 * Keeps the one session state in a function-local static that every caller reaches through
 * session(). reinitialisersession swaps in a default-built state, initialiserdossier sets its
 * constant part, etatfrais gives a pupil record the values of a fresh programme start, and
 * effacersession clears the pupil part, using etatfrais for the progress fields.
 */
#include "core/etatsession.h"

#include "core/hasard.h"

#include <QDir>

namespace {
etatsession &instance()
{
    static etatsession e;
    return e;
}
} // namespace

etatsession &session()
{
    return instance();
}

void reinitialisersession()
{
    // Assigning a default-built state puts every field back to its member initialiser, screens'
    // leftovers included.
    instance() = etatsession{};
}

void initialiserdossier()
{
    etatsession &s = session();
    s.dossierdonnees = QDir::currentPath();
    // The trailing separator lets file names be appended directly.
    if (!s.dossierdonnees.endsWith(QLatin1Char('/')))
        s.dossierdonnees += QLatin1Char('/');
    s.sautligne = QStringLiteral("\r\n");
    s.eleve.couleurfond = 0xC0C000;
    s.titremessage = QStringLiteral("Message");
}

void etatfrais(fichiereleve &f)
{
    f.indexlecon = 0;
    f.indexactivite = 0;
    f.resultatsecrits = QByteArray(150, '0');
    f.resultatsconstructions = QByteArray(150, '0');
    f.resultatsenquetes = QByteArray(150, '0');
    f.pointsecrits = 130;
    f.pointsenquetes = 130;
    f.pointsconstructions = 0;
    f.cerclesremplis = 0;
    f.totaldessins = 0;
    f.essaisdessin = 0;
    f.itemcourant = 7;
    f.tempsrestant = 0;
    f.etatsitems.fill(1);
    f.rangphrases[0] = static_cast<int>(arrondi(hasard::tirage() * 18));
    f.rangphrases[1] = static_cast<int>(arrondi(hasard::tirage() * 10));
    f.rangphrases[2] = static_cast<int>(arrondi(hasard::tirage() * 10));
}

void effacersession()
{
    etatsession &s = session();
    fichiereleve &e = s.eleve;
    e.indexlecon = 0;
    e.listelecons.clear();
    e.prenom.clear();
    e.nom.clear();
    // A cleared pupil starts from the settings' default activities, not the last pupil's.
    e.activiteseleve = s.reglages.activitesdefaut;
    s.leconcourante = 0;
    s.aenregistrer = false;
    s.coderetour = 0;
    s.bilaneleve = true;
    s.nombresjour.fill(0);
    s.sommesjour.fill(0);
    const qint32 couleur = e.couleurfond;
    etatfrais(e);
    e.couleurfond = couleur;
    // etatfrais leaves numerodessin alone, so the drawing number is reset here.
    e.numerodessin = 1;
    e.indexactivite = 0;
}
