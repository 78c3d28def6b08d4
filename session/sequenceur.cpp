/*
 * Walks a pupil through the lesson list. suiteactivite reads the current lesson number from
 * listelecons at indexlecon, then tries written problems (indexactivite 0), investigations (1) and
 * constructions (2) in turn. It opens the first one whose conditions hold and skips the others
 * through passersuivante. The single Sequenceur forwards suivante() to suiteactivite, so each
 * finished activity comes back into the same loop, which changes session() and its eleve record.
 * notejour and bilanjour turn the day's tallies into a weighted mark out of 100.
 */
#include "session/sequenceur.h"

#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "core/hasard.h"
#include "core/menus.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "core/sequence.h"
#include "core/texte.h"
#include "investigations/enquetes.h"
#include "problems/lecons.h"

namespace {

// The investigations screen opens only when both codes of the lesson's pair pass this test; an
// empty code never does.
bool codepresent(const QByteArray &code)
{
    if (code.isEmpty())
        return false;
    const char c = code[0];
    return c == 'f' || c == 'g' || c == 'h';
}

// Step 6: the screen e opens and the one that was in front closes.
void ouvriractivite(int e, int precedent)
{
    Navigation &nav = navigation();
    // Asked for the screen already in front, it is closed and opened again; a different previous
    // screen is closed afterwards only when its number lies between 3 and 6.
    if (precedent == e)
        nav.fermer(e);
    nav.ouvrir(e);
    if (precedent != e && precedent >= 3 && precedent <= 6)
        nav.fermer(precedent);
}

bool constructionspossibles(const etatsession &s)
{
    const fichiereleve &e = s.eleve;
    // A time left of 0 does not block; from 1 to 59 it does.
    if (!e.activiteseleve.contains(QLatin1Char('2')) || e.numerodessin > 200)
        return false;
    if (e.tempsrestant != 0 && e.tempsrestant < 60)
        return false;
    // With constructions as the only activity chosen, the lesson's content is not checked;
    // otherwise the lesson needs 10 statements or 2 investigations.
    if (e.activiteseleve == QLatin1String("2"))
        return true;
    return nbenonces(s.leconcourante) == 10 || nbenquetes(s.leconcourante) == 2;
}

// Step 7: the next activity, or the next lesson after the constructions.
void passersuivante(fichiereleve &e)
{
    // Past index 2 the lesson is done. For example, indexactivite 2 becomes 3, is set back to 0,
    // and indexlecon 4 becomes 5. itemcourant starts at 9 for the investigations and at 7
    // otherwise.
    e.indexactivite += 1;
    e.tempsrestant = 0;
    e.essaisdessin = 0;
    e.itemcourant = e.indexactivite == 1 ? 9 : 7;
    e.etatsitems.fill(1);
    e.cerclesremplis = 0;
    e.pointsecrits = 130;
    e.pointsenquetes = 130;
    e.pointsconstructions = 0;
    if (e.indexactivite > 2) {
        e.indexactivite = 0;
        e.indexlecon += 1;
    }
}

int lecondeposition(const fichiereleve &e)
{
    // Each lesson takes three characters. For example, indexlecon 1 reads characters 3 to 5, and "
    // 12" gives 12. A slot past the end or not a number gives 0, which ends the programme.
    const QString code = e.listelecons.mid(e.indexlecon * 3, 3);
    bool ok = false;
    const int n = code.trimmed().toInt(&ok);
    return ok ? n : 0;
}

class Sequenceur final : public Sequence {
public:
    void suivante() override { suiteactivite(); }
};

} // namespace

Sequence &sequenceurlecons()
{
    static Sequenceur sequenceur;
    return sequenceur;
}

void suiteactivite()
{
    etatsession &s = session();
    fichiereleve &e = s.eleve;
    hasard::semerHorloge();
    const int p = s.ecrancourant;
    // The loop ends because each skipped activity advances the indexes until an activity opens or
    // a slot reads 0.
    for (;;) {
        s.coderetour = 0;
        s.leconcourante = e.indexlecon >= 0 ? lecondeposition(e) : 0;
        if (s.leconcourante < 1) {
            enregistrerencours();
            message(QStringLiteral("FIN DE TON PROGRAMME."), Icone::Aucune);
            bilanjour();
            // The identification screen is opened if needed. When it was already in front it
            // stays, and -97 tells the caller; otherwise the screen in front is closed.
            if (!navigation().estOuvert(ecran::identification))
                navigation().ouvrir(ecran::identification);
            if (p == ecran::identification) {
                s.coderetour = -97;
                return;
            }
            navigation().fermer(p);
            return;
        }
        switch (e.indexactivite) {
        case 0:
            if (e.activiteseleve.contains(QLatin1Char('0'))) {
                lirelecon();
                // A non-zero coderetour after lirelecon skips the written problems for this
                // lesson.
                if (s.coderetour == 0) {
                    titrelecon(QString());
                    ouvriractivite(ecran::problemes, p);
                    return;
                }
            }
            break;
        case 1:
            if (e.activiteseleve.contains(QLatin1Char('1'))) {
                const paireenquetes paire = lireenquetes(s.leconcourante);
                if (codepresent(paire.premiere) && codepresent(paire.seconde)) {
                    titrelecon(QStringLiteral("(enquêtes de l'agent Tazmir)"));
                    // The lesson number is held across preparerenquetes and written back, so
                    // leconcourante names this lesson when the screen opens.
                    const int lecon = s.leconcourante;
                    preparerenquetes();
                    s.leconcourante = lecon;
                    ouvriractivite(ecran::enquetes, p);
                    return;
                }
            }
            break;
        case 2:
            if (constructionspossibles(s)) {
                titrelecon(QStringLiteral("(constructions géométriques)"));
                ouvriractivite(ecran::constructions, p);
                return;
            }
            break;
        default:
            break;
        }
        passersuivante(e);
    }
}

// The mark is the weighted sum of sommes divided by the weighted sum of nombres, using integer
// division. For example, with ponderation 0 (weights 80, 20, 0), nombres {2,1,0} and sommes
// {150,90,0}: f = 180, g = 13800, and the mark is 76.
int notejour(const std::array<int, 3> &nombres, const std::array<int, 3> &sommes, int ponderation,
             const QString &activiteseleve)
{
    const int n = nombres[0] + nombres[1] + nombres[2];
    if (n == 0 || (sommes[0] == 0 && sommes[1] == 0 && sommes[2] == 0))
        return -1;
    static const int poids[3][3] = {{80, 20, 0}, {75, 25, 0}, {70, 20, 10}};
    // A ponderation outside 0 to 2 uses the middle row.
    const int ligne = (ponderation >= 0 && ponderation <= 2) ? ponderation : 1;
    int w[3] = {poids[ligne][0], poids[ligne][1], poids[ligne][2]};
    if (activiteseleve == QLatin1String("2"))
        w[2] = 10;
    // 64-bit sums keep the weighted products from overflowing.
    qint64 f = 0;
    qint64 g = 0;
    for (int k = 0; k < 3; ++k) {
        f += static_cast<qint64>(nombres[static_cast<size_t>(k)]) * w[k];
        g += static_cast<qint64>(sommes[static_cast<size_t>(k)]) * w[k];
    }
    // When only constructions were done and their weight is 0, the mark falls back to their plain
    // average. For example, nombres {0,0,2} and sommes {0,0,170} give 85.
    if (w[2] == 0 && f == 0 && sommes[2] > 0) {
        f = nombres[2];
        g = sommes[2];
    }
    if (f == 0)
        return -1;
    return static_cast<int>(g / f);
}

void bilanjour()
{
    etatsession &s = session();
    const int n = s.nombresjour[0] + s.nombresjour[1] + s.nombresjour[2];
    const int note = notejour(s.nombresjour, s.sommesjour, s.reglages.ponderation, s.eleve.activiteseleve);
    // Nothing is shown or cleared when there is no mark.
    if (note < 0)
        return;
    const QString texte = QStringLiteral("Aujourd'hui, tu as terminé") + texte::nombreMessage(n)
                          + QStringLiteral(" activité") + (n > 1 ? QStringLiteral("s") : QString())
                          + QStringLiteral(".") + s.sautligne + s.sautligne + QStringLiteral("Tu as obtenu")
                          + texte::nombreMessage(note) + QStringLiteral(" sur 100.");
    messagerie().afficher({QStringLiteral("BILAN"), texte, Icone::Exclamation, BoutonOk, 0});
    s.nombresjour.fill(0);
}

QString textetitre(const QString &texte, int lecon)
{
    return QStringLiteral("QUENDRAL ") + texte + QStringLiteral(" -- Leçon") + texte::nombreMessage(lecon);
}

void titrelecon(const QString &texte)
{
    navigation().titre(textetitre(texte, session().leconcourante));
}
