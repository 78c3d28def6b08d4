#include "constructions/dessins.h"

#include "core/dossier.h"
#include "core/etatsession.h"
#include "core/hasard.h"
#include "core/messages.h"

#include <QFile>

#include <cmath>
#include <cstdlib>

namespace {

constexpr int largeurchamp = 3;
constexpr int debutsegments = 6;   // offset of the first segment's heading
constexpr int tailleseg = 6;       // heading then length, three characters each
constexpr int segmentsmax = 22;
constexpr int decalagex = 13;
constexpr int decalagey = 53;

// The board's drawable area.
constexpr int xmax = 130;
constexpr int ymax = 90;

bool estblanc(char c)
{
    return c == ' ' || c == '\t';
}

// A field of the drawings file read as the drawings were always read: blanks
// anywhere are ignored, a leading minus sign is allowed, the reading stops at the
// first other character, nothing read gives 0. A decimal point is accepted, which
// is why the value is rounded.
int valeurchamp(const QByteArray &champ)
{
    double valeur = 0.0;
    double echelle = 1.0;
    bool negatif = false;
    bool debut = true;
    bool fraction = false;
    for (const char c : champ) {
        if (estblanc(c))
            continue;
        if (debut && c == '-') {
            negatif = true;
            debut = false;
            continue;
        }
        debut = false;
        if (c == '.' && !fraction) {
            fraction = true;
            continue;
        }
        if (c < '0' || c > '9')
            break;
        if (fraction) {
            echelle /= 10.0;
            valeur += (c - '0') * echelle;
        } else {
            valeur = valeur * 10.0 + (c - '0');
        }
    }
    return static_cast<int>(arrondi(negatif ? -valeur : valeur));
}

// A value written in a field of three characters, right-aligned; empty when it
// does not fit.
QByteArray champ(int valeur)
{
    const QByteArray chiffres = QByteArray::number(valeur);
    if (chiffres.size() > largeurchamp)
        return {};
    return chiffres.rightJustified(largeurchamp, ' ');
}

void signalerdefaut()
{
    message(QStringLiteral("Le fichier « DESSINS » est défecteux."), Icone::Exclamation);
}

} // namespace

bool tracersegment(QPoint &courant, double cap, double longueur, genretrait genre, QLine *ligne)
{
    if (longueur == 0.0)
        return false;
    // The program's own value of pi: it decides the rounding of the end points.
    const double r = cap * 3.141593 / 180.0;
    const int x = courant.x();
    const int y = courant.y();
    int nx = static_cast<int>(arrondi(x + longueur * std::cos(r)));
    int ny = static_cast<int>(arrondi(y - longueur * std::sin(r)));
    if (genre != genretrait::fleche) {
        const int dy = std::abs(ny - y);
        const int dx = std::abs(nx - x);
        if (dy < 5 && dx > 9)
            ny = y;
        else if (dx < 5 && dy > 9)
            nx = x;
        if (nx <= 0 || nx > xmax || ny <= 0 || ny > ymax)
            return false;
    }
    if (ligne)
        *ligne = QLine(x, y, nx, ny);
    courant = QPoint(nx, ny);
    return true;
}

QList<QLine> tracermodele(const dessin &d)
{
    QList<QLine> lignes;
    QPoint courant(d.xdepart, d.ydepart);
    for (const segment &s : d.segments) {
        if (lignes.size() >= lignesmodele)
            break;
        QLine ligne;
        if (tracersegment(courant, s.cap, s.longueur, genretrait::modele, &ligne))
            lignes.append(ligne);
    }
    return lignes;
}

bool decoderdessin(const QByteArray &enregistrement, int numero, dessin &d)
{
    if (enregistrement.size() != tailleenregistrement)
        return false;
    qsizetype l = enregistrement.size();
    while (l > 0 && enregistrement[l - 1] == ' ')
        --l;
    const QByteArray utile = enregistrement.left(l);

    dessin r;
    r.numero = numero;
    r.xdepart = valeurchamp(utile.mid(0, largeurchamp)) - decalagex;
    r.ydepart = valeurchamp(utile.mid(largeurchamp, largeurchamp)) - decalagey;
    // Every group that begins within L is a segment; a last group cut short by the
    // removal of the trailing blanks is read with what remains.
    for (qsizetype p = debutsegments; p < l && r.segments.size() < segmentsmax; p += tailleseg) {
        segment s;
        s.cap = valeurchamp(utile.mid(p, largeurchamp));
        s.longueur = valeurchamp(utile.mid(p + largeurchamp, largeurchamp));
        r.segments.append(s);
    }
    r.longueur = static_cast<int>(l);
    r.tempsalloue = static_cast<int>(arrondi(r.longueur * 1.8));
    // 5 x floor(L/15 + 1 + n/25), the divisions exact: worked on the common
    // denominator 75 so that no rounding of a fraction can move the floor.
    const int numerateur = 5 * r.longueur + 75 + 3 * numero;
    r.valeurdessin = 5 * (numerateur >= 0 ? numerateur / 75 : -((-numerateur + 74) / 75));
    d = r;
    return true;
}

QByteArray coderdessin(int xdepart, int ydepart, const QList<segment> &segments)
{
    if (segments.size() > segmentsmax)
        return {};
    QList<int> valeurs{xdepart + decalagex, ydepart + decalagey};
    for (const segment &s : segments)
        valeurs << s.cap << s.longueur;
    QByteArray r;
    for (const int v : valeurs) {
        const QByteArray c = champ(v);
        if (c.isEmpty())
            return {};
        r += c;
    }
    return r.leftJustified(tailleenregistrement, ' ');
}

bool liredessin(int numero, dessin &d)
{
    if (numero < 1 || numero > nombredessins) {
        signalerdefaut();
        return false;
    }
    QFile f(dossier::fichierFixe(session().dossierdonnees, QStringLiteral("dessins")));
    // Opened for this one record and closed at once: no file stays open between
    // drawings.
    if (!f.open(QIODevice::ReadOnly) || !f.seek(qint64(numero - 1) * tailleenregistrement)) {
        signalerdefaut();
        return false;
    }
    const QByteArray enregistrement = f.read(tailleenregistrement);
    f.close();
    if (!decoderdessin(enregistrement, numero, d)) {
        signalerdefaut();
        return false;
    }
    return true;
}
