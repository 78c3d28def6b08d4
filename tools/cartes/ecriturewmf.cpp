/*
 * Builds a placeable Windows metafile in memory: each drawing call appends one record to
 * m_enregistrements, and fichier() wraps those records in the placeable header, the metafile
 * header and the end record. Pens and brushes go through creer, which claims the lowest free entry
 * of m_table, and choisir, which emits a record selecting the new entry and one releasing the
 * entry it replaces. The table therefore grows only when no entry is free, so its size is the peak
 * number of objects in use at once. trait and remplissage cache the last values, so repeating the
 * same colour or width adds no records.
 */
#include "ecriturewmf.h"

namespace {

// Every word of the file is written low byte first.
void mot(QByteArray &b, quint16 v)
{
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>(v >> 8));
}

// A 32-bit value goes out as two words, low word first.
void double_(QByteArray &b, quint32 v)
{
    mot(b, static_cast<quint16>(v & 0xFFFF));
    mot(b, static_cast<quint16>(v >> 16));
}

// Swaps the red and blue bytes: 0x112233 becomes 0x332211.
quint32 bgr(int rgb)
{
    const auto v = static_cast<quint32>(rgb);
    return ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF);
}

} // namespace

EcritureWmf::EcritureWmf(int largeur, int hauteur, int unitesparpouce)
    : m_largeur(largeur), m_hauteur(hauteur), m_unites(unitesparpouce)
{
    // These setup records come before any shape, so every shape drawn later is played with them.
    enregistrement(0x0103, {8});                    // anisotropic mapping
    enregistrement(0x020B, {0, 0});                 // window origin (y, x)
    // The extent is given height first, matching the (y, x) order of the origin above.
    enregistrement(0x020C, {static_cast<qint16>(hauteur), static_cast<qint16>(largeur)});
    enregistrement(0x0102, {1});                    // transparent background
    enregistrement(0x0106, {2});                    // winding fill
}

void EcritureWmf::enregistrementBrut(quint16 fonction, const QByteArray &parametres)
{
    // The size counts 16-bit words: 3 for the size double-word and the function word, plus the
    // parameters. Parameters are always built from whole words, so halving loses nothing.
    const quint32 mots = 3 + static_cast<quint32>(parametres.size() / 2);
    double_(m_enregistrements, mots);
    mot(m_enregistrements, fonction);
    m_enregistrements.append(parametres);
    // The largest record is kept for the maximum-record field of the metafile header.
    m_plusGrand = qMax(m_plusGrand, mots);
}

void EcritureWmf::enregistrement(quint16 fonction, const QList<qint16> &parametres)
{
    QByteArray b;
    for (qint16 p : parametres)
        mot(b, static_cast<quint16>(p));
    enregistrementBrut(fonction, b);
}

// The new object takes the lowest free entry of the table, as a player of the file
// will put it.
int EcritureWmf::creer(quint16 fonction, const QByteArray &parametres)
{
    // The record is emitted before the entry is claimed. For example, with entries 0 and 2 taken
    // and 1 free, the new object gets 1.
    enregistrementBrut(fonction, parametres);
    for (int i = 0; i < m_table.size(); ++i) {
        if (!m_table.at(i)) {
            m_table[i] = true;
            return i;
        }
    }
    m_table.append(true);
    return static_cast<int>(m_table.size() - 1);
}

void EcritureWmf::choisir(int &courant, int nouveau)
{
    enregistrement(0x012D, {static_cast<qint16>(nouveau)});
    // courant is -1 before the first pen or brush, so there is nothing to release then. The new
    // entry is selected first, and the old one is freed afterwards.
    if (courant >= 0) {
        enregistrement(0x01F0, {static_cast<qint16>(courant)});
        m_table[courant] = false;
    }
    courant = nouveau;
}

void EcritureWmf::trait(int couleur, int largeur)
{
    // A negative colour and a width of 0 or less both fold to the same state (-1, 0), so switching
    // between them creates no new pen.
    const bool aucun = largeur <= 0 || couleur < 0;
    const int c = aucun ? -1 : couleur;
    const int l = aucun ? 0 : largeur;
    // The cache starts at -2 and -1, values no call can produce, so the first call always creates
    // a pen.
    if (c == m_couleurStylo && l == m_largeurStylo)
        return;
    m_couleurStylo = c;
    m_largeurStylo = l;
    QByteArray p;
    // The parameters are a style word (5 without an outline, else 0), the width followed by a zero
    // word, then the colour in file byte order.
    mot(p, aucun ? 5 : 0);
    mot(p, static_cast<quint16>(l));
    mot(p, 0);
    double_(p, aucun ? 0 : bgr(c));
    choisir(m_stylo, creer(0x02FA, p));
}

void EcritureWmf::remplissage(int couleur)
{
    // Every negative colour folds to -1, so the cache treats them all as one.
    const int c = couleur < 0 ? -1 : couleur;
    if (c == m_couleurPinceau)
        return;
    m_couleurPinceau = c;
    QByteArray p;
    // The parameters are a style word (1 without filling, else 0), the colour, then a zero word.
    mot(p, c < 0 ? 1 : 0);
    double_(p, c < 0 ? 0 : bgr(c));
    mot(p, 0);
    choisir(m_pinceau, creer(0x02FC, p));
}

QList<qint16> EcritureWmf::boite(const QRect &r)
{
    // The fields run bottom, right, top, left. QRect's right() and bottom() are inclusive, hence
    // the +1: QRect(0, 0, 10, 20) gives 20, 10, 0, 0.
    return {static_cast<qint16>(r.bottom() + 1), static_cast<qint16>(r.right() + 1),
            static_cast<qint16>(r.top()), static_cast<qint16>(r.left())};
}

void EcritureWmf::rectangle(const QRect &r)
{
    enregistrement(0x041B, boite(r));
}

void EcritureWmf::rectangleArrondi(const QRect &r, int largeurCoin, int hauteurCoin)
{
    // The corner height comes before the corner width, followed by the box in the same reversed
    // order.
    enregistrement(0x061C, QList<qint16>{static_cast<qint16>(hauteurCoin), static_cast<qint16>(largeurCoin)} + boite(r));
}

void EcritureWmf::ellipse(const QRect &r)
{
    enregistrement(0x0418, boite(r));
}

void EcritureWmf::polygone(const QList<QPoint> &points)
{
    // The point count comes first, then each x, y pair, each narrowed to qint16.
    QList<qint16> p{static_cast<qint16>(points.size())};
    for (const QPoint &pt : points)
        p << static_cast<qint16>(pt.x()) << static_cast<qint16>(pt.y());
    enregistrement(0x0324, p);
}

void EcritureWmf::polyligne(const QList<QPoint> &points)
{
    QList<qint16> p{static_cast<qint16>(points.size())};
    for (const QPoint &pt : points)
        p << static_cast<qint16>(pt.x()) << static_cast<qint16>(pt.y());
    enregistrement(0x0325, p);
}

void EcritureWmf::arcs(quint16 fonction, const QRect &r, QPoint debut, QPoint fin)
{
    // The end point comes first, then the start point, each y before x, then the box. arc, corde
    // and secteur differ only in the function word.
    enregistrement(fonction, QList<qint16>{static_cast<qint16>(fin.y()), static_cast<qint16>(fin.x()),
                                           static_cast<qint16>(debut.y()), static_cast<qint16>(debut.x())}
                                 + boite(r));
}

void EcritureWmf::arc(const QRect &r, QPoint debut, QPoint fin)
{
    arcs(0x0817, r, debut, fin);
}

void EcritureWmf::corde(const QRect &r, QPoint debut, QPoint fin)
{
    arcs(0x0830, r, debut, fin);
}

void EcritureWmf::secteur(const QRect &r, QPoint debut, QPoint fin)
{
    arcs(0x081A, r, debut, fin);
}

QByteArray EcritureWmf::fichier() const
{
    QByteArray f;
    // Placeable header, its checksum the XOR of its first ten words.
    QByteArray entete;
    double_(entete, 0x9AC6CDD7);
    mot(entete, 0);
    mot(entete, 0);
    mot(entete, 0);
    mot(entete, static_cast<quint16>(m_largeur));
    mot(entete, static_cast<quint16>(m_hauteur));
    mot(entete, static_cast<quint16>(m_unites));
    double_(entete, 0);
    quint16 somme = 0;
    // The checksum covers bytes 0 to 19, the ten words written so far, and is appended as the
    // eleventh word.
    for (int i = 0; i < 20; i += 2)
        somme ^= static_cast<quint16>(static_cast<uchar>(entete.at(i)) | (static_cast<uchar>(entete.at(i + 1)) << 8));
    mot(entete, somme);
    f.append(entete);

    QByteArray fin;
    // The end record is a size of 3 words followed by a function word of 0.
    double_(fin, 3);
    mot(fin, 0);
    // The size in words covers the 9-word metafile header, the records and the end record, but not
    // the placeable header.
    const quint32 mots = 9 + static_cast<quint32>((m_enregistrements.size() + fin.size()) / 2);
    mot(f, 2);          // on disk
    mot(f, 9);
    mot(f, 0x0300);
    double_(f, mots);
    // The object count is the table's size, which is the peak number in use.
    mot(f, static_cast<quint16>(m_table.size()));
    // The largest record is never less than the 3-word end record.
    double_(f, qMax<quint32>(m_plusGrand, 3));
    mot(f, 0);
    f.append(m_enregistrements);
    f.append(fin);
    return f;
}
