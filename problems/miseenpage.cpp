#include "problems/miseenpage.h"

#include "core/texte.h"

#include <QList>

namespace {

constexpr double gauche = 320.0;       // left edge of the line labels
constexpr double limite = 6100.0;      // a line stays narrower than this
constexpr double debutSuite = 340.0;   // where the second segment of a group starts
constexpr int nombreSegments = 20;
const QChar espaceInsecable(0x00A0);

QString sansBlancsFin(QString t)
{
    while (t.endsWith(QLatin1Char(' ')))
        t.chop(1);
    return t;
}

bool finDeClause(QChar c, bool virgule)
{
    return c == QLatin1Char('.') || c == QLatin1Char('?') || c == QLatin1Char(';')
        || (virgule && c == QLatin1Char(','));
}

// One walk through the prepared text. derniere is the last line the text may use:
// a word that does not fit on it is not shown. The walk that measures the text's
// height has no last line.
class Marche {
public:
    Marche(const MesureLargeur &largeur, int derniere, double haut, bool guide)
        : m_largeur(largeur), m_derniere(derniere), m_haut(haut), m_guide(guide)
    {
        m_lignes.append(QString());
    }

    // Walks the text. A walk given a line count stops once the text has passed it
    // (the measure of the height only needs to know that it passes seven lines).
    void parcourir(const QString &s, bool anime, const PauseLecture &pause, int arret = -1)
    {
        for (qsizetype i = 0; i < s.size(); ++i) {
            if (arret >= 0 && m_k >= arret)
                return;
            const QChar c = s[i];
            if (c == QLatin1Char('\r') && i + 1 < s.size() && s[i + 1] == QLatin1Char('\n')) {
                if (!m_mot.isEmpty()) {
                    if (largeur(m_lignes[m_k] + m_mot) < limite) {
                        m_lignes[m_k] += m_mot;
                        m_mot.clear();
                    } else {
                        renvoyer();
                    }
                }
                const QChar avant = i > 0 ? s[i - 1] : QChar();
                ++i; // the LF
                renvoyer();
                if (anime && finDeClause(avant, false))
                    attendre(pause);
            } else if (c == QLatin1Char('(') && m_pris < nombreSegments) {
                m_u = prendreSegment();
                m_segments[m_u].x1 = gauche + largeur(m_lignes[m_k]);
                m_segments[m_u].y = ySouligne(m_k);
                m_groupe = true;
            } else if (c == QLatin1Char(')') && m_groupe) {
                fermerGroupe(s, i);
            } else {
                m_mot += c;
                ++m_compteur;
                if (c == QLatin1Char(' ')) {
                    placerMot();
                    if (anime && i > 0 && finDeClause(s[i - 1], true))
                        attendre(pause);
                }
            }
        }
        if (m_groupe && m_u >= 0) {
            // A group left open at the end of the text is underlined up to the end
            // of its line rather than drawn back to the left edge.
            Segment &seg = m_segments[m_u];
            if (seg.x2 <= seg.x1)
                seg.x2 = 300.0 + largeur(sansBlancsFin(m_lignes[m_k]));
            seg.visible = m_guide;
        }
    }

    int lignesUtilisees() const { return m_k + 1; }

    void remplir(Disposition &d) const
    {
        d.L = std::min(m_derniere, 6);
        d.haut = m_haut;
        for (int k = 0; k < 7; ++k)
            d.lignes[k] = k < m_lignes.size() ? m_lignes[k] : QString();
        d.segments = m_segments;
    }

private:
    double largeur(const QString &t) const { return m_largeur ? m_largeur(t) : 0.0; }
    double ySouligne(int k) const { return m_haut + 260.0 + 300.0 * k; }

    int prendreSegment()
    {
        if (m_pris >= nombreSegments)
            return -1;
        Segment &seg = m_segments[m_pris];
        seg = Segment{};
        seg.utilise = true;
        return m_pris++;
    }

    void finirSegment(double x2)
    {
        if (m_u < 0)
            return;
        m_segments[m_u].x2 = x2;
        m_segments[m_u].visible = m_guide;
    }

    // The segment of the group continues at the start of line k.
    void reprendreSegment(int k)
    {
        if (m_u < 0)
            return;
        Segment &seg = m_segments[m_u];
        seg.x1 = debutSuite;
        seg.x2 = 0.0;
        seg.y = ySouligne(k);
        seg.visible = false;
    }

    // The width of the current line without its trailing blanks. While a line is
    // the current one it only grows at its end, so only what was added since the
    // last call is looked at, and the width is measured again only when the part
    // before the trailing blanks changed: a long run of blanks costs neither a copy
    // nor a scan of the line per blank.
    double largeurLigne()
    {
        const QString &l = m_lignes[m_k];
        if (m_cacheK != m_k || l.size() < m_cacheTaille) {
            m_cacheK = m_k;
            m_cacheTaille = 0;
            m_cacheN = 0;
            m_cacheMesure = -1;
        }
        for (qsizetype i = m_cacheTaille; i < l.size(); ++i)
            if (l[i] != QLatin1Char(' '))
                m_cacheN = i + 1;
        m_cacheTaille = l.size();
        if (m_cacheMesure != m_cacheN) {
            m_cacheMesure = m_cacheN;
            m_cacheLargeur = largeur(l.left(m_cacheN));
        }
        return m_cacheLargeur;
    }

    // A complete word goes on the current line if it fits, else on the next one.
    void placerMot()
    {
        bool blancs = true;
        for (const QChar c : std::as_const(m_mot))
            blancs = blancs && c == QLatin1Char(' ');
        if (blancs) {
            // Nothing to measure but the line itself.
            if (largeurLigne() < limite) {
                m_lignes[m_k] += m_mot;
                m_mot.clear();
            } else {
                renvoyer();
            }
            return;
        }
        if (largeur(sansBlancsFin(m_lignes[m_k] + m_mot)) < limite) {
            m_lignes[m_k] += m_mot;
            m_mot.clear();
        } else {
            renvoyer();
        }
    }

    // Wrapping: the word being built starts the next line. On the last line the
    // word is not shown.
    void renvoyer()
    {
        if (m_k >= m_derniere) {
            m_mot.clear();
            return;
        }
        m_lignes[m_k] = sansBlancsFin(m_lignes[m_k]);
        if (m_groupe && m_u >= 0) {
            const double fin = largeur(m_lignes[m_k]) + 260.0;
            if (fin > m_segments[m_u].x1) {
                finirSegment(fin);
                m_u = prendreSegment();
            }
            // Otherwise the group had nothing on this line yet: its segment is
            // given up here and used again on the next line.
            reprendreSegment(m_k + 1);
        }
        ++m_k;
        if (m_k >= m_lignes.size())
            m_lignes.append(QString());
        m_lignes[m_k] = texte::sansBlancsDebut(m_mot);
        m_mot.clear();
    }

    // ")" closing a group: the word goes on its line, and the group's segment ends
    // under it. When punctuation is stuck to the group's last word and the two do
    // not fit, the word goes to the next line with its punctuation.
    void fermerGroupe(const QString &s, qsizetype i)
    {
        const QChar suivant = i + 1 < s.size() ? s[i + 1] : QChar(QLatin1Char(' '));
        if (suivant != QLatin1Char(' ') && suivant != QLatin1Char('\r') && m_k < m_derniere) {
            qsizetype fin = s.indexOf(QLatin1Char(' '), i + 1);
            if (fin < 0)
                fin = s.size();
            const QString ponctuation = s.mid(i + 1, fin - i - 1);
            if (largeur(m_lignes[m_k] + m_mot + ponctuation) >= limite) {
                const double finSegment = gauche + largeur(sansBlancsFin(m_lignes[m_k]));
                if (m_u >= 0 && finSegment - m_segments[m_u].x1 > 10.0) {
                    finirSegment(finSegment);
                    m_u = prendreSegment();
                }
                ++m_k;
                if (m_k >= m_lignes.size())
                    m_lignes.append(QString());
                reprendreSegment(m_k);
                m_lignes[m_k] = m_mot;
                finirSegment(300.0 + largeur(sansBlancsFin(m_mot)));
                m_mot.clear();
                m_groupe = false;
                return;
            }
        }
        placerMot();
        finirSegment(300.0 + largeur(sansBlancsFin(m_lignes[m_k])));
        m_groupe = false;
    }

    void attendre(const PauseLecture &pause)
    {
        if (pause) {
            Disposition d;
            remplir(d);
            pause(d, 0.15 * m_compteur);
        }
        m_compteur = 0;
    }

    const MesureLargeur &m_largeur;
    const int m_derniere;
    const double m_haut;
    const bool m_guide;
    QList<QString> m_lignes;
    std::array<Segment, 20> m_segments{};
    int m_k = 0;
    QString m_mot;
    int m_u = -1;
    int m_pris = 0;
    bool m_groupe = false;
    int m_compteur = 0;
    int m_cacheK = -1;
    qsizetype m_cacheTaille = 0;  // the line's length at the last call
    qsizetype m_cacheN = 0;       // its length without trailing blanks
    qsizetype m_cacheMesure = -1; // the length whose width is kept
    double m_cacheLargeur = 0.0;
};

} // namespace

QString liersignes(const QString &texte)
{
    QString s = texte;
    for (qsizetype i = 0; i + 1 < s.size(); ++i)
        if (s.at(i) == QLatin1Char(' ') && (s.at(i + 1) == QLatin1Char('$') || s.at(i + 1) == QLatin1Char('%')))
            s[i] = espaceInsecable;
    return s;
}

QString textePrepare(const QString &texte)
{
    return liersignes(texte + QLatin1Char(' ')) + QLatin1Char(' ');
}

Disposition affichertexte(const QString &texte, bool anime, bool guide, const MesureLargeur &largeur,
                          const PauseLecture &pause)
{
    const QString s = textePrepare(texte);

    // The height: the lines the text needs when nothing limits them, measured with
    // the same line breaking as the layout itself so that no word of the text is
    // left out for want of a line.
    // Seven lines are shown at most: beyond eight the count changes nothing.
    Marche mesure(largeur, 1000, 0.0, false);
    mesure.parcourir(s, false, {}, 8);

    Disposition d;
    d.L = std::min(6, mesure.lignesUtilisees() - 1);
    d.haut = std::min(840.0, 1140.0 - 150.0 * d.L);

    Marche marche(largeur, d.L, d.haut, guide);
    marche.parcourir(s, anime, pause);
    marche.remplir(d);
    return d;
}
