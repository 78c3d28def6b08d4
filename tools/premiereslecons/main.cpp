// premiereslecons: writes the ten written problems of lessons 1, 2 and 3 into a data
// folder (LECON1.QLV to LECON3.QLV) and records them in its lecon.lst, through the
// lesson writer of the program. Usage: premiereslecons DOSSIER
//
// Each problem: the base text with its keywords in parentheses, its answer, the
// estimation question and its reply, the information (a note number or a hint),
// the simpler help problem with the same unit, and its answer. A closing
// parenthesis is followed directly by the "?" or "." so that the layout keeps the
// keyword and its punctuation together.
#include "core/etatsession.h"
#include "problems/lecons.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <cstdio>

namespace {

// The same level text is passed for each of the three lessons, so lessons 1 to 3 all carry "1re
// année".
const char *const niveau = "1re année";

// One written problem as seven UTF-8 strings, kept in the order in which enonces() copies them
// into an enonce.
struct Probleme {
    const char *base;
    const char *reponse;
    const char *estimation;
    // The reply to the estimation question. For a list of four choices such as "1/3/6/9", it is
    // the letter of the choice equal to the answer: "b" picks 3 for "3 POMMES". For a comparison
    // such as ">4", it is "o" when the answer satisfies it and "n" when it does not: ">8" against
    // "7 VOITURES" gives "n".
    const char *reponseestimation;
    // Either a short digit string ("0", "2", "6") or a hint sentence, copied as written.
    const char *information;
    // The help problem keeps the unit of the base answer with smaller numbers. For example, "6
    // CRAYONS" is helped by "3 CRAYONS".
    const char *aide;
    const char *reponseaide;
};

// Lesson 1: adding up to 10.
const Probleme lecon1[10] = {
    {"Léo a 2 pommes. Sa maman lui donne 1 pomme. Combien de pommes Léo a-t-il (en tout)?", "3 POMMES",
     "1/3/6/9", "b", "Compte les pommes une par une.",
     "Léo a 1 pomme. Sa maman lui donne 1 pomme. Combien de pommes a-t-il (en tout)?", "2 POMMES"},
    {"Dans le jardin, il y a 3 chats. 2 chats arrivent. Combien de chats y a-t-il (en tout) dans le jardin?",
     "5 CHATS", "1/3/5/9", "c", "Il arrive des chats : il y en a plus.",
     "Dans le jardin, il y a 1 chat. 1 chat arrive. Combien de chats y a-t-il (en tout)?", "2 CHATS"},
    {"Zoé a 4 crayons rouges et 2 crayons bleus. Combien de crayons a-t-elle (en tout)?", "6 CRAYONS", ">4",
     "o", "2", "Zoé a 2 crayons rouges et 1 crayon bleu. Combien de crayons a-t-elle (en tout)?", "3 CRAYONS"},
    {"Sur la branche, il y a 5 oiseaux. 3 autres oiseaux (viennent se poser). Combien d'oiseaux y a-t-il "
     "(maintenant)?",
     "8 OISEAUX", "3/5/8/12", "c", "0",
     "Sur la branche, il y a 2 oiseaux. 1 autre oiseau (vient se poser). Combien d'oiseaux y a-t-il "
     "(maintenant)?",
     "3 OISEAUX"},
    {"Tom a 6 billes. Il (gagne) 2 billes à la récréation. Combien de billes a-t-il (maintenant)?", "8 BILLES",
     ">5", "o", "Quand on gagne, on en a plus qu'avant.",
     "Tom a 3 billes. Il (gagne) 1 bille. Combien de billes a-t-il (maintenant)?", "4 BILLES"},
    {"Maman achète 5 bonbons le matin et 4 bonbons le soir. Combien de bonbons achète-t-elle (en tout)?",
     "9 BONBONS", "9/14/18/25", "a", "2",
     "Maman achète 2 bonbons le matin et 2 bonbons le soir. Combien de bonbons achète-t-elle (en tout)?",
     "4 BONBONS"},
    {"Julie a 4 autocollants. Son frère lui en donne 3 (de plus). Combien d'autocollants Julie a-t-elle "
     "(maintenant)?",
     "7 AUTOCOLLANTS", ">5", "o", "0",
     "Julie a 2 autocollants. Son frère lui en donne 1 (de plus). Combien d'autocollants a-t-elle "
     "(maintenant)?",
     "3 AUTOCOLLANTS"},
    {"Dans l'autobus, il y a 6 enfants. À l'arrêt, 4 enfants (montent). Combien d'enfants y a-t-il "
     "(maintenant) dans l'autobus?",
     "10 ENFANTS", "2/4/7/10", "d", "Des enfants montent : il y en a plus.",
     "Dans l'autobus, il y a 3 enfants. À l'arrêt, 2 enfants (montent). Combien d'enfants y a-t-il "
     "(maintenant)?",
     "5 ENFANTS"},
    {"Sami a 3 petites voitures. Pour sa fête, il reçoit 2 voitures de sa tante et 2 voitures de son oncle. "
     "Combien de voitures a-t-il (en tout)?",
     "7 VOITURES", ">8", "n", "2",
     "Sami a 1 petite voiture. Il reçoit 2 voitures de sa tante. Combien de voitures a-t-il (en tout)?",
     "3 VOITURES"},
    {"Dans une boîte, il y a 2 crayons. Lina en (ajoute 5), puis Max en (ajoute 3). Combien de crayons y "
     "a-t-il maintenant dans la boîte?",
     "10 CRAYONS", "3/6/10/15", "c", "0",
     "Dans une boîte, il y a 2 crayons. Lina en (ajoute 3). Combien de crayons y a-t-il maintenant dans la "
     "boîte?",
     "5 CRAYONS"},
};

// Lesson 2: taking away, up to 10.
const Probleme lecon2[10] = {
    {"Léa a 5 ballons. 1 ballon (s'envole). Combien de ballons (reste-t-il) à Léa?", "4 BALLONS", "1/4/8/10",
     "b", "Un ballon s'envole : il y en a moins.",
     "Léa a 3 ballons. 1 ballon (s'envole). Combien de ballons (reste-t-il)?", "2 BALLONS"},
    {"Il y a 6 biscuits dans l'assiette. Noé (mange) 2 biscuits. Combien de biscuits (reste-t-il) dans "
     "l'assiette?",
     "4 BISCUITS", "4/8/12/15", "a", "6",
     "Il y a 3 biscuits dans l'assiette. Noé (mange) 1 biscuit. Combien de biscuits (reste-t-il)?",
     "2 BISCUITS"},
    {"Dans la mare, il y a 7 canards. 3 canards (partent). Combien de canards (reste-t-il) dans la mare?",
     "4 CANARDS", ">5", "n", "0",
     "Dans la mare, il y a 4 canards. 1 canard (part). Combien de canards (reste-t-il)?", "3 CANARDS"},
    {"Emma a 8 bonbons. Elle en (donne 3) à son amie. Combien de bonbons a-t-elle (maintenant)?",
     "5 BONBONS", "1/2/5/10", "c", "Quand on donne, on en a moins.",
     "Emma a 4 bonbons. Elle en (donne 1) à son amie. Combien de bonbons a-t-elle (maintenant)?",
     "3 BONBONS"},
    {"Sur le mur, il y a 9 dessins. L'enseignante en (enlève 4). Combien de dessins (reste-t-il) sur le mur?",
     "5 DESSINS", ">3", "o", "6",
     "Sur le mur, il y a 5 dessins. L'enseignante en (enlève 2). Combien de dessins (reste-t-il)?",
     "3 DESSINS"},
    {"Hugo a 10 billes. Il en (perd 3) dans la cour. Combien de billes a-t-il (maintenant)?", "7 BILLES",
     "2/4/7/12", "c", "0",
     "Hugo a 5 billes. Il en (perd 1) dans la cour. Combien de billes a-t-il (maintenant)?", "4 BILLES"},
    {"Dans le panier, il y a 8 pommes. Papa en (prend 2) et maman en (prend 1). Combien de pommes reste-t-il "
     "dans le panier?",
     "5 POMMES", "5/8/10/15", "a", "Enlève les pommes de papa, puis celles de maman.",
     "Dans le panier, il y a 6 pommes. Papa en (prend 2). Combien de pommes reste-t-il dans le panier?",
     "4 POMMES"},
    {"Nina a 7 fleurs. Louis a 4 fleurs. Combien de fleurs Nina a-t-elle (de plus que) Louis?", "3 FLEURS",
     ">5", "n", "6",
     "Nina a 3 fleurs. Louis a 1 fleur. Combien de fleurs Nina a-t-elle (de plus que) Louis?", "2 FLEURS"},
    {"Au parc, 10 enfants jouent au ballon. 4 enfants (rentrent) chez eux. Combien d'enfants (jouent encore)?",
     "6 ENFANTS", "2/6/10/14", "b", "0",
     "Au parc, 5 enfants jouent au ballon. 2 enfants (rentrent) chez eux. Combien d'enfants (jouent encore)?",
     "3 ENFANTS"},
    {"Adam a 9 cartes. Il en (donne 2) à Inès et il en (perd 3). Combien de cartes reste-t-il à Adam?",
     "4 CARTES", "1/4/7/12", "b", "0",
     "Adam a 5 cartes. Il en (donne 2) à Inès. Combien de cartes reste-t-il à Adam?", "3 CARTES"},
};

// Lesson 3: adding and taking away, up to 20.
const Probleme lecon3[10] = {
    {"Rose a 10 perles. Elle en achète 5 (de plus). Combien de perles a-t-elle (en tout)?", "15 PERLES",
     "5/10/15/20", "c", "2",
     "Rose a 3 perles. Elle en achète 2 (de plus). Combien de perles a-t-elle (en tout)?", "5 PERLES"},
    {"Dans la classe, il y a 12 filles et 6 garçons. Combien d'enfants y a-t-il (en tout) dans la classe?",
     "18 ENFANTS", ">15", "o", "2",
     "Dans la classe, il y a 4 filles et 3 garçons. Combien d'enfants y a-t-il (en tout)?", "7 ENFANTS"},
    {"Marc a 15 timbres. Il en (colle 5) sur des lettres. Combien de timbres (reste-t-il) à Marc?",
     "10 TIMBRES", "10/15/20/25", "a", "6",
     "Marc a 6 timbres. Il en (colle 2) sur des lettres. Combien de timbres (reste-t-il)?", "4 TIMBRES"},
    {"Un livre coûte 8 $. Un cahier coûte 4 $. Combien coûtent le livre et le cahier (ensemble)?", "12 $",
     "4/8/12/20", "c", "2",
     "Un crayon coûte 2 $. Une gomme coûte 1 $. Combien coûtent le crayon et la gomme (ensemble)?", "3 $"},
    {"Il y a 17 poissons dans l'aquarium. Papa en (donne 3) à la voisine. Combien de poissons (reste-t-il) "
     "dans l'aquarium?",
     "14 POISSONS", ">10", "o", "0",
     "Il y a 6 poissons dans l'aquarium. Papa en (donne 2) à la voisine. Combien de poissons (reste-t-il)?",
     "4 POISSONS"},
    {"Samedi, Éva lit 9 pages de son livre. Dimanche, elle lit 7 pages. Combien de pages lit-elle (en tout)?",
     "16 PAGES", "5/9/12/16", "d", "2",
     "Samedi, Éva lit 3 pages. Dimanche, elle lit 2 pages. Combien de pages lit-elle (en tout)?", "5 PAGES"},
    {"Luc a 20 $. Il achète un jeu à 6 $. Combien d'argent (lui reste-t-il)?", "14 $", ">10", "o", "6",
     "Luc a 5 $. Il achète une balle à 2 $. Combien d'argent (lui reste-t-il)?", "3 $"},
    {"Dans l'autobus, il y a 13 personnes. À l'arrêt, 5 personnes (descendent) et 4 personnes (montent). "
     "Combien de personnes y a-t-il maintenant dans l'autobus?",
     "12 PERSONNES", "4/12/18/22", "b", "Enlève ceux qui descendent, puis ajoute ceux qui montent.",
     "Dans l'autobus, il y a 6 personnes. À l'arrêt, 2 personnes (descendent). Combien de personnes y a-t-il "
     "maintenant dans l'autobus?",
     "4 PERSONNES"},
    {"Mia a 8 images. Elle en a 5 (de moins que) Jules. Combien d'images Jules a-t-il?", "13 IMAGES", ">10",
     "o", "Jules a plus d'images que Mia.",
     "Mia a 2 images. Elle en a 1 (de moins que) Jules. Combien d'images Jules a-t-il?", "3 IMAGES"},
    {"Tim a 11 billes. Il en (gagne 6) le matin et il en (perd 4) l'après-midi. Combien de billes a-t-il le "
     "soir?",
     "13 BILLES", "3/7/10/13", "d", "0",
     "Tim a 5 billes. Il en (gagne 3) le matin. Combien de billes a-t-il le soir?", "8 BILLES"},
};

// Turns one table of problems into the ten statements of a lesson. The reference-to-array
// parameter fixes the length at ten when compiling, so a table with more or fewer entries is
// rejected rather than read past its end.
std::array<enonce, 10> enonces(const Probleme (&p)[10])
{
    // Each element is default-constructed first, then replaced whole by the brace-initialised
    // value in the loop.
    std::array<enonce, 10> l;
    // Each field is decoded with fromUtf8 because the tables hold accented text (é, À, ç). The
    // seven values are placed by position only, so swapping two fields in Probleme or in enonce
    // would silently move, say, the answer into the estimation slot.
    for (size_t i = 0; i < 10; ++i)
        l[i] = {QString::fromUtf8(p[i].base),        QString::fromUtf8(p[i].reponse),
                QString::fromUtf8(p[i].estimation),  QString::fromUtf8(p[i].reponseestimation),
                QString::fromUtf8(p[i].information), QString::fromUtf8(p[i].aide),
                QString::fromUtf8(p[i].reponseaide)};
    // The array is returned by value, so the caller gets its own copy of the ten statements.
    return l;
}

} // namespace

// Exit codes: 2 for wrong usage, 1 when a lesson could not be written, 0 when all three were
// written.
int main(int argc, char *argv[])
{
    // The application object must exist before QCoreApplication::arguments() is called, and it
    // stays alive for the whole run.
    QCoreApplication app(argc, argv);
    // The first argument is the program name, so a size of 2 means exactly one folder was given.
    const QStringList arguments = QCoreApplication::arguments();
    // Both a missing folder and any extra argument stop the run here, before the session is
    // touched.
    if (arguments.size() != 2) {
        // The usage text goes to stderr so that stdout carries only the lines about lessons that
        // were written.
        std::fprintf(stderr, "usage : premiereslecons DOSSIER\n"
                             "  écrit LECON1.QLV à LECON3.QLV dans DOSSIER et leurs entrées dans\n"
                             "  DOSSIER/lecon.lst\n");
        // The usage error returns before any file is read or written.
        return 2;
    }
    // The session is shared state: the folder, the current lesson and its statements are set on it
    // rather than passed as arguments.
    etatsession &s = session();
    // A relative argument is resolved against the current directory. absolutePath returns the path
    // without a trailing slash (except for the root), so one slash is appended. For example,
    // "data" run from /tmp becomes "/tmp/data/".
    s.dossierdonnees = QDir(arguments.at(1)).absolutePath() + QLatin1Char('/');
    // This runs after the data folder is set and before any lesson is written.
    lirecatalogue();
    // The entry for lesson n is at index n - 1; each pointer keeps the length of ten in its type,
    // so *lecons[i] can be passed to enonces().
    const Probleme(*lecons[3])[10] = {&lecon1, &lecon2, &lecon3};
    // Lessons are written in order from 1 to 3. The loop body sets the lesson number and its
    // statements before each write, because ecrirelecon receives only the level text.
    for (int n = 1; n <= 3; ++n) {
        s.leconcourante = n;
        // The whole table of statements is replaced for each lesson, so nothing from the previous
        // lesson carries over.
        s.tableenonces = enonces(*lecons[n - 1]);
        ecrirelecon(QString::fromUtf8(niveau));
        // coderetour is checked after every write. The first failure ends the run, so lessons
        // already written stay in the folder and later lessons are not attempted.
        if (s.coderetour != 0) {
            // The message names the lesson number n (1 to 3) that failed.
            std::fprintf(stderr, "premiereslecons : la leçon %d n'a pas pu être écrite\n", n);
            return 1;
        }
        // fichierlecon(n) supplies the name that is reported. qUtf8Printable converts it for
        // printf, and the line goes to stdout, unlike the error messages.
        std::printf("leçon %d écrite : %s\n", n, qUtf8Printable(fichierlecon(n)));
    }
    // This is reached only when all three writes have left coderetour at 0.
    return 0;
}
