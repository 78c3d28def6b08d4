/*
 * Runs the investigation activity: choosing which of the lesson's ten slots is shown, building the
 * situation the pupil sees, checking the numbers on the cards against the clues, and scoring.
 * Progress lives in the pupil file reached through session(): current slot, per-slot states where
 * 0 marks a solved slot, circles filled and points. m_itemsvus marks slots shown since its last
 * reset, and the other m_ members hold the situation in play. ouvrir sets this state up; preparer
 * builds a situation through essayerslot, verifier judges the answer and moves to another slot,
 * and preparer is called again. Once ten circles are filled, terminer hands over the result and
 * resets the pupil's counters.
 */
#include "investigations/activiteenquetes.h"

#include "core/etatsession.h"
#include "core/sequence.h"
#include "core/texte.h"
#include "investigations/enquetes.h"
#include "investigations/indices.h"
#include "investigations/situation.h"
#include "investigations/solveur.h"

#include <algorithm>

namespace {

const QString crlf = QString::fromLatin1(texte::finligne);

// The points a lesson starts with; failed tries take 3, 5 or 6 off, and terminer turns what is
// left into a percentage of it.
constexpr int pointsdepart = 130;

// The state of slot 1 to 10 in the pupil file: 0 once solved, raised by one each time a situation
// is given up.
int &etatitem(int slot)
{
    return session().eleve.etatsitems[static_cast<size_t>(slot - 1)];
}

// The worth of a slot before any failed try: 5, 4 or 3 circles.
int valeurdebase(int slot)
{
    // Example: slot 2 is worth 3, slot 5 worth 4, slot 9 worth 5.
    return slot >= 7 ? 5 : slot >= 3 ? 4 : 3;
}

int octet(const QByteArray &code, int position)
{
    // Positions count from 1, and each value is the byte minus 100, so a byte of 100 reads 0.
    return static_cast<unsigned char>(code.at(position - 1)) - 100;
}

// A number of 0 to top after one step, back to 0 past the top; a value a damaged
// pupil file left outside the range starts again at 0.
int suivant(int rang, int haut)
{
    // Example with haut 19: 18 gives 19 and 19 gives 0, so the values 0 to 19 come round in turn.
    return rang >= 0 && rang < haut ? rang + 1 : 0;
}

} // namespace

void ActiviteEnquetes::ouvrir()
{
    fichiereleve &e = session().eleve;
    // A damaged pupil file must not send the activity outside its ten slots.
    if (e.itemcourant < 1 || e.itemcourant > 10)
        e.itemcourant = 9;
    for (int &etat : e.etatsitems)
        if (etat < 0)
            etat = 1;
    // Circles stay within 0 to 10 and points never exceed the start; a total that is too low is
    // clamped only in terminer.
    e.cerclesremplis = std::clamp(e.cerclesremplis, 0, 10);
    e.pointsenquetes = std::min(e.pointsenquetes, pointsdepart);
    // The current slot is marked seen because preparer shows it directly; choisirenquete then
    // passes over it.
    m_itemsvus.fill(0);
    m_itemsvus[static_cast<size_t>(e.itemcourant - 1)] = 1;
    m_soulignes.fill(false);
    m_essais = 0;
    m_nonrespectes = 0;
    m_acorriger = false;
    m_terminee = false;
}

bool ActiviteEnquetes::ouvert(int slot) const
{
    // A slot can be chosen when it is unsolved and has not been shown since m_itemsvus was last
    // cleared.
    return m_itemsvus[static_cast<size_t>(slot - 1)] == 0 && etatitem(slot) != 0;
}

void ActiviteEnquetes::choisirenquete(int decalage)
{
    fichiereleve &e = session().eleve;
    // The first pass goes down from b to 1, then up only to 8, so slots 9 and 10 are reached only
    // from above. Example: itemcourant 5 with decalage -2 gives b 3, trying 3, 2, 1, then 3 to 8.
    int limite = 8;
    for (;;) {
        const int b = std::clamp(e.itemcourant + decalage, 1, 10);
        for (int s = b; s >= 1; --s) {
            if (ouvert(s)) {
                e.itemcourant = s;
                return;
            }
        }
        for (int s = b; s <= limite; ++s) {
            if (ouvert(s)) {
                e.itemcourant = s;
                return;
            }
        }
        // A pass that finds nothing clears the seen marks and moves the start one slot down, never
        // below 2; from the second such pass on, solved slots reopen too, so the third pass always
        // finds b open.
        if (limite == 10)
            e.etatsitems.fill(1);
        m_itemsvus.fill(0);
        e.itemcourant = std::max(e.itemcourant - 1, 2);
        limite = 10;
    }
}

void ActiviteEnquetes::marquer(int slot)
{
    // Slots outside 1 to 10 are ignored.
    if (slot >= 1 && slot <= 10)
        m_itemsvus[static_cast<size_t>(slot - 1)] = 1;
}

int ActiviteEnquetes::valeur() const
{
    // Each failed try lowers the worth by one, never below 2: slot 8 after two tries is worth 3,
    // slot 1 after one try is worth 2.
    return std::max(2, valeurdebase(m_slot) - m_essais);
}

QString ActiviteEnquetes::textevaleur(int valeur)
{
    // The number's text comes from texte::nombreMessage; "s" is added only above 1.
    return QStringLiteral("Ce problème vaut") + texte::nombreMessage(valeur) + QStringLiteral(" cercle")
           + (valeur > 1 ? QStringLiteral("s.") : QStringLiteral("."));
}

QString ActiviteEnquetes::messageessai(int nonrespectes, int essais, int k)
{
    // "deux autres essais" appears only on a situation's first failure with four clues or more;
    // since k is at most 6, this matches verifier's limit on retries.
    const bool plusieurs = nonrespectes > 1;
    const QString s = plusieurs ? QStringLiteral("s") : QString();
    return QStringLiteral("Tu n'as pas utilisé ") + (plusieurs ? QStringLiteral("les ") : QStringLiteral("l'"))
           + QStringLiteral("indice") + s + QStringLiteral(" souligné") + s + QStringLiteral(".") + crlf
           + QStringLiteral("Tu as droit à ")
           + (essais == 0 && k >= 4 ? QStringLiteral("deux autres essais") : QStringLiteral("un autre essai"))
           + QStringLiteral(".");
}

QString ActiviteEnquetes::appreciation(int p, int lecon)
{
    const QString agent = QStringLiteral(" l'agent Tazmir.");
    QString premiere;
    QString seconde;
    // Only a full score after lesson 60 is EXCEPTIONNEL; 100 in an earlier lesson falls into the
    // 90 band.
    if (p == 100 && lecon > 60) {
        premiere = QStringLiteral("tu t'es montré un détective EXCEPTIONNEL.");
        seconde = QStringLiteral("Tu aurais pu remplacer") + agent;
    } else if (p >= 90) {
        premiere = QStringLiteral("tu as été un TRÈS BON détective.");
        seconde = QStringLiteral("Tu as beaucoup aidé") + agent;
    } else if (p >= 75) {
        premiere = QStringLiteral("tu as été un BON détective.");
        seconde = QStringLiteral("Tu as donné un bon coup de main à") + agent;
    } else if (p >= 65) {
        premiere = QStringLiteral("tu as été un ASSEZ BON détective.");
        seconde = QStringLiteral("Tu as été utile à") + agent;
    } else if (p >= 50) {
        premiere = QStringLiteral("tu as compris DIFFICILEMENT les indices.");
        seconde = QStringLiteral("Tu as un peu aidé") + agent;
    } else {
        premiere = QStringLiteral("tu as TRÈS PEU compris les indices.");
        seconde = QStringLiteral("Essaie de t'améliorer la prochaine fois.");
    }
    return QStringLiteral("Pendant les enquêtes de cette leçon,") + crlf + premiere + crlf + seconde;
}

void ActiviteEnquetes::terminer(Situation &s)
{
    etatsession &etat = session();
    fichiereleve &e = etat.eleve;
    // Example: 104 points give 104 * 100 / 130 = 80, the BON band; the clamp keeps a total below 0
    // from giving a negative percentage.
    e.pointsenquetes = std::clamp(e.pointsenquetes, 0, pointsdepart);
    const int p = e.pointsenquetes * 100 / pointsdepart;
    rendreactivite(1, e.pointsenquetes, p);

    // The pupil's counters restart for the next sitting, and m_terminee makes later preparer calls
    // end at once.
    e.pointsenquetes = pointsdepart;
    e.cerclesremplis = 0;
    e.etatsitems.fill(1);
    m_itemsvus.fill(0);
    m_terminee = true;

    s.issue = Situation::Issue::fin;
    s.appreciation = appreciation(p, etat.leconcourante);
}

bool ActiviteEnquetes::essayerslot(Situation &s)
{
    etatsession &etat = session();
    fichiereleve &e = etat.eleve;
    const int slot = e.itemcourant;
    // Marked seen at once, so a slot that proves unusable is not offered again by choisirenquete.
    m_itemsvus[static_cast<size_t>(slot - 1)] = 1;

    const QByteArray code = situation::melanger(etat.lotenquetes[static_cast<size_t>(slot - 1)]);
    if (!enqueteutilisable(code))
        return false;
    // Byte 1 is the number of children; bytes 2 and 3 go to chercherjeux as basse and haute.
    const int n = octet(code, 1);
    const int basse = octet(code, 2);
    const int haute = octet(code, 3);

    chargerindices(n);
    etat.jeuxenfants.n = n;
    // The object rank moves on even when the slot fails later, cycling through 0 to 19.
    e.rangphrases[0] = suivant(e.rangphrases[0], 19);
    int k = 0;
    QStringList formules;
    // Bytes 6 to 11 name up to six clues; a value outside 0 to 50 or an empty catalogue entry is
    // skipped, so k counts the usable ones and indiceschoisis fills from 0.
    for (int position = 6; position <= 11; ++position) {
        const int v = octet(code, position);
        if (v < 0 || v > 50 || etat.catalogueindices[static_cast<size_t>(v)].isEmpty())
            continue;
        etat.indiceschoisis[static_cast<size_t>(k)] = v;
        ++k;
        formules << QStringLiteral("«") + formuleindice(etat.catalogueindices[static_cast<size_t>(v)])
                        + QStringLiteral("»");
    }
    // Formulas are joined with no separator, each between « and »; a return code of 1 means the
    // slot cannot be shown.
    chercherjeux(formules.join(QString()), basse, haute, k);
    if (etat.coderetour == 1)
        return false;

    m_slot = slot;
    m_enfants = n;
    m_k = k;
    m_formules = formules;

    // The situation is rebuilt from scratch, so nothing of an earlier failed slot remains.
    s = Situation{};
    s.issue = Situation::Issue::situation;
    s.slot = slot;
    s.enfants = n;
    s.k = k;
    s.objet = e.rangphrases[0];
    s.nomobjet = situation::objets().at(s.objet);
    s.formules = formules;
    s.consigne = situation::consigne(n);
    s.valeur = textevaleur(valeur());
    s.introduction = n == 2;

    // Name ranks outside 0 to 11 are reset to 0 before use.
    for (int r : {1, 2})
        if (e.rangphrases[static_cast<size_t>(r)] > 11 || e.rangphrases[static_cast<size_t>(r)] < 0)
            e.rangphrases[static_cast<size_t>(r)] = 0;
    QStringList prenoms;
    for (int i = 0; i < n; ++i) {
        CarteEnquete &carte = s.cartes[static_cast<size_t>(i)];
        // Cards alternate boy, girl, boy, girl; each sex keeps its own name rank, advanced after
        // each card so names come round in turn.
        carte.fille = i % 2 == 1;
        int &rang = e.rangphrases[carte.fille ? 2 : 1];
        carte.numeronom = rang;
        const QString complet =
            (carte.fille ? situation::fillescompletes() : situation::garconscompletes()).at(rang);
        rang = suivant(rang, 11);
        carte.prenom = situation::prenom(complet);
        carte.nom = situation::nom(complet);
        carte.sexe = carte.fille ? QStringLiteral("féminin") : QStringLiteral("masculin");
        carte.ligneobjet = situation::ligneobjet(carte.fille, s.nomobjet);
        carte.image = situation::fichierimage(carte.fille, carte.numeronom);
        prenoms << carte.prenom;
    }
    // Each of the first k sentences of phrasesindices gets the object's name and the cards' first
    // names put in.
    for (int i = 0; i < k; ++i)
        s.indices << situation::avecprenoms(
            situation::avecobjet(etat.phrasesindices[static_cast<size_t>(i)], s.nomobjet), prenoms);
    return true;
}

Situation ActiviteEnquetes::preparer()
{
    fichiereleve &e = session().eleve;
    // Tries, unmet clues and underlines belong to one situation and restart at each preparation.
    m_essais = 0;
    m_nonrespectes = 0;
    m_acorriger = false;
    m_soulignes.fill(false);

    Situation s;
    if (m_terminee) {
        s.issue = Situation::Issue::fin;
        return s;
    }
    // Ten circles end the lesson: terminer scores it and this call returns fin.
    if (e.cerclesremplis > 9) {
        terminer(s);
        return s;
    }
    if (e.itemcourant < 1 || e.itemcourant > 10)
        e.itemcourant = 9;

    // Slots that could not be shown during this set-up. The usual choice of the next
    // slot can come back to them for ever (when the only slots left open are
    // empty codes); a slot is then taken among those not yet tried, and when none
    // is left the lesson's investigations are passed over.
    std::array<bool, 10> echoue{};
    // Each pass marks one more slot failed and a failed slot is never tried again, so the loop
    // ends within ten passes.
    for (;;) {
        const int slot = e.itemcourant;
        if (!echoue[static_cast<size_t>(slot - 1)] && essayerslot(s))
            return s;
        echoue[static_cast<size_t>(slot - 1)] = true;
        // Marked here too because essayerslot is skipped for a slot that has already failed.
        m_itemsvus[static_cast<size_t>(slot - 1)] = 1;
        if (std::all_of(echoue.begin(), echoue.end(), [](bool v) { return v; })) {
            // Nothing to show: the step ends without a result, as a lesson without
            // investigations would.
            rendreactivite(1, -1, 0);
            e.pointsenquetes = pointsdepart;
            e.cerclesremplis = 0;
            e.etatsitems.fill(1);
            m_itemsvus.fill(0);
            m_terminee = true;
            s = Situation{};
            s.issue = Situation::Issue::aucune;
            return s;
        }
        // The usual choice from the current slot; if it lands on a failed slot, the nearest
        // untried one replaces it.
        choisirenquete(0);
        if (echoue[static_cast<size_t>(e.itemcourant - 1)])
            e.itemcourant = plusprocheessayable(echoue);
    }
}

int ActiviteEnquetes::plusprochenonessaye(const std::array<bool, 10> &echoue) const
{
    const int depart = session().eleve.itemcourant;
    // A slot qualifies when it has not failed in this preparation and is not solved; seen marks
    // are ignored.
    const auto possible = [&](int t) { return !echoue[static_cast<size_t>(t - 1)] && etatitem(t) != 0; };
    // The search goes down from the current slot first, then up to 10; it returns 0 when no slot
    // qualifies.
    for (int t = depart; t >= 1; --t)
        if (possible(t))
            return t;
    for (int t = depart; t <= 10; ++t)
        if (possible(t))
            return t;
    return 0;
}

int ActiviteEnquetes::plusprocheessayable(const std::array<bool, 10> &echoue)
{
    // Solved slots are passed over, as choisirenquete passes them over; when only
    // solved slots are left untried, they are all reopened, as choisirenquete
    // reopens them when no slot is open.
    if (const int t = plusprochenonessaye(echoue))
        return t;
    session().eleve.etatsitems.fill(1);
    // preparer calls this only while some slot is untried, so after the reopening this search
    // always finds one.
    return plusprochenonessaye(echoue);
}

Verification ActiviteEnquetes::verifier(const std::array<QString, 4> &cases)
{
    etatsession &etat = session();
    fichiereleve &e = etat.eleve;
    Verification v;
    v.soulignes = m_soulignes;

    std::array<int, 4> nombres{};
    bool vide = false;
    // Only the situation's cards are read, up to four; a box toInt cannot read, an empty one
    // included, sends the pupil back without counting a try or taking points.
    for (int i = 0; i < m_enfants && i < 4; ++i) {
        bool lu = false;
        nombres[static_cast<size_t>(i)] = cases[static_cast<size_t>(i)].trimmed().toInt(&lu);
        if (!lu)
            vide = true;
    }
    if (vide) {
        v.issue = Verification::Issue::casesvides;
        v.message = QStringLiteral("Il faut écrire un nombre") + crlf + QStringLiteral("sur chacune des fiches.");
        m_acorriger = true;
        return v;
    }

    JeuxEnfants &j = etat.jeuxenfants;
    // The second box goes to c and the third to b; with fewer children, b and d keep their earlier
    // values.
    j.a = nombres[0];
    j.c = nombres[1];
    if (m_enfants >= 3)
        j.b = nombres[2];
    if (m_enfants >= 4)
        j.d = nombres[3];

    int nonrespectes = 0;
    // Each clue is tested on the numbers just stored; a clue whose verifierindice result is not 0
    // is underlined for the pupil.
    for (int i = 1; i <= m_k; ++i) {
        const bool respecte = verifierindice(m_formules.at(i - 1), i) == 0;
        if (!respecte)
            ++nonrespectes;
        m_soulignes[static_cast<size_t>(i - 1)] = !respecte;
    }
    v.soulignes = m_soulignes;
    v.nonrespectes = nonrespectes;
    m_nonrespectes = nonrespectes;

    if (nonrespectes == 0) {
        v.issue = Verification::Issue::reussite;
        v.message = QStringLiteral("Tu as bien complété les fiches.") + crlf + QStringLiteral("FÉLICITATIONS!");
        // The worth is taken before the slot is marked solved, so it reflects this situation's
        // tries.
        const int gain = valeur();
        etatitem(m_slot) = 0;
        int suivante = 0;
        // The next open slot above is preferred; failing that, choisirenquete searches from one
        // below the current slot.
        for (int s = m_slot + 1; s <= 10 && suivante == 0; ++s)
            if (ouvert(s))
                suivante = s;
        if (suivante != 0)
            e.itemcourant = suivante;
        else
            choisirenquete(-1);
        // Example: slot 9 solved at the first try adds 5 circles; the total stops at 10.
        e.cerclesremplis = std::min(10, e.cerclesremplis + gain);
        m_acorriger = false;
    } else if (m_essais > m_k / 4) {
        v.issue = Verification::Issue::autresituation;
        v.message = QStringLiteral("Tu n'as pas utilisé tous les indices.") + crlf
                    + QStringLiteral("Je te donne une autre situation.");
        // Giving up raises the slot's state by one and costs 5 points; the new slot is sought from
        // two below.
        etatitem(m_slot) += 1;
        e.pointsenquetes -= 5;
        choisirenquete(-2);
        m_nonrespectes = 0;
        m_acorriger = false;
    } else {
        v.issue = Verification::Issue::autreessai;
        v.message = messageessai(nonrespectes, m_essais, m_k);
        // A retry costs 6 points with three clues or fewer and 3 with more, and lowers the worth
        // shown.
        e.pointsenquetes -= m_k <= 3 ? 6 : 3;
        ++m_essais;
        v.valeur = textevaleur(valeur());
        m_acorriger = true;
    }
    return v;
}
