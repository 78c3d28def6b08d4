#pragma once
// The reader of the card pictures: Windows metafiles (".wmf"), with or without
// the placeable header. It reads the records that drawings made of shapes, text and
// small bitmaps use and turns them into a list of drawing operations, each carrying
// the pen, brush, font and colours in force when it was recorded, so that the screens
// paint the list without knowing the file. Records that draw nothing on a picture
// (comments, palettes, the viewport, clipping, text spacing) are passed over.
// Anything malformed or not understood (a size out of bounds, an object that does
// not exist, an unknown record) makes the whole picture unreadable: a card then
// shows no picture.
//
// Every size read from the file is bounded before anything is allocated.

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

namespace wmf {

// Bounds of what the reader accepts.
inline constexpr qint64 tailleMaximale = 1 << 20;      // bytes of a file
inline constexpr int objetsMaximum = 256;               // entries of the object table
inline constexpr int operationsMaximum = 20000;         // drawing operations
inline constexpr int pointsMaximum = 200000;            // points over all operations
inline constexpr int profondeurMaximale = 64;           // nested saves of the state
inline constexpr qint64 pixelsMaximum = 1 << 22;        // pixels of the bitmaps over all operations

// Colours as the file writes them: 0x00BBGGRR.
struct Stylo {
    int style = 0;          // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none
    int largeur = 1;        // logical units; 0 is one pixel
    quint32 couleur = 0;
    bool operator==(const Stylo &o) const
    {
        return style == o.style && largeur == o.largeur && couleur == o.couleur;
    }
};

struct Pinceau {
    int style = 0;          // 0 solid, 1 none, 2 hatched
    quint32 couleur = 0xFFFFFF;
    int hachure = 0;        // 0 horizontal .. 5 diagonal cross
    bool operator==(const Pinceau &o) const
    {
        return style == o.style && couleur == o.couleur && hachure == o.hachure;
    }
};

struct Police {
    int hauteur = 12;       // logical units; negative means the character height
    int graisse = 400;
    bool italique = false;
    bool souligne = false;
    QString nom;
};

// A bitmap of the picture, rows from the top, each pixel 0xFFRRGGBB.
struct Bitmap {
    int largeur = 0;
    int hauteur = 0;
    QList<quint32> pixels;
};

// How a bitmap meets what is under it: copied, or combined bit by bit (writers
// draw a transparent bitmap as a mask ANDed and then the picture ORed).
enum class Melange { Copie, Et, Ou, OuExclusif };

enum class Forme {
    Fenetre,        // the window (origin and extent) changes: rect
    Ligne,          // points[0] to points[1]
    Polyligne,      // points
    Polygone,       // points
    PolyPolygone,   // points cut into polygons by tailles
    Rectangle,      // rect
    RectangleArrondi, // rect, coins (corner ellipse width and height)
    Ellipse,        // rect
    Arc,            // rect, points[0] start radial, points[1] end radial
    Corde,          // as Arc, closed by its chord
    Secteur,        // as Arc, closed by two radii
    Texte,          // texte at points[0], aligned by alignement
    Bitmap,         // the part source of bitmap stretched onto rect
};

struct Operation {
    Forme forme = Forme::Ligne;
    QList<QPoint> points;
    QList<int> tailles;
    QRect rect;             // left, top as corners; width/height from right/bottom
    QPoint coins;
    QString texte;
    Bitmap bitmap;
    QRect source;           // the part of the bitmap shown
    Melange melange = Melange::Copie;
    Stylo stylo;
    Pinceau pinceau;
    Police police;
    quint32 couleurtexte = 0;
    quint32 couleurfondtexte = 0xFFFFFF;
    bool fondopaque = true;     // background mode OPAQUE (2) rather than TRANSPARENT (1)
    bool remplissagealterne = true; // polygon fill mode ALTERNATE rather than WINDING
    int alignement = 0;         // TA_ flags of the text
};

struct Image {
    // The picture's frame in logical units: the placeable header's box, else the
    // first window the file sets.
    QRect cadre;
    int unitesparpouce = 1440;  // from the placeable header; 0 when absent
    QList<Operation> operations;
};

// Why a file was refused.
enum class Erreur {
    Aucune,
    Absent,             // the file cannot be opened
    TropGrand,          // larger than tailleMaximale
    Tronque,            // ends inside a header or a record
    EnteteInvalide,     // neither a placeable nor a plain metafile header
    SommeControle,      // placeable header whose checksum does not match
    TailleEnregistrement, // record size below 3 words or past the end of the file
    TropDObjets,        // object table larger than objetsMaximum
    ObjetInvalide,      // object index out of the table, or an empty entry
    TableObjetsPleine,  // an object created with no free entry
    TropDOperations,    // more than operationsMaximum operations or pointsMaximum points
    NombreInvalide,     // a count of points or polygons that the record cannot hold
    PileEtats,          // RestoreDC without a save, or saves nested too deep
    EnregistrementInconnu, // a record this reader does not understand
    SansFin,            // no end-of-file record
};

// The reading of a file's bytes. On failure the image is empty and erreur says why;
// position is the offset of the record at fault.
struct Lecture {
    Image image;
    Erreur erreur = Erreur::Aucune;
    qint64 position = 0;
    bool reussie() const { return erreur == Erreur::Aucune; }
};

Lecture lire(const QByteArray &octets);

// Reads a file, refusing one larger than tailleMaximale before reading it.
Lecture lirefichier(const QString &chemin);

// A short French description of an error (for the tools and the tests).
QString description(Erreur e);

} // namespace wmf
