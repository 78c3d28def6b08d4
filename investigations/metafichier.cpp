#include "investigations/metafichier.h"

#include "core/texte.h"

#include <QFile>

#include <optional>

namespace wmf {

namespace {

// Record functions understood.
enum Fonction : quint16 {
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
};

constexpr quint32 clePlacable = 0x9AC6CDD7;

// A bounded little-endian view of a block of bytes.
class Lecteur {
public:
    Lecteur(const char *debut, qint64 taille) : m_debut(debut), m_taille(taille) {}

    bool reste(qint64 n) const { return n >= 0 && m_position + n <= m_taille; }
    qint64 position() const { return m_position; }
    qint64 restant() const { return m_taille - m_position; }

    quint16 mot()
    {
        const auto *o = reinterpret_cast<const uchar *>(m_debut + m_position);
        m_position += 2;
        return static_cast<quint16>(o[0] | (o[1] << 8));
    }
    qint16 entier() { return static_cast<qint16>(mot()); }
    quint32 double_()
    {
        const quint32 bas = mot();
        const quint32 haut = mot();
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

enum class Sorte { Vide, Stylo, Pinceau, Police };

struct Objet {
    Sorte sorte = Sorte::Vide;
    Stylo stylo;
    Pinceau pinceau;
    Police police;
};

// What SaveDC keeps.
struct Etat {
    Stylo stylo;
    Pinceau pinceau;
    Police police;
    quint32 couleurtexte = 0;
    quint32 couleurfondtexte = 0xFFFFFF;
    bool fondopaque = true;
    bool remplissagealterne = true;
    int alignement = 0;
    QPoint position;
    QPoint origine;
    QPoint etendue;         // null until the file sets one: the picture's frame then
    bool fenetre = false;
};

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
        if (l.erreur == Erreur::Aucune)
            l.erreur = lireEnregistrements();
        if (l.erreur == Erreur::Aucune)
            cadreDeLaFenetre();
        if (l.erreur == Erreur::Aucune && !m_image.cadre.isValid())
            l.erreur = Erreur::EnteteInvalide;
        if (l.erreur == Erreur::Aucune)
            etenduesParDefaut();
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
            m_image.cadre = QRect(QPoint(gauche, haut), QPoint(droite - 1, bas - 1));
            m_image.unitesparpouce = pouce;
        } else {
            m_image.unitesparpouce = 0;
        }
        if (!m_lecteur.reste(18))
            return Erreur::Tronque;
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
            if (mots < 3 || mots > static_cast<quint32>(tailleMaximale / 2)
                || !m_lecteur.reste((static_cast<qint64>(mots) - 3) * 2))
                return Erreur::TailleEnregistrement;
            const qint64 taille = (static_cast<qint64>(mots) - 3) * 2;
            Lecteur parametres(m_debutDonnees + m_lecteur.position(), taille);
            m_lecteur.sauter(taille);
            if (fonction == FinFichier)
                return Erreur::Aucune;
            const Erreur e = enregistrement(fonction, parametres);
            if (e != Erreur::Aucune)
                return e;
        }
    }

    Erreur ajouter(Operation op)
    {
        if (m_image.operations.size() >= operationsMaximum)
            return Erreur::TropDOperations;
        m_points += op.points.size();
        if (m_points > pointsMaximum)
            return Erreur::TropDOperations;
        if (op.forme != Forme::Fenetre)
            cadreDeLaFenetre();
        op.stylo = m_etat.stylo;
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
        if (m_image.cadre.isValid() || m_etat.etendue.isNull())
            return;
        m_image.cadre = QRect(m_etat.origine.x(), m_etat.origine.y(), m_etat.etendue.x(), m_etat.etendue.y())
                            .normalized();
    }

    Erreur fenetreChangee()
    {
        m_etat.fenetre = true;
        Operation op;
        op.forme = Forme::Fenetre;
        op.rect = QRect(m_etat.origine.x(), m_etat.origine.y(), m_etat.etendue.x(), m_etat.etendue.y());
        if (m_etat.etendue.isNull())
            m_sansEtendue.append(m_image.operations.size());
        return ajouter(std::move(op));
    }

    // A window whose extent the file never set spans the picture's frame from its
    // origin, as a player fitting the picture to its frame takes it (the extent of a
    // bare device context, one unit, would blow one unit up to the whole frame).
    void etenduesParDefaut()
    {
        for (qsizetype i : std::as_const(m_sansEtendue))
            m_image.operations[i].rect.setSize(m_image.cadre.size());
    }

    // Four coordinates stored bottom, right, top, left.
    static QRect boite(Lecteur &p)
    {
        const int bas = p.entier();
        const int droite = p.entier();
        const int haut = p.entier();
        const int gauche = p.entier();
        return QRect(QPoint(gauche, haut), QPoint(droite, bas));
    }

    static Erreur lirePoints(Lecteur &p, int nombre, QList<QPoint> &points)
    {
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
            return besoin(2) ? Erreur::Aucune : Erreur::NombreInvalide;
        case ModeFond:
            if (!besoin(2))
                return Erreur::NombreInvalide;
            m_etat.fondopaque = p.mot() == 2;
            return Erreur::Aucune;
        case ModeRemplissage:
            if (!besoin(2))
                return Erreur::NombreInvalide;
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
            if (n == 0 || niveau < 0 || niveau >= m_pile.size())
                return Erreur::PileEtats;
            const bool fenetreAvant = m_etat.fenetre;
            const QPoint origine = m_etat.origine;
            const QPoint etendue = m_etat.etendue;
            m_etat = m_pile.at(niveau);
            m_pile.resize(niveau);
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
                o = Objet();
                return Erreur::Aucune;
            }
            switch (o.sorte) {
            case Sorte::Stylo: m_etat.stylo = o.stylo; break;
            case Sorte::Pinceau: m_etat.pinceau = o.pinceau; break;
            case Sorte::Police: m_etat.police = o.police; break;
            case Sorte::Vide: break;
            }
            return Erreur::Aucune;
        }
        case CreerStylo: {
            if (!besoin(10))
                return Erreur::NombreInvalide;
            Objet o;
            o.sorte = Sorte::Stylo;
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
            o.police.hauteur = p.entier();
            p.sauter(6);                    // width, escapement, orientation
            o.police.graisse = p.entier();
            o.police.italique = p.octet() != 0;
            o.police.souligne = p.octet() != 0;
            p.sauter(6);                    // strike-out, charset, precisions, quality, pitch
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
            const Erreur e = lirePoints(p, p.entier(), op.points);
            if (e != Erreur::Aucune)
                return e;
            return ajouter(std::move(op));
        }
        case PolyPolygones: {
            if (!besoin(2))
                return Erreur::NombreInvalide;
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
        default:
            return Erreur::EnregistrementInconnu;
        }
    }

    Lecteur m_lecteur;
    const char *m_debutDonnees;
    qint64 m_debutEnregistrement = 0;
    Image m_image;
    QList<Objet> m_objets;
    QList<Etat> m_pile;
    Etat m_etat;
    qint64 m_points = 0;
    QList<qsizetype> m_sansEtendue;     // window operations to give the frame's extent
};

} // namespace

Lecture lire(const QByteArray &octets)
{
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
    return {};
}

} // namespace wmf
