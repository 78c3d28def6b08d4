/*
 * Parses a Windows metafile (WMF) held in memory into a wmf::Image. The order is an optional
 * placeable header, the standard header, then records up to the end record. Analyse walks the
 * records with bounded Lecteur views. It keeps the drawing state of a device context in m_etat,
 * with a SaveDC stack and an object table addressed by slot. Each drawing record becomes an
 * Operation carrying a copy of that state, and window changes become operations of their own. File
 * size, records, objects, operations, points, bitmap pixels and state depth are all bounded. Any
 * unknown or malformed record fails the whole read, reporting an Erreur and the offset of that
 * record.
 */
#include "investigations/metafichier.h"

#include "core/texte.h"

#include <QFile>

#include <optional>

namespace wmf {

namespace {

// Record functions understood.
enum Fonction : quint16 {
    // Each value is matched against the 16-bit function word of a record header. FinFichier stops
    // the record loop, and anything after it in the file is ignored. A function found neither here
    // nor in sansDessin fails the whole read.
    FinFichier = 0x0000,
    SauverEtat = 0x001E,
    ModeFond = 0x0102,
    ModeProjection = 0x0103,
    ModeTrace = 0x0104,
    ModeRelatif = 0x0105,
    ModeRemplissage = 0x0106,
    ModeEtirement = 0x0107,
    RestaurerEtat = 0x0127,
    ChoisirObjet = 0x012D,
    AlignementTexte = 0x012E,
    SupprimerObjet = 0x01F0,
    CouleurFond = 0x0201,
    CouleurTexte = 0x0209,
    OrigineFenetre = 0x020B,
    EtendueFenetre = 0x020C,
    TracerVers = 0x0213,
    AllerA = 0x0214,
    CreerStylo = 0x02FA,
    CreerPolice = 0x02FB,
    CreerPinceau = 0x02FC,
    PolygoneSimple = 0x0324,
    PolyligneSimple = 0x0325,
    EllipseSimple = 0x0418,
    RectangleSimple = 0x041B,
    TexteSimple = 0x0521,
    PolyPolygones = 0x0538,
    RectangleArrondiSimple = 0x061C,
    ArcSimple = 0x0817,
    SecteurSimple = 0x081A,
    CordeSimple = 0x0830,
    TexteEtendu = 0x0A32,
    OrigineFenetreDecalee = 0x020F,
    EtendueFenetreEchelle = 0x0410,
    PinceauMotifDib = 0x0142,
    CreerPalette = 0x00F7,
    CreerRegion = 0x06FF,
    MotifRectangle = 0x061D,
    EtirerDib = 0x0F43,
    DibEtireBlt = 0x0B41,
    DibBitBlt = 0x0940,
};

// Records that draw nothing on a picture played into its frame: comments, font
// mapping, palettes, the viewport (the frame takes its place), clipping, text
// spacing and layout. Their parameters are not read.
bool sansDessin(quint16 fonction)
{
    // Only the function word is tested here: lireEnregistrements already checked the record's size
    // and skipped its parameters, so returning true just lets the loop go on.
    switch (fonction) {
    case 0x0626:    // ESCAPE (comments of the writer)
    case 0x0231:    // SETMAPPERFLAGS
    case 0x0234:    // SELECTPALETTE
    case 0x0035:    // REALIZEPALETTE
    case 0x0037:    // SETPALENTRIES
    case 0x0139:    // RESIZEPALETTE
    case 0x0436:    // ANIMATEPALETTE
    case 0x020D:    // SETVIEWPORTORG
    case 0x020E:    // SETVIEWPORTEXT
    case 0x0211:    // OFFSETVIEWPORTORG
    case 0x0412:    // SCALEVIEWPORTEXT
    case 0x020A:    // SETTEXTJUSTIFICATION
    case 0x0108:    // SETTEXTCHAREXTRA
    case 0x0416:    // INTERSECTCLIPRECT
    case 0x0415:    // EXCLUDECLIPRECT
    case 0x0220:    // OFFSETCLIPRGN
    case 0x012C:    // SELECTCLIPREGION
    case 0x0149:    // SETLAYOUT
        return true;
    default:
        return false;
    }
}

// The raster operations of bitmaps that a picture uses.
std::optional<Melange> melangeDe(quint32 operationRaster)
{
    // Only these four operations map to a blend. Any other one in a bitmap record fails the read
    // with EnregistrementInconnu instead of drawing something different.
    switch (operationRaster) {
    case 0x00CC0020: return Melange::Copie;         // SRCCOPY
    case 0x008800C6: return Melange::Et;            // SRCAND
    case 0x00EE0086: return Melange::Ou;            // SRCPAINT
    case 0x00660046: return Melange::OuExclusif;    // SRCINVERT
    default: return std::nullopt;
    }
}

// MotifRectangle accepts only this raster operation: the rectangle is filled with the current
// brush.
constexpr quint32 copieMotif = 0x00F00021;     // PATCOPY

// Compared with the file's first 32-bit little-endian value to tell whether a placeable header
// comes first.
constexpr quint32 clePlacable = 0x9AC6CDD7;

// A bounded little-endian view of a block of bytes.
class Lecteur {
public:
    // Points into the caller's bytes without copying them, so the block must outlive the reader.
    // Copies are cheap and keep their own position, which lets code look ahead or read at an
    // offset without moving the original.
    Lecteur(const char *debut, qint64 taille) : m_debut(debut), m_taille(taille) {}

    // The only bounds check in the reader. mot, entier, double_, octet, octets and sauter read or
    // move without checking, so each caller must first prove with reste that the bytes are there.
    // A negative n is refused.
    bool reste(qint64 n) const { return n >= 0 && m_position + n <= m_taille; }
    qint64 position() const { return m_position; }
    qint64 restant() const { return m_taille - m_position; }

    quint16 mot()
    {
        const auto *o = reinterpret_cast<const uchar *>(m_debut + m_position);
        m_position += 2;
        // Little-endian: the bytes 0x34 then 0x12 give 0x1234; entier reads the same bytes as
        // signed, so 0xFFFF gives -1.
        return static_cast<quint16>(o[0] | (o[1] << 8));
    }
    qint16 entier() { return static_cast<qint16>(mot()); }
    quint32 double_()
    {
        const quint32 bas = mot();
        const quint32 haut = mot();
        // Low word first: words 0x5678 then 0x1234 give 0x12345678.
        return bas | (haut << 16);
    }
    quint8 octet()
    {
        const auto v = static_cast<quint8>(m_debut[m_position]);
        ++m_position;
        return v;
    }
    QByteArray octets(qint64 n)
    {
        // n must fit in an int; callers pass counts already bounded by their record.
        QByteArray b(m_debut + m_position, static_cast<int>(n));
        m_position += n;
        return b;
    }
    void sauter(qint64 n) { m_position += n; }

private:
    const char *m_debut;
    qint64 m_taille;
    qint64 m_position = 0;
};

// Inerte: a palette or a region, which takes an entry of the table and draws nothing.
enum class Sorte { Vide, Stylo, Pinceau, Police, Inerte };

// One slot of the object table. sorte says which of the three values is meaningful, and a Vide
// slot is free for creer.
struct Objet {
    Sorte sorte = Sorte::Vide;
    Stylo stylo;
    Pinceau pinceau;
    Police police;
};

// What SaveDC keeps.
struct Etat {
    // SauverEtat copies the whole state onto m_pile and RestaurerEtat brings it back; ajouter also
    // copies its drawing fields into each Operation.
    Stylo stylo;
    Pinceau pinceau;
    Police police;
    quint32 couleurtexte = 0;
    // Defaults: black text on an opaque white background, alternate filling, alignment 0, and pen
    // position and window origin at (0, 0).
    quint32 couleurfondtexte = 0xFFFFFF;
    bool fondopaque = true;
    bool remplissagealterne = true;
    int alignement = 0;
    QPoint position;
    QPoint origine;
    QPoint etendue;         // null until the file sets one: the picture's frame then
    // Set by the first window record. RestaurerEtat compares it, so returning to a state saved
    // before any window record still emits a window operation.
    bool fenetre = false;
};

// A device-independent bitmap as records hold it: an information header (40 bytes,
// or the 12 of the oldest form), a colour table, the rows bottom up unless the
// height is negative. Uncompressed 1, 4, 8, 16, 24 and 32 bits a pixel; a colour
// table of palette indices (couleursPalette) gives greys. The sizes are checked
// against the bytes there before anything is made.
std::optional<Bitmap> lireDib(Lecteur &p, bool couleursPalette, qint64 &pixels, bool *depuisLeBas = nullptr)
{
    // Needs the 12 bytes of the smallest header before peeking. The header is read through a copy,
    // so p moves only once the whole bitmap is decoded, at the end.
    if (!p.reste(12))
        return std::nullopt;
    Lecteur entete = p;
    const quint32 tailleEntete = entete.double_();
    qint64 largeur = 0;
    qint64 hauteur = 0;
    int bits = 0;
    quint32 compression = 0;
    quint32 couleursUtilisees = 0;
    int tailleCouleur = 4;
    // Oldest form: 16-bit width and signed 16-bit height, planes (skipped) and bit count. Its
    // colour entries are 3 bytes each.
    if (tailleEntete == 12) {
        largeur = entete.mot();
        hauteur = entete.entier();
        entete.sauter(2);
        bits = entete.mot();
        tailleCouleur = 3;
    } else if (tailleEntete >= 40 && p.reste(tailleEntete)) {
        largeur = static_cast<qint32>(entete.double_());
        hauteur = static_cast<qint32>(entete.double_());
        entete.sauter(2);
        bits = entete.mot();
        compression = entete.double_();
        entete.sauter(12);
        couleursUtilisees = entete.double_();
    } else {
        return std::nullopt;
    }
    // A positive height means rows are stored bottom up, a negative one top down. depuisLeBas
    // hands this back to the blit records, which need it to place their source rectangle.
    const bool basEnHaut = hauteur > 0;
    if (depuisLeBas)
        *depuisLeBas = basEnHaut;
    hauteur = qAbs(hauteur);
    if (largeur <= 0 || hauteur <= 0 || largeur > 32767 || hauteur > 32767)
        return std::nullopt;
    // Accepts only uncompressed data, or 32-bit data with compression 3. For the latter the 12
    // bytes of masks are skipped and its pixels are read like plain 32-bit ones.
    if (!(compression == 0 || (compression == 3 && bits == 32)))
        return std::nullopt;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return std::nullopt;
    // Only bitmaps of 8 bits or fewer have a table. An 8-bit bitmap with no count of colours used
    // gets 1 << 8 = 256 entries, and a count above 256 is refused.
    qint64 couleurs = bits <= 8 ? (couleursUtilisees != 0 ? couleursUtilisees : (1 << bits)) : 0;
    if (couleurs > 256)
        return std::nullopt;
    qint64 masques = compression == 3 ? 12 : 0;
    if (couleursPalette)
        tailleCouleur = 2;
    // Rows are padded to whole 32-bit words. Three pixels at 24 bits take (72 + 31) / 32 * 4 = 12
    // bytes; ten pixels at 1 bit take 4.
    const qint64 ligne = (largeur * bits + 31) / 32 * 4;
    const qint64 debutTable = tailleEntete + masques;
    // Example: a 40-byte header, no masks and 256 four-byte colours put the pixels 40 + 1024 =
    // 1064 bytes after the header's start.
    const qint64 debutPoints = debutTable + couleurs * tailleCouleur;
    // Checks that the table and every row lie inside the record before anything is allocated; from
    // here on the unchecked reads below stay in bounds.
    if (!p.reste(debutPoints + ligne * hauteur))
        return std::nullopt;
    // pixels is m_pixels, shared by every bitmap of the file, so the limit applies to their sum
    // and not to one bitmap.
    pixels += largeur * hauteur;
    if (pixels > pixelsMaximum)
        return std::nullopt;
    // Builds an opaque 0xAARRGGBB value: red 0x10, green 0x20 and blue 0x30 give 0xFF102030.
    auto rgb = [](int r, int g, int b) {
        return 0xFF000000u | (static_cast<quint32>(r) << 16) | (static_cast<quint32>(g) << 8) | static_cast<quint32>(b);
    };
    QList<quint32> table;
    Lecteur t = p;
    t.sauter(debutTable);
    for (qint64 i = 0; i < couleurs; ++i) {
        if (couleursPalette) {
            // Spreads the index over 0..255 by the table size: with 16 entries, index 15 gives 255
            // and index 3 gives 51. The & 0xFF keeps larger indexes within a byte.
            const int gris = static_cast<int>(t.mot() * 255 / qMax<qint64>(1, couleurs - 1)) & 0xFF;
            table.append(rgb(gris, gris, gris));
            continue;
        }
        // Colour entries are stored blue, green, red, followed by a padding byte in the 40-byte
        // form.
        const int b = t.octet();
        const int g = t.octet();
        const int r = t.octet();
        if (tailleCouleur == 4)
            t.sauter(1);
        table.append(rgb(r, g, b));
    }
    Bitmap image;
    image.largeur = static_cast<int>(largeur);
    image.hauteur = static_cast<int>(hauteur);
    image.pixels.resize(largeur * hauteur);
    for (qint64 y = 0; y < hauteur; ++y) {
        Lecteur r = p;
        r.sauter(debutPoints + ligne * y);
        // When rows are stored bottom up, data row y lands at image row hauteur - 1 - y, so the
        // image is always top down.
        quint32 *sortie = image.pixels.data() + largeur * (basEnHaut ? hauteur - 1 - y : y);
        quint32 octet = 0;
        for (qint64 x = 0; x < largeur; ++x) {
            quint32 c = 0;
            switch (bits) {
            case 1:
            case 4: {
                const int parOctet = 8 / bits;
                // Fetches a new byte at the first pixel it holds: every 8th pixel at 1 bit, every
                // 2nd pixel at 4 bits.
                if (x % parOctet == 0)
                    octet = r.octet();
                // The leftmost pixel sits in the high bits. At 4 bits, x = 0 shifts by 4 and x = 1
                // by 0; at 1 bit, x = 0 shifts by 7.
                const int decalage = 8 - bits * static_cast<int>(x % parOctet + 1);
                const int i = static_cast<int>((octet >> decalage) & ((1u << bits) - 1));
                // An index beyond a short colour table paints black rather than reading past the
                // table.
                c = i < table.size() ? table.at(i) : rgb(0, 0, 0);
                break;
            }
            case 8: {
                const int i = r.octet();
                c = i < table.size() ? table.at(i) : rgb(0, 0, 0);
                break;
            }
            case 16: {
                const quint16 v = r.mot();     // 5-5-5
                // Five bits per channel, scaled up: 31 gives 255, and 16 gives 16 * 255 / 31 =
                // 131.
                c = rgb(((v >> 10) & 31) * 255 / 31, ((v >> 5) & 31) * 255 / 31, (v & 31) * 255 / 31);
                break;
            }
            default: {
                const int b = r.octet();
                const int g = r.octet();
                const int rouge = r.octet();
                if (bits == 32)
                    r.sauter(1);
                c = rgb(rouge, g, b);
                break;
            }
            }
            sortie[x] = c;
        }
    }
    // Consumes exactly the header, masks, table and rows, leaving p on whatever follows the bitmap
    // in the record.
    p.sauter(debutPoints + ligne * hauteur);
    return image;
}

// The mean colour of a bitmap, as 0x00BBGGRR.
quint32 couleurMoyenne(const Bitmap &image)
{
    // Sums each channel of the 0xAARRGGBB pixels, then swaps them into the file's colour order:
    // pixels all 0xFF102030 give 0x302010. An empty bitmap divides by 1 and gives 0.
    qint64 r = 0, g = 0, b = 0;
    for (quint32 c : image.pixels) {
        r += (c >> 16) & 0xFF;
        g += (c >> 8) & 0xFF;
        b += c & 0xFF;
    }
    const qint64 n = qMax<qint64>(1, image.pixels.size());
    return static_cast<quint32>((r / n) | ((g / n) << 8) | ((b / n) << 16));
}

// Parses one byte array in a single pass. executer moves m_image out, so only its first call
// returns the picture.
class Analyse {
public:
    explicit Analyse(const QByteArray &donnees)
        : m_lecteur(donnees.constData(), donnees.size()), m_debutDonnees(donnees.constData())
    {
    }

    Lecture executer()
    {
        Lecture l;
        l.erreur = lireEntetes();
        // Each step runs only if the previous ones succeeded. The frame is checked after the
        // records because, without a placeable header, the window records are what set it.
        if (l.erreur == Erreur::Aucune)
            l.erreur = lireEnregistrements();
        if (l.erreur == Erreur::Aucune)
            cadreDeLaFenetre();
        // A file with neither a placeable header nor any window extent has no frame, and fails as
        // EnteteInvalide.
        if (l.erreur == Erreur::Aucune && !m_image.cadre.isValid())
            l.erreur = Erreur::EnteteInvalide;
        if (l.erreur == Erreur::Aucune)
            etenduesParDefaut();
        // On failure the image stays empty, and position gives the offset where the failing record
        // began (0 for a header error).
        if (l.erreur == Erreur::Aucune)
            l.image = std::move(m_image);
        else
            l.position = m_debutEnregistrement;
        return l;
    }

private:
    Erreur lireEntetes()
    {
        if (!m_lecteur.reste(4))
            return Erreur::Tronque;
        Lecteur essai = m_lecteur;
        if (essai.double_() == clePlacable) {
            if (!m_lecteur.reste(22 + 18))
                return Erreur::Tronque;
            quint16 somme = 0;
            // The checksum is the XOR of the ten words before it: key (2 words), handle, the four
            // bounds, units per inch and two reserved words.
            Lecteur mots = m_lecteur;
            for (int i = 0; i < 10; ++i)
                somme ^= mots.mot();
            m_lecteur.sauter(4);
            if (m_lecteur.mot() != 0)       // handle, always 0 on disk
                return Erreur::EnteteInvalide;
            const int gauche = m_lecteur.entier();
            const int haut = m_lecteur.entier();
            const int droite = m_lecteur.entier();
            const int bas = m_lecteur.entier();
            const int pouce = m_lecteur.mot();
            m_lecteur.sauter(4);
            if (m_lecteur.mot() != somme)
                return Erreur::SommeControle;
            if (droite <= gauche || bas <= haut || pouce == 0)
                return Erreur::EnteteInvalide;
            // QRect's bottom-right corner is inclusive, hence the - 1: left 0 and right 1000 give
            // a frame 1000 units wide.
            m_image.cadre = QRect(QPoint(gauche, haut), QPoint(droite - 1, bas - 1));
            m_image.unitesparpouce = pouce;
        } else {
            m_image.unitesparpouce = 0;
        }
        if (!m_lecteur.reste(18))
            return Erreur::Tronque;
        // Standard header, 18 bytes: type, header size in words (9), version, file size, object
        // count, largest record and member count.
        const quint16 type = m_lecteur.mot();
        const quint16 tailleEntete = m_lecteur.mot();
        const quint16 version = m_lecteur.mot();
        m_lecteur.sauter(4);                // size of the file in words, not trusted
        const quint16 objets = m_lecteur.mot();
        m_lecteur.sauter(4 + 2);            // largest record, unused member count
        if ((type != 1 && type != 2) || tailleEntete != 9 || (version != 0x0100 && version != 0x0300))
            return Erreur::EnteteInvalide;
        if (objets > objetsMaximum)
            return Erreur::TropDObjets;
        // Creates one Vide slot per object the header announces. Records name objects by slot
        // index, and creating more objects than slots fails with TableObjetsPleine.
        m_objets.resize(objets);
        return Erreur::Aucune;
    }

    Erreur lireEnregistrements()
    {
        for (;;) {
            m_debutEnregistrement = m_lecteur.position();
            if (!m_lecteur.reste(6))
                return m_lecteur.restant() == 0 ? Erreur::SansFin : Erreur::Tronque;
            const quint32 mots = m_lecteur.double_();
            const quint16 fonction = m_lecteur.mot();
            // The size is in words and includes the 6-byte header, so 3 means no parameters: mots
            // = 5 leaves 4 bytes.
            if (mots < 3 || mots > static_cast<quint32>(tailleMaximale / 2)
                || !m_lecteur.reste((static_cast<qint64>(mots) - 3) * 2))
                return Erreur::TailleEnregistrement;
            const qint64 taille = (static_cast<qint64>(mots) - 3) * 2;
            // Each handler reads through a reader bounded to its own record, so a short record
            // fails its besoin check instead of reading into the next one. m_lecteur skips the
            // whole record, however much the handler read.
            Lecteur parametres(m_debutDonnees + m_lecteur.position(), taille);
            m_lecteur.sauter(taille);
            if (fonction == FinFichier)
                return Erreur::Aucune;
            const Erreur e = enregistrement(fonction, parametres);
            if (e != Erreur::Aucune)
                return e;
        }
    }

    Erreur ajouter(Operation op, bool sansStylo = false)
    {
        // Two caps apply: the number of operations, and the running total of points across all
        // operations.
        if (m_image.operations.size() >= operationsMaximum)
            return Erreur::TropDOperations;
        m_points += op.points.size();
        if (m_points > pointsMaximum)
            return Erreur::TropDOperations;
        // The first drawing fixes the frame from the window then in force; window operations
        // themselves do not fix it.
        if (op.forme != Forme::Fenetre)
            cadreDeLaFenetre();
        // Every operation gets its own copy of the current state, so later changes to m_etat leave
        // operations already added unchanged.
        op.stylo = m_etat.stylo;
        if (sansStylo)
            op.stylo.style = 5;
        op.pinceau = m_etat.pinceau;
        op.police = m_etat.police;
        op.couleurtexte = m_etat.couleurtexte;
        op.couleurfondtexte = m_etat.couleurfondtexte;
        op.fondopaque = m_etat.fondopaque;
        op.remplissagealterne = m_etat.remplissagealterne;
        op.alignement = m_etat.alignement;
        m_image.operations.append(std::move(op));
        return Erreur::Aucune;
    }

    // Without a placeable header, the picture's frame is the window in force at the
    // first drawing (or at the end), once the file has set its extent.
    void cadreDeLaFenetre()
    {
        // Set at most once: a valid frame, whether from the placeable header or an earlier window,
        // is never replaced.
        if (m_image.cadre.isValid() || m_etat.etendue.isNull())
            return;
        m_image.cadre = QRect(m_etat.origine.x(), m_etat.origine.y(), m_etat.etendue.x(), m_etat.etendue.y())
                            .normalized();
    }

    Erreur fenetreChangee()
    {
        // Records the window as an operation, in file order between the drawings it applies to.
        m_etat.fenetre = true;
        Operation op;
        op.forme = Forme::Fenetre;
        op.rect = QRect(m_etat.origine.x(), m_etat.origine.y(), m_etat.etendue.x(), m_etat.etendue.y());
        // Keeps the operation's index so etenduesParDefaut can size it once the frame is known.
        if (m_etat.etendue.isNull())
            m_sansEtendue.append(m_image.operations.size());
        return ajouter(std::move(op));
    }

    // A window whose extent the file never set spans the picture's frame from its
    // origin, as a player fitting the picture to its frame takes it (the extent of a
    // bare device context, one unit, would blow one unit up to the whole frame).
    void etenduesParDefaut()
    {
        // Runs only after the frame was found valid. Each such window keeps its own origin and
        // takes the frame's width and height.
        for (qsizetype i : std::as_const(m_sansEtendue))
            m_image.operations[i].rect.setSize(m_image.cadre.size());
    }

    // Four coordinates stored bottom, right, top, left.
    static QRect boite(Lecteur &p)
    {
        // Bottom 100, right 200, top 10, left 20 give the corners (20, 10) and (200, 100).
        const int bas = p.entier();
        const int droite = p.entier();
        const int haut = p.entier();
        const int gauche = p.entier();
        return QRect(QPoint(gauche, haut), QPoint(droite, bas));
    }

    static Erreur lirePoints(Lecteur &p, int nombre, QList<QPoint> &points)
    {
        // Each point takes 4 bytes, x before y, unlike the single points of other records, which
        // store y first.
        if (nombre < 0 || !p.reste(static_cast<qint64>(nombre) * 4))
            return Erreur::NombreInvalide;
        if (nombre > pointsMaximum)
            return Erreur::TropDOperations;
        points.reserve(nombre);
        for (int i = 0; i < nombre; ++i) {
            const int x = p.entier();
            const int y = p.entier();
            points.append(QPoint(x, y));
        }
        return Erreur::Aucune;
    }

    Erreur creer(const Objet &objet)
    {
        // Takes the lowest free slot. With three slots, a pen goes to 0 and a brush to 1; after 0
        // is deleted, the next font goes to 0 again.
        for (Objet &o : m_objets) {
            if (o.sorte == Sorte::Vide) {
                o = objet;
                return Erreur::Aucune;
            }
        }
        return Erreur::TableObjetsPleine;
    }

    Erreur enregistrement(quint16 fonction, Lecteur &p)
    {
        // The smallest parameter block of each record.
        auto besoin = [&p](qint64 n) { return p.reste(n); };
        switch (fonction) {
        case ModeProjection:
        case ModeTrace:
        case ModeRelatif:
        case ModeEtirement:
            // Mapping, drawing, relative and stretch modes are only checked for their parameter
            // and have no effect on the picture.
            return besoin(2) ? Erreur::Aucune : Erreur::NombreInvalide;
        case ModeFond:
            if (!besoin(2))
                return Erreur::NombreInvalide;
            // 2 is the opaque background mode; any other value makes the background transparent.
            m_etat.fondopaque = p.mot() == 2;
            return Erreur::Aucune;
        case ModeRemplissage:
            if (!besoin(2))
                return Erreur::NombreInvalide;
            // 2 selects winding filling; any other value keeps alternate filling.
            m_etat.remplissagealterne = p.mot() != 2;
            return Erreur::Aucune;
        case AlignementTexte:
            if (!besoin(2))
                return Erreur::NombreInvalide;
            m_etat.alignement = p.mot();
            return Erreur::Aucune;
        case CouleurFond:
            if (!besoin(4))
                return Erreur::NombreInvalide;
            // Colours are stored 0x00BBGGRR; the top byte is dropped.
            m_etat.couleurfondtexte = p.double_() & 0xFFFFFF;
            return Erreur::Aucune;
        case CouleurTexte:
            if (!besoin(4))
                return Erreur::NombreInvalide;
            m_etat.couleurtexte = p.double_() & 0xFFFFFF;
            return Erreur::Aucune;
        case OrigineFenetre:
        case EtendueFenetre: {
            if (!besoin(4))
                return Erreur::NombreInvalide;
            // Window records store y before x. Both an origin and an accepted extent add a window
            // operation.
            const int y = p.entier();
            const int x = p.entier();
            if (fonction == OrigineFenetre) {
                m_etat.origine = QPoint(x, y);
            } else {
                // An extent of zero is refused by the device and leaves the window as it was.
                if (x == 0 || y == 0)
                    return Erreur::Aucune;
                m_etat.etendue = QPoint(x, y);
            }
            return fenetreChangee();
        }
        case SauverEtat:
            // profondeurMaximale bounds the stack, so a file made only of save records cannot grow
            // it without limit.
            if (m_pile.size() >= profondeurMaximale)
                return Erreur::PileEtats;
            m_pile.append(m_etat);
            return Erreur::Aucune;
        case RestaurerEtat: {
            if (!besoin(2))
                return Erreur::NombreInvalide;
            const int n = p.entier();
            // Negative: that many levels back; positive: that level counted from 1.
            const qsizetype niveau = n < 0 ? m_pile.size() + n : n - 1;
            // With three saved states, n = -1 gives level 2 (the last) and n = 1 gives level 0
            // (the first). n = -4 or 4 falls outside the stack and fails, and 0 is refused.
            if (n == 0 || niveau < 0 || niveau >= m_pile.size())
                return Erreur::PileEtats;
            const bool fenetreAvant = m_etat.fenetre;
            const QPoint origine = m_etat.origine;
            const QPoint etendue = m_etat.etendue;
            m_etat = m_pile.at(niveau);
            // Drops the restored level and every level above it: restoring level 0 empties the
            // stack.
            m_pile.resize(niveau);
            // Only a change of window emits a window operation, so the operation stream follows
            // the window of the restored state.
            if (m_etat.fenetre != fenetreAvant || m_etat.origine != origine || m_etat.etendue != etendue)
                return fenetreChangee();
            return Erreur::Aucune;
        }
        case ChoisirObjet:
        case SupprimerObjet: {
            if (!besoin(2))
                return Erreur::NombreInvalide;
            const int indice = p.mot();
            if (indice >= m_objets.size() || m_objets.at(indice).sorte == Sorte::Vide)
                return Erreur::ObjetInvalide;
            Objet &o = m_objets[indice];
            if (fonction == SupprimerObjet) {
                // Frees the slot for creer. The state keeps its own copies, so a deleted pen that
                // was selected stays in use.
                o = Objet();
                return Erreur::Aucune;
            }
            // Selecting copies the object into the state; palettes and regions change nothing.
            switch (o.sorte) {
            case Sorte::Stylo: m_etat.stylo = o.stylo; break;
            case Sorte::Pinceau: m_etat.pinceau = o.pinceau; break;
            case Sorte::Police: m_etat.police = o.police; break;
            case Sorte::Inerte:
            case Sorte::Vide: break;
            }
            return Erreur::Aucune;
        }
        case CreerStylo: {
            if (!besoin(10))
                return Erreur::NombreInvalide;
            Objet o;
            o.sorte = Sorte::Stylo;
            // Only the low four bits are the style, so the > 8 test refuses 9 to 15. The second
            // width word is skipped.
            o.stylo.style = p.mot() & 0x0F;
            o.stylo.largeur = p.entier();
            p.sauter(2);
            o.stylo.couleur = p.double_() & 0xFFFFFF;
            if (o.stylo.style > 8 || o.stylo.largeur < 0)
                return Erreur::NombreInvalide;
            return creer(o);
        }
        case CreerPinceau: {
            if (!besoin(8))
                return Erreur::NombreInvalide;
            Objet o;
            o.sorte = Sorte::Pinceau;
            // Reads style, colour and hatch. A hatch above 5 is refused only with style 2.
            o.pinceau.style = p.mot();
            o.pinceau.couleur = p.double_() & 0xFFFFFF;
            o.pinceau.hachure = p.mot();
            // Pattern and picture brushes come in other records; only these three
            // styles are meaningful here.
            if (o.pinceau.style > 2 || (o.pinceau.style == 2 && o.pinceau.hachure > 5))
                return Erreur::NombreInvalide;
            return creer(o);
        }
        case CreerPolice: {
            if (!besoin(18))
                return Erreur::NombreInvalide;
            Objet o;
            o.sorte = Sorte::Police;
            // The 18 fixed bytes are height, 6 skipped, weight, italic, underline and 6 more
            // skipped. The face name that follows may be short or absent.
            o.police.hauteur = p.entier();
            p.sauter(6);                    // width, escapement, orientation
            o.police.graisse = p.entier();
            o.police.italique = p.octet() != 0;
            o.police.souligne = p.octet() != 0;
            p.sauter(6);                    // strike-out, charset, precisions, quality, pitch
            // Takes at most 32 bytes of name, cut at the first NUL; without a NUL the whole slice
            // is used, and an absent name is empty.
            const QByteArray nom = p.octets(qMin<qint64>(p.restant(), 32));
            const int fin = nom.indexOf('\0');
            o.police.nom = texte::depuisAnsi(fin < 0 ? nom : nom.left(fin));
            return creer(o);
        }
        case AllerA:
        case TracerVers: {
            if (!besoin(4))
                return Erreur::NombreInvalide;
            const int y = p.entier();
            const int x = p.entier();
            // Both records move the current position. Only TracerVers draws, from the previous
            // position (initially (0, 0)) to the new one.
            const QPoint depart = m_etat.position;
            m_etat.position = QPoint(x, y);
            if (fonction == AllerA)
                return Erreur::Aucune;
            Operation op;
            op.forme = Forme::Ligne;
            op.points = {depart, m_etat.position};
            return ajouter(std::move(op));
        }
        case RectangleSimple:
        case EllipseSimple: {
            if (!besoin(8))
                return Erreur::NombreInvalide;
            Operation op;
            op.forme = fonction == RectangleSimple ? Forme::Rectangle : Forme::Ellipse;
            op.rect = boite(p);
            return ajouter(std::move(op));
        }
        case RectangleArrondiSimple: {
            if (!besoin(12))
                return Erreur::NombreInvalide;
            Operation op;
            op.forme = Forme::RectangleArrondi;
            // The corner height comes before the width; the box follows in boite's order.
            const int h = p.entier();
            const int l = p.entier();
            op.coins = QPoint(l, h);
            op.rect = boite(p);
            return ajouter(std::move(op));
        }
        case ArcSimple:
        case SecteurSimple:
        case CordeSimple: {
            if (!besoin(16))
                return Erreur::NombreInvalide;
            Operation op;
            op.forme = fonction == ArcSimple ? Forme::Arc
                                             : (fonction == SecteurSimple ? Forme::Secteur : Forme::Corde);
            // The end point comes first, then the start, each y before x; points keeps them as
            // start then end.
            const int yf = p.entier();
            const int xf = p.entier();
            const int yd = p.entier();
            const int xd = p.entier();
            op.points = {QPoint(xd, yd), QPoint(xf, yf)};
            op.rect = boite(p);
            return ajouter(std::move(op));
        }
        case PolygoneSimple:
        case PolyligneSimple: {
            if (!besoin(2))
                return Erreur::NombreInvalide;
            Operation op;
            op.forme = fonction == PolygoneSimple ? Forme::Polygone : Forme::Polyligne;
            // The count is read as signed, so a stored count above 32767 turns negative and
            // lirePoints refuses it.
            const Erreur e = lirePoints(p, p.entier(), op.points);
            if (e != Erreur::Aucune)
                return e;
            return ajouter(std::move(op));
        }
        case PolyPolygones: {
            if (!besoin(2))
                return Erreur::NombreInvalide;
            // Layout: the polygon count, one point count per polygon, then all points in one run.
            // tailles keeps the counts so the points can be split again.
            const int polygones = p.mot();
            if (!p.reste(static_cast<qint64>(polygones) * 2))
                return Erreur::NombreInvalide;
            Operation op;
            op.forme = Forme::PolyPolygone;
            qint64 total = 0;
            for (int i = 0; i < polygones; ++i) {
                const int n = p.mot();
                op.tailles.append(n);
                total += n;
            }
            // The sum is checked before lirePoints: each count can reach 65535, so their total can
            // exceed an int.
            if (total > pointsMaximum)
                return Erreur::TropDOperations;
            const Erreur e = lirePoints(p, static_cast<int>(total), op.points);
            if (e != Erreur::Aucune)
                return e;
            return ajouter(std::move(op));
        }
        case TexteSimple: {
            if (!besoin(2))
                return Erreur::NombreInvalide;
            const int longueur = p.entier();
            // The string is padded to an even length, so longueur 5 takes 6 bytes, and the record
            // must hold those 6 bytes plus y and x.
            const qint64 place = (static_cast<qint64>(longueur) + 1) / 2 * 2;
            if (longueur < 0 || !p.reste(place + 4))
                return Erreur::NombreInvalide;
            Operation op;
            op.forme = Forme::Texte;
            op.texte = texte::depuisAnsi(p.octets(longueur));
            p.sauter(place - longueur);
            const int y = p.entier();
            const int x = p.entier();
            op.points = {QPoint(x, y)};
            return ajouter(std::move(op));
        }
        case TexteEtendu: {
            if (!besoin(8))
                return Erreur::NombreInvalide;
            const int y = p.entier();
            const int x = p.entier();
            // y and x come before the length and options. A character-spacing array after the
            // string, if any, is not read.
            const int longueur = p.entier();
            const quint16 options = p.mot();
            if ((options & 0x0006) != 0) {  // clipping or opaque rectangle
                if (!besoin(8))
                    return Erreur::NombreInvalide;
                p.sauter(8);
            }
            if (longueur < 0 || !p.reste(longueur))
                return Erreur::NombreInvalide;
            Operation op;
            op.forme = Forme::Texte;
            op.texte = texte::depuisAnsi(p.octets(longueur));
            op.points = {QPoint(x, y)};
            return ajouter(std::move(op));
        }
        case OrigineFenetreDecalee: {
            if (!besoin(4))
                return Erreur::NombreInvalide;
            const int y = p.entier();
            const int x = p.entier();
            // Summed in 64 bits; the result must stay within 1 << 20 = 1048576 of zero.
            const qint64 nx = static_cast<qint64>(m_etat.origine.x()) + x;
            const qint64 ny = static_cast<qint64>(m_etat.origine.y()) + y;
            // Within what the coordinates of a record can reach from there.
            if (qAbs(nx) > 1 << 20 || qAbs(ny) > 1 << 20)
                return Erreur::NombreInvalide;
            m_etat.origine = QPoint(static_cast<int>(nx), static_cast<int>(ny));
            return fenetreChangee();
        }
        case EtendueFenetreEchelle: {
            if (!besoin(8))
                return Erreur::NombreInvalide;
            // Stored as y divisor, y factor, x divisor, x factor. An extent of (1000, 500) scaled
            // by x 1/2 and y 3/1 gives (500, 1500).
            const int yDiviseur = p.entier();
            const int yFacteur = p.entier();
            const int xDiviseur = p.entier();
            const int xFacteur = p.entier();
            if (yDiviseur == 0 || xDiviseur == 0)
                return Erreur::NombreInvalide;
            QPoint etendue = m_etat.etendue;
            // Before any extent is set, the placeable frame's size is what gets scaled. With
            // neither, x and y come out 0 and the record changes nothing.
            if (etendue.isNull() && m_image.cadre.isValid())
                etendue = QPoint(m_image.cadre.width(), m_image.cadre.height());
            const qint64 x = static_cast<qint64>(etendue.x()) * xFacteur / xDiviseur;
            const qint64 y = static_cast<qint64>(etendue.y()) * yFacteur / yDiviseur;
            if (x == 0 || y == 0 || qAbs(x) > 32767 || qAbs(y) > 32767)
                return Erreur::Aucune;      // refused by the device: the window stays
            m_etat.etendue = QPoint(static_cast<int>(x), static_cast<int>(y));
            return fenetreChangee();
        }
        case CreerPalette:
        case CreerRegion: {
            // The parameters are not read, but a slot is still taken: later records name objects
            // by slot index, so skipping it would shift every later index.
            Objet o;
            o.sorte = Sorte::Inerte;
            return creer(o);
        }
        case PinceauMotifDib: {
            // A pattern brush, painted with the pattern's mean colour.
            if (!besoin(4))
                return Erreur::NombreInvalide;
            p.sauter(2);                    // style: the bitmap is a DIB either way
            // A usage word of 1 means the colour table holds palette indices, which lireDib turns
            // into greys.
            const bool palette = p.mot() == 1;
            const std::optional<Bitmap> motif = lireDib(p, palette, m_pixels);
            if (!motif)
                return Erreur::NombreInvalide;
            Objet o;
            o.sorte = Sorte::Pinceau;
            o.pinceau.couleur = couleurMoyenne(*motif);
            return creer(o);
        }
        case MotifRectangle: {
            // A rectangle filled with the brush, without the pen.
            if (!besoin(12))
                return Erreur::NombreInvalide;
            const quint32 operationRaster = p.double_();
            const int hauteur = p.entier();
            const int largeur = p.entier();
            const int y = p.entier();
            const int x = p.entier();
            // The rectangle is stored as height, width, y, x. Only a plain pattern copy is drawn;
            // any other operation fails the read.
            if (operationRaster != copieMotif)
                return Erreur::EnregistrementInconnu;
            Operation op;
            op.forme = Forme::Rectangle;
            op.rect = QRect(x, y, largeur, hauteur);
            return ajouter(std::move(op), true);
        }
        case EtirerDib:
        case DibEtireBlt:
        case DibBitBlt: {
            // Fixed parameters before the bitmap: 22 bytes for EtirerDib (operation, usage word,
            // eight coordinates), 20 for DibEtireBlt (no usage word), 16 for DibBitBlt (one shared
            // size).
            if (!besoin(fonction == DibBitBlt ? 16 : (fonction == EtirerDib ? 22 : 20)))
                return Erreur::NombreInvalide;
            const quint32 operationRaster = p.double_();
            bool palette = false;
            QRect source;
            QRect cible;
            if (fonction == EtirerDib) {
                palette = p.mot() == 1;
                const int hs = p.entier(), ls = p.entier(), ys = p.entier(), xs = p.entier();
                const int hc = p.entier(), lc = p.entier(), yc = p.entier(), xc = p.entier();
                source = QRect(xs, ys, ls, hs);
                cible = QRect(xc, yc, lc, hc);
            } else if (fonction == DibEtireBlt) {
                const int hs = p.entier(), ls = p.entier(), ys = p.entier(), xs = p.entier();
                const int hc = p.entier(), lc = p.entier(), yc = p.entier(), xc = p.entier();
                source = QRect(xs, ys, ls, hs);
                cible = QRect(xc, yc, lc, hc);
            } else {
                // Stored as source y, source x, height, width, then target y and x. Source and
                // target share one size, so nothing is stretched.
                const int ys = p.entier(), xs = p.entier(), h = p.entier(), l = p.entier();
                const int yc = p.entier(), xc = p.entier();
                source = QRect(xs, ys, l, h);
                cible = QRect(xc, yc, l, h);
            }
            // Checked before the bitmap is decoded, so an unsupported operation costs no decoding.
            const std::optional<Melange> melange = melangeDe(operationRaster);
            if (!melange)
                return Erreur::EnregistrementInconnu;
            bool depuisLeBas = true;
            const std::optional<Bitmap> bitmap = lireDib(p, palette, m_pixels, &depuisLeBas);
            if (!bitmap)
                return Erreur::NombreInvalide;
            // The source's origin is the lower left corner of a bitmap stored bottom up.
            if (depuisLeBas)
                source.moveTop(bitmap->hauteur - source.y() - source.height());
            // Flip example: bitmap height 100, source y 10 and height 20 give a top of 70. The
            // source is then clipped to the bitmap; an empty source or a zero-sized target draws
            // nothing, but the record still succeeds.
            source = source.normalized().intersected(QRect(0, 0, bitmap->largeur, bitmap->hauteur));
            if (source.isEmpty() || cible.width() == 0 || cible.height() == 0)
                return Erreur::Aucune;
            Operation op;
            op.forme = Forme::Bitmap;
            op.rect = cible;
            op.source = source;
            op.bitmap = *bitmap;
            op.melange = *melange;
            return ajouter(std::move(op));
        }
        default:
            return sansDessin(fonction) ? Erreur::Aucune : Erreur::EnregistrementInconnu;
        }
    }

    Lecteur m_lecteur;
    // Start of the whole file, used to build each record's bounded parameter reader.
    const char *m_debutDonnees;
    qint64 m_debutEnregistrement = 0;
    Image m_image;
    // Sized from the header's object count; its indexes are the object numbers the records use.
    QList<Objet> m_objets;
    QList<Etat> m_pile;
    Etat m_etat;
    qint64 m_points = 0;
    qint64 m_pixels = 0;                // of the bitmaps read
    QList<qsizetype> m_sansEtendue;     // window operations to give the frame's extent
};

} // namespace

Lecture lire(const QByteArray &octets)
{
    // The size is checked before any parsing, so no byte of a file over the limit is examined.
    if (octets.size() > tailleMaximale) {
        Lecture l;
        l.erreur = Erreur::TropGrand;
        return l;
    }
    return Analyse(octets).executer();
}

Lecture lirefichier(const QString &chemin)
{
    Lecture l;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        l.erreur = Erreur::Absent;
        return l;
    }
    if (f.size() > tailleMaximale) {
        l.erreur = Erreur::TropGrand;
        return l;
    }
    // Reading one byte more than the limit lets lire catch a file that grew after its size was
    // checked.
    const QByteArray octets = f.read(tailleMaximale + 1);
    return lire(octets);
}

QString description(Erreur e)
{
    switch (e) {
    case Erreur::Aucune: return QStringLiteral("image lue");
    case Erreur::Absent: return QStringLiteral("fichier introuvable ou illisible");
    case Erreur::TropGrand: return QStringLiteral("fichier trop grand");
    case Erreur::Tronque: return QStringLiteral("fichier tronqué");
    case Erreur::EnteteInvalide: return QStringLiteral("en-tête invalide");
    case Erreur::SommeControle: return QStringLiteral("somme de contrôle de l'en-tête fausse");
    case Erreur::TailleEnregistrement: return QStringLiteral("taille d'enregistrement impossible");
    case Erreur::TropDObjets: return QStringLiteral("table d'objets trop grande");
    case Erreur::ObjetInvalide: return QStringLiteral("objet inexistant");
    case Erreur::TableObjetsPleine: return QStringLiteral("table d'objets pleine");
    case Erreur::TropDOperations: return QStringLiteral("trop d'opérations de dessin");
    case Erreur::NombreInvalide: return QStringLiteral("paramètres d'enregistrement invalides");
    case Erreur::PileEtats: return QStringLiteral("sauvegarde d'état introuvable ou trop profonde");
    case Erreur::EnregistrementInconnu: return QStringLiteral("enregistrement inconnu");
    case Erreur::SansFin: return QStringLiteral("fin de fichier absente");
    }
    // Reached only for a value outside the cases above, giving an empty text.
    return {};
}

} // namespace wmf
