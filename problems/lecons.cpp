#include "problems/lecons.h"

#include "core/dossier.h"
#include "core/ecritureenplace.h"
#include "core/fichierssurs.h"
#include "core/messages.h"
#include "core/texte.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

constexpr int lignesparenonce = 7;
constexpr int lignesparlecon = 10 * lignesparenonce;
constexpr int premierelecon = 1;
constexpr int dernierelecon = 150;
constexpr int tailleentree = 20;
constexpr int taillecatalogue = dernierelecon * tailleentree;
constexpr int tailleniveau = 15;
// A lesson file is a few KiB; anything this large is not one, and is not read.
constexpr qint64 taillemaxlecon = 1024 * 1024;

const QString marqueligne = QStringLiteral("\u00FD\u00FE"); // the bytes 253 254
const QString crlf = QStringLiteral("\r\n");

bool leconvalide(int lecon)
{
    return lecon >= premierelecon && lecon <= dernierelecon;
}

// The seven fields of a problem in file order; the multi-line ones carry the marker.
struct champ {
    QString enonce::*membre;
    bool multiligne;
};
constexpr std::array<champ, lignesparenonce> champs = {{
    {&enonce::textebase, true},
    {&enonce::reponsebase, false},
    {&enonce::estimation, false},
    {&enonce::reponseestimation, false},
    {&enonce::information, true},
    {&enonce::texteaide, true},
    {&enonce::reponseaide, false},
}};

// One field as it goes on its line. CR LF in a multi-line field becomes the marker;
// a lone CR or LF is a line break too (text boxes give bare LF) and gets the same
// marker, read back as CR LF. A one-line field never holds a line end: one there
// would shift every following line of the file.
QString verslignefichier(QString valeur, bool multiligne)
{
    if (multiligne) {
        valeur.replace(crlf, marqueligne);
        valeur.replace(QLatin1Char('\r'), marqueligne);
        valeur.replace(QLatin1Char('\n'), marqueligne);
    } else {
        valeur.replace(QLatin1Char('\r'), QLatin1Char(' '));
        valeur.replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    return valeur;
}

QString depuislignefichier(const QByteArray &ligne, bool multiligne)
{
    QString valeur = texte::depuisAnsi(ligne);
    if (multiligne) // same length: each two-character marker becomes CR LF
        valeur.replace(marqueligne, crlf);
    return valeur;
}

// The count recorded at a save: a problem is complete when its base text and its
// help answer are both filled.
int nombrecomplets(const std::array<enonce, 10> &enonces)
{
    return static_cast<int>(std::count_if(enonces.begin(), enonces.end(), [](const enonce &e) {
        return !e.textebase.isEmpty() && !e.reponseaide.isEmpty();
    }));
}

void vider(std::array<enonce, 10> &enonces)
{
    enonces.fill(enonce{});
}

// The bytes of a lesson file, refused (false) when it cannot be opened or is far
// larger than a lesson file.
bool lireoctetslecon(const QString &chemin, QByteArray &octets)
{
    return fichiers::lireBorne(chemin, taillemaxlecon, octets) == fichiers::Lecture::Lu;
}

// The count of one kind for a lesson: the byte at its place in the image, minus 32.
int compteentree(int lecon, int genre)
{
    const QByteArray &c = session().cataloguelecons;
    const qsizetype position = qsizetype(lecon - 1) * tailleentree + tailleniveau + genre;
    if (!leconvalide(lecon) || position >= c.size())
        return 0;
    const int code = static_cast<unsigned char>(c[position]);
    return code < 32 ? 0 : code - 32;
}

} // namespace

QString fichierlecon(int lecon)
{
    return dossier::fichierFixe(session().dossierdonnees,
                                QStringLiteral("LECON") + QString::number(lecon) + QStringLiteral(".QLV"));
}

QByteArray coderlecon(const std::array<enonce, 10> &enonces)
{
    QByteArray octets;
    for (const enonce &e : enonces) {
        for (const champ &c : champs) {
            octets += texte::versAnsi(verslignefichier(e.*(c.membre), c.multiligne));
            octets += texte::finligne;
        }
    }
    return octets;
}

int decoderlecon(const QByteArray &octets, std::array<enonce, 10> &enonces)
{
    vider(enonces);
    const QList<QByteArray> lignes = texte::lignes(octets);
    const int lues = static_cast<int>(std::min<qsizetype>(lignes.size(), lignesparlecon));
    for (int i = 0; i < lues; ++i) {
        const champ &c = champs[static_cast<size_t>(i % lignesparenonce)];
        enonces[static_cast<size_t>(i / lignesparenonce)].*(c.membre)
            = depuislignefichier(lignes[i], c.multiligne);
    }
    return lues;
}

void lirelecon()
{
    etatsession &s = session();
    s.coderetour = 0;
    vider(s.tableenonces);
    if (!leconvalide(s.leconcourante)) {
        s.coderetour = 2;
        return;
    }
    QByteArray octets;
    if (!lireoctetslecon(fichierlecon(s.leconcourante), octets)) {
        s.coderetour = 1;
        return;
    }
    if (decoderlecon(octets, s.tableenonces) < lignesparlecon)
        s.coderetour = 1;
}

void ecrirelecon(const QString &niveau)
{
    etatsession &s = session();
    if (!leconvalide(s.leconcourante)) {
        s.coderetour = 2;
        return;
    }
    const QString chemin = fichierlecon(s.leconcourante);
    const QByteArray octets = coderlecon(s.tableenonces);
    int nombre = nombrecomplets(s.tableenonces);
    // lecon.lst never counts a problem that the file on disk does not hold, even
    // when the program is stopped between the two writes: a count that goes down is
    // recorded before the file is replaced, one that goes up only after. (The editor
    // recounts every lesson when it opens, which puts back a count left short.)
    if (nombre < nbenonces(s.leconcourante)) {
        ecrireentree(0, niveau, nombre);
        if (s.coderetour != 0) {
            s.coderetour = 1; // told once by ecrireentree; the file stays as it was
            return;
        }
    }
    const bool ecrit = fichiers::ecrireAtomique(chemin, octets);
    s.coderetour = 0;
    if (!ecrit) {
        s.coderetour = 1;
        message(QStringLiteral("Impossible d'enregistrer le fichier") + s.sautligne + QStringLiteral("« ")
                    + QDir::toNativeSeparators(chemin) + QStringLiteral(" »."),
                Icone::Exclamation);
        // The file is replaced in one piece, so a failed save leaves the previous
        // file whole (or none): the catalogue must count what stays on disk.
        std::array<enonce, 10> surdisque;
        QByteArray anciens;
        nombre = 0;
        if (lireoctetslecon(chemin, anciens)) {
            decoderlecon(anciens, surdisque);
            nombre = nombrecomplets(surdisque);
        }
    }
    ecrireentree(0, niveau, nombre);
    if (!ecrit)
        s.coderetour = 1;
}

void lirecatalogue()
{
    etatsession &s = session();
    s.cataloguelecons = QByteArray(taillecatalogue, ' ');
    QFile f(dossier::fichierFixe(s.dossierdonnees, QStringLiteral("lecon.lst")));
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray lus = f.read(taillecatalogue);
    s.cataloguelecons.replace(0, lus.size(), lus);
}

void ecrireentree(int genre, const QString &niveau, int nombre)
{
    etatsession &s = session();
    if (!leconvalide(s.leconcourante) || genre < 0 || genre > 1)
        return;
    const int debut = (s.leconcourante - 1) * tailleentree;
    const QByteArray champniveau
        = texte::versAnsi(niveau.trimmed().left(tailleniveau)).leftJustified(tailleniveau, ' ', true);
    const int positioncompte = debut + tailleniveau + genre;
    const char compte = static_cast<char>(32 + std::clamp(nombre, 0, 255 - 32));

    if (s.cataloguelecons.size() != taillecatalogue)
        s.cataloguelecons = s.cataloguelecons.leftJustified(taillecatalogue, ' ', true);
    s.cataloguelecons.replace(debut, tailleniveau, champniveau);
    s.cataloguelecons[positioncompte] = compte;

    const QString chemin = dossier::fichierFixe(s.dossierdonnees, QStringLiteral("lecon.lst"));
    if (ecrireenplace(chemin, debut, champniveau, taillecatalogue)
        && ecrireenplace(chemin, positioncompte, QByteArray(1, compte))) {
        s.coderetour = 0;
        return;
    }
    s.coderetour = 1;
    message(QStringLiteral("Impossible d'enregistrer le fichier") + s.sautligne + QStringLiteral("« ")
                + QDir::toNativeSeparators(chemin) + QStringLiteral(" »."),
            Icone::Exclamation);
}

int nbenonces(int lecon)
{
    return compteentree(lecon, 0);
}

int nbenquetes(int lecon)
{
    return compteentree(lecon, 1);
}

QString niveaulecon(int lecon)
{
    if (!leconvalide(lecon))
        return {};
    return texte::depuisAnsi(session().cataloguelecons.mid((lecon - 1) * tailleentree, tailleniveau))
        .trimmed();
}

const std::array<noteinfo, 19> &notesinfo()
{
    static const std::array<noteinfo, 19> notes = {{
        {QStringLiteral("La réponse est > ou < que la tienne."),
         QStringLiteral("La réponse du problème est plus grande ou plus petite que la tienne.")},
        {QStringLiteral("1 semaine = 7 jours"), QStringLiteral("1 semaine = 7 jours")},
        {QStringLiteral("La somme, c'est ..."), QStringLiteral("La somme est le résultat d'une addition.")},
        {QStringLiteral("1 douzaine = 12 objets"), QStringLiteral("1 douzaine = 12 objets")},
        {QStringLiteral("1 h = 60 min.; 1 min. = 60 sec."),
         QStringLiteral("1 heure = 60 minutes\r\n1 minute = 60 secondes")},
        {QStringLiteral("1 an = 12 mois; 1 an = 52 sem."), QStringLiteral("1 an = 12 mois\r\n1 an = 52 semaines")},
        {QStringLiteral("La différence, c'est ..."),
         QStringLiteral("La différence est le résultat d'une soustraction.")},
        {QStringLiteral("1 m = 100 cm; 1 m = 1000 mm"), QStringLiteral("1 mètre = 100 cm\r\n1 mètre = 1000 mm")},
        {QStringLiteral("1 km = 1000 m; 1 m = 1000 mm"), QStringLiteral("1 km = 1000 mètres\r\n1 mètre = 1000 mm")},
        {QStringLiteral("1 an = 365 jours; 1 jour = 24 h"), QStringLiteral("1 an = 365 jours\r\n1 jour = 24 heures")},
        {QStringLiteral("1 cm = 10 mm; 1 mètre = 100 cm"), QStringLiteral("1 cm = 10 mm\r\n1 mètre = 100 cm")},
        {QStringLiteral("Les facteurs, ce sont..."),
         QStringLiteral("Les facteurs d'un nombre sont les nombres qui peuvent le diviser.")},
        {QStringLiteral("Le périmètre, c'est ..."), QStringLiteral("Le périmètre, c'est le tour d'un objet.")},
        {QStringLiteral("8% de 30 signifie 30 x 0,08"), QStringLiteral("8% de 30 signifie 30 x 0,08")},
        {QStringLiteral("Au centième près signifie ..."),
         QStringLiteral("Au centième près signifie arrondir à deux chiffres après la virgule.")},
        {QStringLiteral("Au dixième près signifie ..."),
         QStringLiteral("Au dixième près signifie arrondir à un chiffre après la virgule.")},
        {QStringLiteral("La circonférence, c'est ..."), QStringLiteral("La circonférence, c'est le tour d'un cercle.")},
        {QStringLiteral("1 kg = 1000 grammes"), QStringLiteral("1 kg = 1000 grammes")},
        {QStringLiteral("hebdomadaire: ...; mensuel: ..."),
         QStringLiteral("hebdomadaire = par semaine\r\n mensuel = par mois")},
    }};
    return notes;
}
