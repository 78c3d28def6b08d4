/*
 * Runs the written problems activity on the pupil record in session().eleve. ouvrir repairs and
 * resets that record and the recent list. presenter takes the problem itemcourant, stepping back
 * past solved ones through choisirenonce, and derives its form and worth from its state. verifier
 * judges an answer and moves the problem's state, the circles and the points. choisirenonce and
 * choisir keep m_derniers, so problems just chosen are avoided on a first pass. Reaching 20
 * circles ends the lesson in finLecon, which turns the points into a percentage and puts the
 * record back to its starting values.
 */
#include "problems/activiteecrite.h"

#include "core/hasard.h"
#include "core/sequence.h"
#include "core/texte.h"

namespace {

const QString crlf = QStringLiteral("\r\n");

// The worth of a problem in groups 1-3, 4-6 and 7-10.
int selonGroupe(int numero, int a, int b, int c)
{
    // For example, numero 5 with a, b, c = 2, 3, 5 gives 3, and numero 8 gives 5.
    return numero <= 3 ? a : numero <= 6 ? b : c;
}

const enonce &probleme(int numero)
{
    // Numbers 1 to 10 map to indexes 0 to 9; callers pass m_numero, which presenter keeps in that
    // range.
    return session().tableenonces[static_cast<size_t>(numero - 1)];
}

} // namespace

ActiviteEcrite::ActiviteEcrite(std::function<QString(int)> note)
    : m_note(std::move(note))
{
}

const QStringList &ActiviteEcrite::eloges()
{
    // Built once, at the first call, and shared by every later call.
    static const QStringList textes{
        QStringLiteral("Tu as trouvé la bonne solution."), QStringLiteral("Tu as bien travaillé."),
        QStringLiteral("Ta réponse est bonne."),           QStringLiteral("Tu as compris ce problème."),
        QStringLiteral("Tu as bien raisonné."),            QStringLiteral("Tu as réussi ce problème."),
        QStringLiteral("C'est parfait!")};
    return textes;
}

QString ActiviteEcrite::texteValeur(int valeur)
{
    if (valeur == 0)
        return QString();
    // The plural "s" is added only for a worth above 1.
    return QStringLiteral(" Ce problème vaut") + texte::nombreMessage(valeur) + QStringLiteral(" cercle")
           + (valeur > 1 ? QStringLiteral("s") : QString()) + QStringLiteral(". ");
}

QString ActiviteEcrite::motVerdict(int p)
{
    // The thresholds are tested from the top down, so for example 80 gives BIEN and 64 gives
    // DIFFICILEMENT.
    if (p >= 100)
        return QStringLiteral("PARFAITEMENT");
    if (p >= 90)
        return QStringLiteral("TRÈS BIEN");
    if (p >= 75)
        return QStringLiteral("BIEN");
    if (p >= 65)
        return QStringLiteral("ASSEZ ") + QStringLiteral("BIEN");
    if (p >= 50)
        return QStringLiteral("DIFFICILEMENT");
    return QStringLiteral("TRÈS ") + QStringLiteral("DIFFICILEMENT");
}

int &ActiviteEcrite::etatItem(int n)
{
    // The same mapping as probleme: numero n is index n - 1.
    return session().eleve.etatsitems[static_cast<size_t>(n - 1)];
}

bool ActiviteEcrite::enAttente(int n)
{
    // Every state but 0 counts as pending, including 6.
    return etatItem(n) != 0;
}

bool ActiviteEcrite::recent(int n) const
{
    // All five slots are scanned, including those past m_nombreDerniers; a slot left at 0 never
    // matches, since problems are numbered from 1.
    for (int d : m_derniers)
        if (d == n)
            return true;
    return false;
}

void ActiviteEcrite::choisir(int n)
{
    session().eleve.itemcourant = n;
    // A newly chosen problem loses the first-try flag; presenter sets it again only for state 1.
    m_premierEssai = false;
    // For example, with four entries a, b, c, d, choosing e fills slot 5, then the shift leaves b,
    // c, d, e and the count goes back to 4.
    ++m_nombreDerniers;
    m_derniers[static_cast<size_t>(m_nombreDerniers - 1)] = n;
    if (m_nombreDerniers == 5) {
        // The fifth entry keeps its value: it still counts as recent.
        for (size_t i = 0; i < 4; ++i)
            m_derniers[i] = m_derniers[i + 1];
        m_nombreDerniers = 4;
    }
}

void ActiviteEcrite::ouvrir()
{
    fichiereleve &e = session().eleve;
    // A damaged pupil file must not send the activity outside its ten problems.
    if (e.itemcourant < 1 || e.itemcourant > 10)
        e.itemcourant = 7;
    bool tousResolus = true;
    for (int &etat : e.etatsitems) {
        // Any state outside 0 to 6 is reset to 1, so presenter's switch only ever sees known
        // states.
        if (etat < 0 || etat > 6)
            etat = 1;
        if (etat != 0)
            tousResolus = false;
    }
    // When every problem is already solved, the lesson starts over with all ten problems at state
    // 1.
    if (tousResolus)
        e.etatsitems.fill(1);
    m_derniers.fill(0);
    // The first problem shown counts as recent, so the first looks of choisirenonce skip it.
    m_derniers[0] = e.itemcourant;
    m_nombreDerniers = 1;
    m_derniere.reset();
}

void ActiviteEcrite::choisirenonce(bool enArriere)
{
    fichiereleve &e = session().eleve;
    // The looks start from the problem on screen, not from itemcourant.
    int c = m_numero;
    bool arriere = enArriere;
    bool exclure = true;
    const auto possible = [&](int n, bool sansRecents) {
        return enAttente(n) && !(sansRecents && recent(n));
    };

    // The second pass accepts recent problems in its backward and forward looks.
    for (int passe = 0; passe < 2; ++passe) {
        if (arriere) {
            bool premiersResolus = true;
            for (int n = 1; n <= 9; ++n)
                if (enAttente(n))
                    premiersResolus = false;
            // When problems 1 to 9 are all solved, 6 to 9 are reopened and the look starts from 9,
            // so the backward steps reach 7 first.
            if (premiersResolus) {
                for (int n = 6; n <= 9; ++n)
                    etatItem(n) = 1;
                c = 9;
            }
            // Steps of two: from problem 8 the look tries 6, 4 and 2. If none fits, c becomes 0,
            // so the forward look covers problems 1 to 7.
            if (c - 2 >= 1) {
                for (int n = c - 2; n >= 1; n -= 2) {
                    if (possible(n, exclure)) {
                        choisir(n);
                        return;
                    }
                }
                c = 0;
            }
        }
        if (c + 1 <= 10) {
            // For example, c = 7 scans 8 to 10, and c = 0 scans 1 to 7.
            const int debut = c == 0 ? 1 : c + 1;
            const int fin = c == 0 ? 7 : 10;
            for (int n = debut; n <= fin; ++n) {
                if (possible(n, exclure)) {
                    choisir(n);
                    return;
                }
            }
        }
        // The last resort is problems 9 down to 6: first without the recent ones, then with them.
        for (const bool sansRecents : {true, false}) {
            for (int n = 9; n >= 6; --n) {
                if (possible(n, sansRecents)) {
                    choisir(n);
                    return;
                }
            }
        }
        // The second pass always looks backward first, even when a forward move was asked.
        arriere = true;
        exclure = false;
    }

    // Only problems numbered no higher than the one on screen (1 or 2) are left:
    // the looks above never reach them, so the lowest pending problem is chosen.
    for (int n = 1; n <= 10; ++n) {
        if (enAttente(n)) {
            choisir(n);
            return;
        }
    }
    // Every problem is solved: the problem stays where it is.
    choisir(e.itemcourant);
}

Presentation ActiviteEcrite::presenter()
{
    fichiereleve &e = session().eleve;
    // The same range repair as in ouvrir, so etatItem stays inside the ten states.
    if (e.itemcourant < 1 || e.itemcourant > 10)
        e.itemcourant = 7;
    m_numero = e.itemcourant;
    m_etat = etatItem(m_numero);
    // A solved problem is replaced by the choice of a backward look, repeated until a pending
    // problem is found.
    while (m_etat == 0) {
        choisirenonce(true);
        m_numero = e.itemcourant;
        m_etat = etatItem(m_numero);
    }

    Presentation p;
    p.numero = m_numero;
    p.etape = Etape::calcul;
    switch (m_etat) {
    case 2:
        p.aide = true;
        // A state-2 problem is worth a circle only in group 7-10 and only below 19 circles. A help
        // problem can therefore never bring the count to the 20 that ends the lesson.
        p.valeur = selonGroupe(m_numero, 0, 0, e.cerclesremplis < 19 ? 1 : 0);
        break;
    case 3:
        p.aide = true;
        p.anime = true;
        p.guide = true;
        p.valeur = 0;
        break;
    case 4:
        p.valeur = selonGroupe(m_numero, 1, 2, 4);
        break;
    case 5:
    case 6:
        p.guide = true;
        p.valeur = selonGroupe(m_numero, 1, 1, 3);
        break;
    default: // 1, and any state a damaged file may hold
        m_etat = 1;
        // Only a first try starts with the estimation question.
        m_premierEssai = true;
        p.etape = Etape::question;
        p.valeur = selonGroupe(m_numero, 2, 3, 5);
        break;
    }
    p.etat = m_etat;
    m_valeur = p.valeur;
    m_aide = p.aide;

    const enonce &pb = probleme(m_numero);
    // The help flag chooses both the text and the expected answer.
    p.texte = p.aide ? pb.texteaide : pb.textebase;
    m_attendue = lireReponseAttendue(p.aide ? pb.reponseaide : pb.reponsebase);
    p.attendue = m_attendue;
    // The information box is built only for states 3, 5 and 6.
    if (p.guide) {
        ContexteInformation c;
        c.information = pb.information;
        c.aide = p.aide;
        c.derniere = m_derniere;
        c.attendue = m_attendue.valeur;
        c.estimation = pb.estimation;
        c.reponseestimation = pb.reponseestimation;
        c.uniteattendue = m_attendue.unite;
        c.note = m_note;
        p.information = texteInformation(c);
    }
    return p;
}

QuestionEstimation ActiviteEcrite::question() const
{
    return questionEstimation(probleme(m_numero).estimation, m_attendue.unite);
}

bool ActiviteEcrite::repondreEstimation(QChar touche)
{
    if (estimationJuste(touche, probleme(m_numero).reponseestimation))
        return true;
    session().eleve.pointsecrits -= 1;
    // A worth of 5 arises only in state 1 for problems 7 to 10.
    if (m_valeur == 5)
        m_valeur = 4;
    return false;
}

Issue ActiviteEcrite::verifier(const QString &saisie)
{
    fichiereleve &e = session().eleve;
    Issue issue;
    issue.jugement = jugerReponse(saisie, m_attendue);
    issue.verdict = issue.jugement.verdict;
    m_derniere = DerniereReponse{issue.jugement.valeur, issue.jugement.texte};
    if (issue.verdict == Verdict::uniteRefusee)
        return issue; // nothing changes: the pupil completes the unit

    const int etat = m_etat;
    if (issue.verdict == Verdict::juste) {
        // A right answer clears the remembered wrong answer, so later information boxes do not
        // quote it.
        m_derniere.reset();
        e.cerclesremplis += m_valeur;
        // A right help problem reopens the base problem at state 4. No new problem is chosen, so
        // the next presentation shows that base problem.
        if (etat == 2 || etat == 3) {
            etatItem(m_numero) = 4;
            issue.message = QStringLiteral("Tu as compris.") + crlf + crlf
                            + QStringLiteral("Tu peux réussir le problème suivant.");
        } else {
            etatItem(m_numero) = 0;
            const QStringList &textes = eloges();
            // The min keeps k within 0 to 6 even if the product reaches the list's size.
            const int k = std::min(static_cast<int>(hasard::tirage() * textes.size()),
                                   static_cast<int>(textes.size()) - 1);
            issue.message = textes[k];
        }
        if (e.cerclesremplis >= 20) {
            finLecon(issue);
        } else {
            // After a help problem, itemcourant stays put so the base problem follows.
            if (etat != 2 && etat != 3)
                choisirenonce(false);
            issue.coderetour = 1;
        }
        // The return code is also left in the session state.
        session().coderetour = issue.coderetour;
        return issue;
    }

    // Wrong number.
    e.pointsecrits -= 4;
    issue.message = QStringLiteral("La réponse n'est pas « ") + issue.jugement.texte + QStringLiteral(" ».");
    const QString plusFacile = crlf + crlf + QStringLiteral("Le prochain problème sera peut-être plus facile.");
    const QString aider = QStringLiteral("Je vais t'aider.");
    const QString professeur = QStringLiteral("Demande au professeur de t'aider.");
    switch (etat) {
    // The same problem comes back next time, in its help form.
    case 1:
        etatItem(m_numero) = 2;
        issue.message += crlf + crlf + QStringLiteral("Le prochain problème sera semblable, mais plus simple.");
        issue.coderetour = 1;
        break;
    case 2:
        etatItem(m_numero) = 3;
        issue.message = aider;
        // Code 9 presents the problem again at once, now animated and guided.
        issue.coderetour = 9;
        break;
    case 3:
        etatItem(m_numero) = 4;
        choisirenonce(true);
        issue.message += plusFacile;
        issue.coderetour = 1;
        break;
    case 4:
        etatItem(m_numero) = 5;
        issue.message = aider;
        issue.coderetour = 9;
        break;
    case 5:
        // With the first-try flag still set, the state stays 5 and the activity moves to an easier
        // problem.
        if (m_premierEssai) {
            choisirenonce(true);
            issue.message += plusFacile;
            issue.coderetour = 1;
        } else if (m_numero == 10) {
            etatItem(m_numero) = 3;
            choisirenonce(true);
            issue.message += plusFacile;
            issue.coderetour = 1;
        } else {
            etatItem(m_numero) = 6;
            issue.message = professeur;
            // Sending the pupil to the teacher lowers the worth to 1 for problems up to 6, and to
            // 2 above.
            m_valeur = m_numero <= 6 ? 1 : 2;
            issue.coderetour = 2;
        }
        break;
    default: // 6
        etatItem(m_numero) = 3;
        // m_etat follows the stored state here, so another answer to the same screen is judged as
        // state 3.
        m_etat = 3;
        issue.message = professeur;
        m_valeur = m_numero <= 6 ? 1 : 2;
        issue.coderetour = 2;
        break;
    }
    session().coderetour = issue.coderetour;
    return issue;
}

void ActiviteEcrite::finLecon(Issue &issue)
{
    fichiereleve &e = session().eleve;
    // Negative points count as 0 and are capped at 130. For example, 104 points give 104 * 100 /
    // 130 = 80, which is BIEN.
    if (e.pointsecrits < 0)
        e.pointsecrits = 0;
    const int points = std::min(e.pointsecrits, 130);
    const int p = points * 100 / 130;
    rendreactivite(0, points, p);

    // The record is put back to its starting values, and the count of 0 leaves no problem marked
    // recent.
    e.pointsecrits = 130;
    e.cerclesremplis = 0;
    e.etatsitems.fill(1);
    e.itemcourant = 7;
    m_derniers.fill(0);
    m_nombreDerniers = 0;

    issue.finLecon = true;
    issue.message = QStringLiteral("Tu maîtrises  ") + motVerdict(p) + crlf
                    + QStringLiteral("les problèmes de cette leçon.");
    issue.coderetour = 3;
}
