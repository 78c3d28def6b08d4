#include "core/parametres.h"

#include "core/etatsession.h"
#include "core/fichierssurs.h"
#include "core/texte.h"

#include <QList>

namespace {

// The settings and access files are a few dozen bytes; a bigger file is not one
// of ours.
constexpr qint64 taillemax = 16 * 1024;
constexpr qsizetype longueurniveaux = 15;
constexpr qsizetype longueurmotpasse = 12;

// Password scrambling: the character at position j (from 1) is stored with its
// code raised by base + j x pas. The highest accepted character "\" (92) at
// position 12 gives 92 + 30 + 96 = 218, within a byte; the lowest, "0" (48) at
// position 1, gives 86, above the blank, the double quote and the comma that a
// reader of the file could take for delimiters.
constexpr int base = 30;
constexpr int pas = 8;
static_assert(92 + base + longueurmotpasse * pas <= 255, "a scrambled code must fit in a byte");
static_assert(48 + base + pas > 44, "a scrambled code must lie above the delimiters");

constexpr char cr = '\r';

QByteArray drapeau(bool valeur)
{
    return texte::entierSigne(valeur ? -1 : 0);
}

bool caracteremotpasse(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == ':' || c == '\\';
}

// The fields of a settings file, in order: each ends at the next CR, an LF right
// after that CR is skipped, and leading blanks are skipped.
class Champs final {
public:
    explicit Champs(const QByteArray &octets)
        : m_octets(octets)
    {
    }

    bool chaine(QByteArray &champ)
    {
        if (m_position >= m_octets.size())
            return false;
        const qsizetype separateur = m_octets.indexOf(cr, m_position);
        const qsizetype fin = separateur < 0 ? m_octets.size() : separateur;
        qsizetype debut = m_position;
        while (debut < fin && m_octets[debut] == ' ')
            ++debut;
        champ = m_octets.mid(debut, fin - debut);
        m_position = fin + 1;
        if (separateur >= 0 && m_position < m_octets.size() && m_octets[m_position] == '\n')
            ++m_position;
        return true;
    }

    bool chaine(QString &champ)
    {
        QByteArray o;
        if (!chaine(o))
            return false;
        // A one-line field: a control character inside it (a stray line feed, a NUL)
        // is dropped, as the writer drops it.
        champ = texte::sansControle(texte::depuisAnsi(o));
        // Leading blanks are not part of a field, even those that stood behind a
        // dropped control character.
        qsizetype debut = 0;
        while (debut < champ.size() && champ.at(debut) == QLatin1Char(' '))
            ++debut;
        champ.remove(0, debut);
        return true;
    }

    // A 16-bit integer within [min, max].
    bool entier(int &valeur, int min = -32768, int max = 32767)
    {
        QByteArray o;
        qint64 v = 0;
        if (!chaine(o) || !texte::lireEntier(o, v) || v < min || v > max)
            return false;
        valeur = static_cast<int>(v);
        return true;
    }

    bool drapeau(bool &valeur)
    {
        int v = 0;
        if (!entier(v))
            return false;
        valeur = v != 0;
        return true;
    }

private:
    const QByteArray &m_octets;
    qsizetype m_position = 0;
};

QByteArray brouiller(const QString &motpasse)
{
    const QByteArray clair = texte::versAnsi(motpasse);
    QByteArray r(clair.size(), Qt::Uninitialized);
    for (qsizetype j = 0; j < clair.size(); ++j)
        r[j] = static_cast<char>(static_cast<unsigned char>(clair[j]) + base + (j + 1) * pas);
    return r;
}

// A password line unscrambled character by character. A byte that does not give
// back a character the password boxes accept (a damaged file) becomes U+FFFD: the
// password stays, and since no box can type it, the menus it guards stay closed.
// Dropping it instead would leave an empty password, that is, no password at all.
QString debrouiller(const QByteArray &ligne)
{
    QString motpasse;
    motpasse.reserve(ligne.size());
    for (qsizetype j = 0; j < ligne.size(); ++j) {
        const int code = static_cast<unsigned char>(ligne[j]) - base - static_cast<int>(j + 1) * pas;
        motpasse += code >= 0 && caracteremotpasse(static_cast<char>(code)) ? QChar(code)
                                                                           : QChar(QChar::ReplacementCharacter);
    }
    return motpasse;
}

bool motpasseacceptable(const QString &motpasse)
{
    if (motpasse.size() > longueurmotpasse)
        return false;
    for (const QChar c : motpasse)
        if (c.unicode() > 127 || !caracteremotpasse(static_cast<char>(c.unicode())))
            return false;
    return true;
}

} // namespace

void lirereglages(const QString &chemin)
{
    etatsession &s = session();
    s.coderetour = 1;
    QByteArray octets;
    if (fichiers::lireBorne(chemin, taillemax, octets) != fichiers::Lecture::Lu)
        return;
    Reglages &r = s.reglages;
    Champs c(octets);
    QString reservee;
    int reserve = 0;
    // The weighting is read like any integer: a value other than 0, 1 or 2 is a
    // setting its users read as 1, not a damaged file that would send the program
    // back to its first run.
    bool ok = c.chaine(r.dossiereleves) && c.drapeau(r.leconsaumenu) && c.drapeau(r.inscriptionrefusee)
              && c.chaine(r.activitesdefaut) && c.drapeau(r.choixactivites) && c.entier(r.ponderation);
    for (int i = 0; i < 3; ++i)
        ok = ok && c.chaine(reservee);
    for (int i = 0; i < 3; ++i)
        ok = ok && c.entier(reserve);
    if (ok)
        s.coderetour = 0;
}

void ecrirereglages(const QString &chemin, QString *erreur)
{
    etatsession &s = session();
    const Reglages &r = s.reglages;
    QByteArray o;
    o += texte::versAnsiLigne(r.dossiereleves) + cr;
    o += drapeau(r.leconsaumenu) + cr;
    o += drapeau(r.inscriptionrefusee) + cr;
    o += texte::versAnsiLigne(r.activitesdefaut) + cr;
    o += drapeau(r.choixactivites) + cr;
    o += texte::entierSigne(r.ponderation) + texte::finligne;
    o += QByteArray(3, cr);
    for (int i = 0; i < 2; ++i)
        o += texte::entierSigne(0) + cr;
    o += texte::entierSigne(0) + texte::finligne;
    s.coderetour = fichiers::ecrireAtomique(chemin, o, erreur) ? 0 : 1;
}

void lireacces()
{
    etatsession &s = session();
    s.acces.niveauxmenus = QByteArray(longueurniveaux, '0');
    s.coderetour = 1;
    QByteArray octets;
    if (fichiers::lireBorne(s.cheminacces, taillemax, octets) != fichiers::Lecture::Lu)
        return;
    const QList<QByteArray> l = texte::lignes(octets);
    if (l.isEmpty())
        return;
    // Always fifteen positions, so that the editor writes back the ones it does
    // not show; a missing position counts as everyone.
    s.acces.niveauxmenus = l[0].left(longueurniveaux).leftJustified(longueurniveaux, '0');
    // A file cut short keeps the levels and gives no password.
    if (l.size() < 3)
        return;
    s.acces.motpasseenseignant = debrouiller(l[1]);
    s.acces.motpassegestionnaire = debrouiller(l[2]);
    s.coderetour = 0;
}

void ecrireacces(const QByteArray &niveauxmenus, const QString &enseignant, const QString &gestionnaire)
{
    etatsession &s = session();
    s.coderetour = 1;
    const QString e = enseignant.trimmed();
    const QString g = gestionnaire.trimmed();
    if (niveauxmenus.size() != longueurniveaux || niveauxmenus.contains(cr) || niveauxmenus.contains('\n')
        || !motpasseacceptable(e) || !motpasseacceptable(g))
        return;
    const QByteArray o = niveauxmenus + texte::finligne + brouiller(e) + texte::finligne + brouiller(g)
                         + texte::finligne;
    if (!fichiers::ecrireAtomique(s.cheminacces, o))
        return;
    s.acces.niveauxmenus = niveauxmenus;
    s.acces.motpasseenseignant = e;
    s.acces.motpassegestionnaire = g;
    s.coderetour = 0;
}

int niveaumenu(int k)
{
    const QByteArray &n = session().acces.niveauxmenus;
    if (k < 1 || k > n.size())
        return 0;
    const char c = n[k - 1];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}
