#pragma once
// A writer of placeable Windows metafiles, for the pictures this program ships.
// Pens and brushes are created when a shape needs another one and deleted as soon
// as they are replaced, so that the object table of a file stays small.

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRect>

class EcritureWmf {
public:
    // A picture of largeur x hauteur logical units, unitesparpouce of them an inch.
    EcritureWmf(int largeur, int hauteur, int unitesparpouce);

    // Colours are 0xRRGGBB as usual in sources; the file gets 0x00BBGGRR.
    // A width of 0 or a negative colour means no outline.
    void trait(int couleur, int largeur);
    // A negative colour means no filling.
    void remplissage(int couleur);

    void rectangle(const QRect &r);
    void rectangleArrondi(const QRect &r, int largeurCoin, int hauteurCoin);
    void ellipse(const QRect &r);
    void polygone(const QList<QPoint> &points);
    void polyligne(const QList<QPoint> &points);
    // Arcs and their closed forms: from the radial through debut to the radial
    // through fin, counter-clockwise as the picture shows.
    void arc(const QRect &r, QPoint debut, QPoint fin);
    void corde(const QRect &r, QPoint debut, QPoint fin);
    void secteur(const QRect &r, QPoint debut, QPoint fin);

    // The whole file: placeable header, metafile header, records, end record.
    QByteArray fichier() const;

private:
    struct Objet {
        bool pris = false;
    };
    void enregistrement(quint16 fonction, const QList<qint16> &parametres);
    void enregistrementBrut(quint16 fonction, const QByteArray &parametres);
    int creer(quint16 fonction, const QByteArray &parametres);
    void choisir(int &courant, int nouveau);
    static QList<qint16> boite(const QRect &r);
    void arcs(quint16 fonction, const QRect &r, QPoint debut, QPoint fin);

    int m_largeur;
    int m_hauteur;
    int m_unites;
    QByteArray m_enregistrements;
    quint32 m_plusGrand = 0;
    QList<bool> m_table;
    int m_stylo = -1;
    int m_pinceau = -1;
    int m_couleurStylo = -2;
    int m_largeurStylo = -1;
    int m_couleurPinceau = -2;
};
