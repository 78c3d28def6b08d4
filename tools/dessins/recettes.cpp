/*
 * Turns the text recipes into the drawings file. lirerecettes splits the text into recipes, each
 * with a name, a start point and commands. rejouerrecette replays the commands as the pupil's
 * turtle would, keeping the lines and segments. fichierdessins encodes each recipe, decodes it
 * back, checks that the model traces the same lines and refuses duplicate segments. Recipes must
 * be numbered 1 to nombredessins in order. fairedessins writes the result through QSaveFile, so
 * the output is replaced only when every check and the write succeed.
 */
#include "recettes.h"

#include <QFile>
#include <QHash>
#include <QPoint>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

// The numbers the pupil may type after a command, as the constructions screen
// lists them.
const QStringList &longueurseleve()
{
    // The numbers are compared as text, so "05" is refused even though its value is in the list.
    static const QStringList l{QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("15"),
                               QStringLiteral("21"), QStringLiteral("30"), QStringLiteral("42"),
                               QStringLiteral("50"), QStringLiteral("60"), QStringLiteral("70"),
                               QStringLiteral("84")};
    return l;
}

const QStringList &angleseleve()
{
    static const QStringList l{QStringLiteral("30"), QStringLiteral("45"), QStringLiteral("60"),
                               QStringLiteral("90"), QStringLiteral("120"), QStringLiteral("135"),
                               QStringLiteral("150"), QStringLiteral("180")};
    return l;
}

QString endroit(const recette &r)
{
    // Prefix of every message about one recipe, giving the line of its header.
    return QStringLiteral("dessin %1 (ligne %2) : ").arg(r.numero).arg(r.ligne);
}

bool dansletableau(int x, int y)
{
    // The bounds exclude 0 but include 130 and 90.
    return x > 0 && x <= 130 && y > 0 && y <= 90;
}

// Turns as the pupil's commands turn: left adds and right subtracts, and only a
// heading above 360 or below 0 is brought back, so 360 stays 360.
int tourner(int cap, const QString &code, int angle)
{
    // From 330, GA 60 gives 390, brought back to 30; from 300 it gives 360, which is kept. From 0,
    // DR 90 gives -90, brought to 270.
    if (code == QLatin1String("GA")) {
        cap += angle;
        return cap > 360 ? cap - 360 : cap;
    }
    cap -= angle;
    return cap < 0 ? cap + 360 : cap;
}

} // namespace

bool lirerecettes(const QByteArray &source, QList<recette> &recettes, QString &erreur)
{
    // A header needs a number and a non-blank name after the colon.
    static const QRegularExpression entete(QStringLiteral("^dessin\\s+(\\d+)\\s*:\\s*(\\S.*)$"));
    static const QRegularExpression depart(QStringLiteral("^départ\\s+(\\d+)\\s+(\\d+)$"));

    QList<recette> lues;
    bool departlu = false;
    // Splitting on '\n' leaves a '\r' at the end of Windows lines; trimmed() below removes it.
    const QStringList lignes = QString::fromUtf8(source).split(QLatin1Char('\n'));
    for (int i = 0; i < lignes.size(); ++i) {
        const int numeroligne = i + 1;
        QString ligne = lignes[i];
        // Everything from the first '#' on is ignored, even in the middle of a command.
        const int diese = ligne.indexOf(QLatin1Char('#'));
        if (diese >= 0)
            ligne.truncate(diese);
        ligne = ligne.trimmed();
        if (ligne.isEmpty())
            continue;

        const QRegularExpressionMatch e = entete.match(ligne);
        if (e.hasMatch()) {
            // A new header closes the previous recipe, which must hold at least one command.
            if (!lues.isEmpty() && lues.last().commandes.isEmpty()) {
                erreur = endroit(lues.last()) + QStringLiteral("aucune commande.");
                return false;
            }
            recette r;
            r.numero = e.captured(1).toInt();
            r.nom = e.captured(2).trimmed();
            r.ligne = numeroligne;
            lues.append(r);
            // departlu is reset, so each recipe needs its own start line.
            departlu = false;
            continue;
        }
        // Any line other than a header before the first header is an error.
        if (lues.isEmpty()) {
            erreur = QStringLiteral("ligne %1 : « dessin N : nom » attendu.").arg(numeroligne);
            return false;
        }
        // This refers to the recipe read last, the one the following lines belong to.
        recette &r = lues.last();
        const QRegularExpressionMatch d = depart.match(ligne);
        if (d.hasMatch()) {
            if (departlu) {
                erreur = QStringLiteral("ligne %1 : deuxième point de départ.").arg(numeroligne);
                return false;
            }
            r.xdepart = d.captured(1).toInt();
            r.ydepart = d.captured(2).toInt();
            departlu = true;
            continue;
        }
        if (!departlu) {
            erreur = QStringLiteral("ligne %1 : « départ X Y » attendu avant les commandes.")
                         .arg(numeroligne);
            return false;
        }
        // One line may hold several commands separated by '/'; an empty piece, as in "AV 10 //",
        // fails the whole read.
        for (const QString &morceau : ligne.split(QLatin1Char('/'))) {
            const QString commande = morceau.trimmed();
            if (commande.isEmpty()) {
                erreur = QStringLiteral("ligne %1 : commande vide entre deux « / ».").arg(numeroligne);
                return false;
            }
            r.commandes.append(commande);
        }
    }
    // The last recipe is checked here, since no header follows it.
    if (!lues.isEmpty() && lues.last().commandes.isEmpty()) {
        erreur = endroit(lues.last()) + QStringLiteral("aucune commande.");
        return false;
    }
    // recettes is changed only on success.
    recettes = lues;
    return true;
}

bool rejouerrecette(const recette &r, tracerecette &trace, QString &erreur)
{
    // Work is done in a local copy, so trace stays untouched on any failure.
    tracerecette t;
    if (!dansletableau(r.xdepart, r.ydepart)) {
        erreur = endroit(r) + QStringLiteral("le point de départ est hors du tableau.");
        return false;
    }
    QPoint tortue(r.xdepart, r.ydepart);
    int cap = 0;
    for (const QString &commande : r.commandes) {
        // The limits are tested before each command, so a recipe may reach either limit exactly
        // but fails on the next command.
        if (t.lignes.size() >= lignesmaxeleve || t.commandes >= commandesmaxeleve) {
            erreur = endroit(r) + QStringLiteral("plus de %1 lignes ou de %2 commandes.")
                                      .arg(lignesmaxeleve).arg(commandesmaxeleve);
            return false;
        }
        // The first two characters are the code and the trimmed rest is the number, so "AV10" and
        // "AV 10" read alike; lower-case codes are refused.
        const QString code = commande.left(2);
        const QString nombre = commande.mid(2).trimmed();
        const bool mouvement = code == QLatin1String("AV") || code == QLatin1String("RE");
        const bool virage = code == QLatin1String("GA") || code == QLatin1String("DR");
        if (!mouvement && !virage) {
            erreur = endroit(r) + QStringLiteral("« %1 » n'est pas une commande AV, RE, GA ou DR.")
                                      .arg(commande);
            return false;
        }
        // A move takes a number from the length list and a turn from the angle list, so "GA 5"
        // fails even though 5 is a length.
        if (!(mouvement ? longueurseleve() : angleseleve()).contains(nombre)) {
            erreur = endroit(r) + QStringLiteral("« %1 » : l'élève ne peut pas taper ce nombre.")
                                      .arg(commande);
            return false;
        }
        const int valeur = nombre.toInt();
        if (virage) {
            cap = tourner(cap, code, valeur);
        } else {
            // RE is a move of negative length along the same heading.
            const int longueur = code == QLatin1String("AV") ? valeur : -valeur;
            // The same line without the straightening rule: a recipe line must be
            // drawn where its heading and length put it.
            QPoint libre = tortue;
            QLine lignelibre;
            // libre is a copy, so this call leaves tortue as it was.
            tracersegment(libre, cap, longueur, genretrait::fleche, &lignelibre);
            QLine ligne;
            if (!tracersegment(tortue, cap, longueur, genretrait::eleve, &ligne)) {
                erreur = endroit(r) + QStringLiteral("« %1 » sortirait du tableau.").arg(commande);
                return false;
            }
            // A difference means the pupil's rule changed the line; the message gives the heading.
            if (ligne != lignelibre) {
                erreur = endroit(r) + QStringLiteral("« %1 » (cap %2) serait redressée.")
                                          .arg(commande).arg(cap);
                return false;
            }
            t.lignes.append(ligne);
            t.segments.append(segment{cap, longueur});
        }
        // Turns also count as commands, but only moves add lines and segments.
        ++t.commandes;
    }
    // A recipe made only of turns has no segment and fails here.
    if (t.segments.isEmpty() || t.segments.size() > segmentsmaxdessin) {
        erreur = endroit(r) + QStringLiteral("%1 lignes : un dessin en a de 1 à %2.")
                                  .arg(t.segments.size()).arg(segmentsmaxdessin);
        return false;
    }
    trace = t;
    return true;
}

bool fichierdessins(const QByteArray &source, QByteArray &fichier, QString &erreur)
{
    QList<recette> recettes;
    if (!lirerecettes(source, recettes, erreur))
        return false;
    // The count is checked before any replay, so a wrong count is reported first.
    if (recettes.size() != nombredessins) {
        erreur = QStringLiteral("%1 dessins au lieu de %2.").arg(recettes.size()).arg(nombredessins);
        return false;
    }
    QByteArray octets;
    QHash<QByteArray, int> dejavus; // segments of a record -> its drawing
    for (int i = 0; i < recettes.size(); ++i) {
        const recette &r = recettes[i];
        // Recipes must run 1, 2, 3 with no gap; a record's place in the file comes from its
        // position.
        if (r.numero != i + 1) {
            erreur = endroit(r) + QStringLiteral("le dessin %1 était attendu.").arg(i + 1);
            return false;
        }
        tracerecette trace;
        if (!rejouerrecette(r, trace, erreur))
            return false;
        // An empty record means the drawing does not fit; decoding it back checks the round trip.
        const QByteArray enregistrement = coderdessin(r.xdepart, r.ydepart, trace.segments);
        dessin d;
        if (enregistrement.isEmpty() || !decoderdessin(enregistrement, r.numero, d)) {
            erreur = endroit(r) + QStringLiteral("ne tient pas dans un enregistrement.");
            return false;
        }
        // The model is drawn from the decoded record, so this compares what will be shown with the
        // pupil's replayed lines.
        if (tracermodele(d) != trace.lignes) {
            erreur = endroit(r) + QStringLiteral("le modèle ne trace pas les lignes de l'élève.");
            return false;
        }
        // Two drawings alike but for their place on the board would be the same
        // exercise: only the segments are compared.
        const QByteArray lignes = enregistrement.mid(6);
        const auto deja = dejavus.constFind(lignes);
        if (deja != dejavus.constEnd()) {
            erreur = endroit(r) + QStringLiteral("mêmes lignes que le dessin %1.").arg(deja.value());
            return false;
        }
        // Each drawing is stored after its check, so a duplicate message names the earlier
        // drawing.
        dejavus.insert(lignes, r.numero);
        octets += enregistrement;
    }
    // fichier is assigned only when every drawing passes.
    fichier = octets;
    return true;
}

bool fairedessins(const QString &recettes, const QString &sortie, QString &erreur)
{
    QFile entree(recettes);
    if (!entree.open(QIODevice::ReadOnly)) {
        erreur = QStringLiteral("impossible de lire %1.").arg(recettes);
        return false;
    }
    QByteArray fichier;
    if (!fichierdessins(entree.readAll(), fichier, erreur))
        return false;
    // QSaveFile replaces sortie only on commit, so any failure before then leaves an existing file
    // as it was.
    QSaveFile f(sortie);
    // A short write counts as a failure, and commit is not reached then.
    if (!f.open(QIODevice::WriteOnly) || f.write(fichier) != fichier.size() || !f.commit()) {
        erreur = QStringLiteral("impossible d'écrire %1.").arg(sortie);
        return false;
    }
    return true;
}

QString cheminrecettes()
{
    // The path is fixed at build time by the QUENDRAL_RECETTESDESSINS macro.
    return QStringLiteral(QUENDRAL_RECETTESDESSINS);
}
