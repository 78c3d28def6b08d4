/*
 * Reads the pupil's typed commands and keeps the turtle's state on the pupil's board.
 * executercommande trims the text and reads its first two letters as the command. Without Enter it
 * only reports what to prompt. With Enter it checks the number against the blank-padded list and
 * passes it to executer, which updates the heading and, for a move, draws the line through
 * tracersegment. Each accepted command is recorded as a mouvement, with its heading afterwards and
 * its signed length, so effacer can undo the last one by going back to the start and replaying the
 * rest.
 */
#include "constructions/tortue.h"

#include "constructions/dessins.h"

// The blanks are part of the lists: "AV 21" is accepted because " 21 " occurs, while "AV 2" is
// refused because " 2 " does not.
const QString listelongueurs = QStringLiteral(" 5   10   15   21   30   42   50   60   70   84 ");
const QString listeangles = QStringLiteral(" 30   45   60   90   120   135   150   180 ");

namespace {

const QString crlf = QStringLiteral("\r\n");

enum commande { avancer, reculer, gauche, droite };

} // namespace

QString invitecommande()
{
    return QStringLiteral("Écris une des commandes suivantes :") + crlf + QString(8, QLatin1Char(' '))
        + QStringLiteral("AV     RE     EF     GA     DR");
}

QString invitelongueur()
{
    return QStringLiteral("Écris la longueur de la ligne :") + crlf + listelongueurs;
}

QString inviteangle()
{
    return QStringLiteral("Écris la mesure de l'angle :") + crlf + listeangles;
}

QChar pliercommande(QChar c)
{
    static const QString accentuees = QStringLiteral("àâéèêìîòôùûç");
    static const QString simples = QStringLiteral("aaeeeiioouuc");
    const qsizetype i = accentuees.indexOf(c);
    if (i >= 0)
        c = simples.at(i);
    return c.toUpper();
}

QString pliercommande(const QString &texte)
{
    QString r = texte;
    for (QChar &c : r)
        c = pliercommande(c);
    return r;
}

void tableaueleve::commencer(QPoint depart)
{
    m_depart = depart;
    // commencer clears the recorded commands; remettre alone keeps them, which effacer needs in
    // order to replay them.
    m_mouvements.clear();
    m_inconnue.clear();
    remettre();
}

void tableaueleve::remettre()
{
    m_tortue = tortue{m_depart.x(), m_depart.y(), 0};
    m_lignes.clear();
}

issuecommande tableaueleve::executercommande(const QString &texte, bool entree)
{
    const QString t = texte.trimmed();
    // Empty or one-character text: only Enter on exactly one character is reported.
    if (t.size() <= 1)
        return entree && t.size() == 1 ? issuecommande::unelettre : issuecommande::rien;

    // The number is whatever follows the two letters, trimmed, so "AV21" and "AV 21" both read 21;
    // the letter comparison is case-sensitive.
    const QString nom = t.left(2);
    int numero;
    if (nom == QLatin1String("AV"))
        numero = avancer;
    else if (nom == QLatin1String("RE"))
        numero = reculer;
    else if (nom == QLatin1String("GA"))
        numero = gauche;
    else if (nom == QLatin1String("DR"))
        numero = droite;
    else if (nom == QLatin1String("EF")) {
        // Unlike the other commands, EF has no prompt and acts only on Enter.
        if (!entree)
            return issuecommande::rien;
        effacer();
        return issuecommande::effacee;
    } else {
        // Any other pair is kept, with or without Enter, so the screen can name it.
        m_inconnue = nom;
        return issuecommande::inconnue;
    }

    const bool longueur = numero == avancer || numero == reculer;
    if (!entree)
        return longueur ? issuecommande::inviteLongueur : issuecommande::inviteAngle;

    const QString nombre = t.mid(2).trimmed();
    const QString &liste = longueur ? listelongueurs : listeangles;
    if (nombre.isEmpty() || !liste.contains(QLatin1Char(' ') + nombre + QLatin1Char(' ')))
        return issuecommande::nombrerefuse;

    // The limit is checked before the command runs: the 32nd line or 61st command is not carried
    // out, and the whole board is cleared instead.
    if (m_lignes.size() >= limitelignes || m_mouvements.size() >= limitemouvements) {
        m_mouvements.clear();
        remettre();
        return issuecommande::tropdemouvements;
    }
    return executer(numero, nombre.toInt()) ? issuecommande::executee : issuecommande::sortie;
}

bool tableaueleve::executer(int numerocmd, int v)
{
    int cap = m_tortue.cap;
    int longueur = 0;
    switch (numerocmd) {
    case avancer: longueur = v; break;
    case reculer: longueur = -v; break;
    case gauche:
        cap += v;
        // One wrap is enough because angles are at most 180: 300 + 90 = 390 gives 30, but 270 + 90
        // = 360 stays 360.
        if (cap > 360)
            cap -= 360;
        break;
    default:
        cap -= v;
        // Turning right from 0 by 90 gives -90, which becomes 270.
        if (cap < 0)
            cap += 360;
        break;
    }
    // A turn draws nothing and cannot leave the board: only a move goes through
    // the segment rule.
    if (longueur != 0) {
        QPoint courant(m_tortue.x, m_tortue.y);
        QLine ligne;
        // On refusal, nothing is recorded and the heading is left as it was, because the heading
        // is stored only after this point; the new position is read back from courant.
        if (!tracersegment(courant, cap, longueur, genretrait::eleve, &ligne))
            return false;
        m_lignes.append(ligne);
        m_tortue.x = courant.x();
        m_tortue.y = courant.y();
    }
    m_tortue.cap = cap;
    m_mouvements.append(mouvement{cap, longueur});
    return true;
}

void tableaueleve::effacer()
{
    // Undo by replay: reset the turtle and lines, drop the last command, and redo the rest. For
    // example, AV 10, GA 90, AV 5 leaves the line of AV 10 with the heading at 90.
    remettre();
    if (m_mouvements.isEmpty())
        return;
    m_mouvements.removeLast();
    for (const mouvement &m : std::as_const(m_mouvements)) {
        // The stored heading is the one after the command, so a turn is replayed just by setting
        // it.
        m_tortue.cap = m.cap;
        if (m.longueur == 0)
            continue;
        QPoint courant(m_tortue.x, m_tortue.y);
        QLine ligne;
        if (tracersegment(courant, m.cap, m.longueur, genretrait::eleve, &ligne)) {
            m_lignes.append(ligne);
            m_tortue.x = courant.x();
            m_tortue.y = courant.y();
        }
    }
}

QList<QLine> dessinertortue(const tortue &t)
{
    // Base across the heading, then the two sides to the tip.
    static const int pas[4][2] = {{90, 5}, {90, -9}, {380, 12}, {515, 12}};
    QList<QLine> r;
    QPoint courant(t.x, t.y);
    for (const auto &p : pas) {
        QLine ligne;
        // Each step's heading is the turtle's heading plus the offset, and each step starts where
        // the previous one ended.
        tracersegment(courant, t.cap + p[0], p[1], genretrait::fleche, &ligne);
        r.append(ligne);
    }
    return r;
}
