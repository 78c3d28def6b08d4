#include "core/demarrage.h"

#include "core/affichage.h"
#include "core/dossier.h"
#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "core/parametres.h"
#include "session/sequenceur.h"

#include <QFile>

QString verifierfichiersdonnees()
{
    const QString &d = session().dossierdonnees;
    for (const char *nom : {"tazmir", "lecon.lst", "dessins"}) {
        const QString chemin = dossier::fichierFixe(d, QString::fromLatin1(nom));
        QFile f(chemin);
        if (!f.open(QIODevice::ReadOnly))
            return chemin;
    }
    return QString();
}

bool lireparametresdemarrage()
{
    etatsession &s = session();
    s.reglages = Reglages{};
    lirereglages(dossier::fichierFixe(s.dossierdonnees, QStringLiteral("defaut")));
    if (s.coderetour != 0) {
        lirereglages(dossier::fichierFixe(s.dossierdonnees, QStringLiteral("defaut1")));
        if (s.coderetour == 0)
            ecrirereglages(dossier::fichierFixe(s.dossierdonnees, QStringLiteral("defaut")));
    }
    QString &d = s.reglages.dossiereleves;
    if (d.isEmpty())
        return false;
    if (!d.endsWith(QLatin1Char('\\')) && !d.endsWith(QLatin1Char('/')))
        d += QLatin1Char('\\');
    if (dossier::surDisquette(d))
        d = d.left(2).toUpper() + QLatin1Char('\\');
    return true;
}

void terminer()
{
    const etatsession &s = session();
    enregistrerencours();
    bilanjour();
    if (s.affichagechange)
        changerecran(s.largeurinitiale, s.hauteurinitiale);
}
