#include "constructions/description.h"

#include <QStringList>

#include <cmath>

namespace {

// The scales' zero lies on the first dot's centre, 14 units from the board's left
// and 75 units above its top row's zero line (the rows are labelled 60 at the top).
constexpr double zerox = 14.3;
constexpr double zeroy = 75.3;

// The turn from one heading to the next as a command, or nothing for no turn.
QString virage(int avant, int apres)
{
    int ecart = ((apres - avant) % 360 + 360) % 360;
    if (ecart == 0)
        return QString();
    if (ecart <= 180)
        return QStringLiteral("GA %1").arg(ecart);
    return QStringLiteral("DR %1").arg(360 - ecart);
}

QString deplacement(int longueur)
{
    return longueur < 0 ? QStringLiteral("RE %1").arg(-longueur) : QStringLiteral("AV %1").arg(longueur);
}

} // namespace

QString decrireplace(int x, int y)
{
    return QStringLiteral("%1 sur l'échelle du bas, %2 sur l'échelle de gauche")
        .arg(std::lround(x - zerox))
        .arg(std::lround(zeroy - y));
}

QString decrirecap(int cap)
{
    switch (((cap % 360) + 360) % 360) {
    case 0: return QStringLiteral("vers la droite");
    case 90: return QStringLiteral("vers le haut");
    case 180: return QStringLiteral("vers la gauche");
    case 270: return QStringLiteral("vers le bas");
    default: return QStringLiteral("au cap de %1 degrés").arg(((cap % 360) + 360) % 360);
    }
}

QString decriremodele(const dessin &d)
{
    QStringList commandes;
    QPoint courant(d.xdepart, d.ydepart);
    int cap = 0;
    for (const segment &s : d.segments) {
        // Only the lines the model board shows: a line that would leave it is skipped.
        if (!tracersegment(courant, s.cap, s.longueur, genretrait::modele))
            continue;
        const QString v = virage(cap, s.cap);
        if (!v.isEmpty())
            commandes << v;
        commandes << deplacement(s.longueur);
        cap = s.cap;
    }
    QString t = QStringLiteral("Départ : ") + decrireplace(d.xdepart, d.ydepart) + QLatin1Char('.');
    if (!commandes.isEmpty())
        t += QStringLiteral(" Puis : ") + commandes.join(QStringLiteral(", ")) + QLatin1Char('.');
    return t;
}

QString decriretortue(const tortue &t)
{
    return QStringLiteral("La tortue est à ") + decrireplace(t.x, t.y) + QStringLiteral(", tournée ")
           + decrirecap(t.cap) + QLatin1Char('.');
}

QString decrirecommandes(const QList<mouvement> &mouvements)
{
    QStringList commandes;
    int cap = 0;
    for (const mouvement &m : mouvements) {
        if (m.longueur == 0) {
            const QString v = virage(cap, m.cap);
            if (!v.isEmpty())
                commandes << v;
        } else {
            commandes << deplacement(m.longueur);
        }
        cap = m.cap;
    }
    if (commandes.isEmpty())
        return QStringLiteral("Aucune commande.");
    return QStringLiteral("Tes commandes : ") + commandes.join(QStringLiteral(", ")) + QLatin1Char('.');
}
