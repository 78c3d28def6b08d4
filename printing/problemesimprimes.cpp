#include "printing/problemesimprimes.h"

#include "core/etatsession.h"
#include "problems/lecons.h"
#include "problems/miseenpage.h"

using namespace problemesimprimes;

namespace {

QString sansblancsfin(QString t)
{
    while (t.endsWith(QLatin1Char(' ')))
        t.chop(1);
    return t;
}

QString sansblancsdebut(const QString &t)
{
    qsizetype i = 0;
    while (i < t.size() && t.at(i) == QLatin1Char(' '))
        ++i;
    return t.mid(i);
}

// Where the next line goes on the printer. A new page is started only when
// something is about to be printed on it, so that a job never ends on a blank
// page.
class Feuillet {
public:
    double y = hautpage;

    void tourner()
    {
        y = hautpage;
        m_tournee = true;
    }

    void ecrire(const QString &texte)
    {
        if (m_tournee) {
            imprimante().nouvellepage();
            m_tournee = false;
        }
        ecrireen(gauche, y, texte);
    }

private:
    bool m_tournee = false;
};

// The three problems of the lesson read into tableenonces, under the lesson's
// heading: at the top of the page, or at its middle when the page already holds
// a lesson.
void imprimerlecon(int lecon, Feuillet &f)
{
    if (f.y > pagedejaprise)
        f.y = hautsecond;
    policeimprimante(14, true);
    f.ecrire(QStringLiteral("Quendral (leçon") + QStringLiteral(" %1").arg(lecon) + QStringLiteral(")"));
    f.y += apresentete;

    const MesureLargeur mesure = [](const QString &t) { return imprimante().largeurtexte(t); };
    for (int k = premierprobleme; k <= dernierprobleme; ++k) {
        // The lines are cut as they measure in bold, and printed in the regular
        // face, which leaves them some room on the right.
        policeimprimante(12, true);
        const QStringList lignes =
            couperlignes(preparertexte(session().tableenonces[static_cast<size_t>(k - 1)].textebase), mesure);
        policeimprimante(12, false);
        const double basdepage = imprimante().page().height() - imprimante().hauteurligne();
        for (const QString &ligne : lignes) {
            // A problem too long for the rest of the page goes on at the top of
            // the next one rather than off the paper.
            if (f.y > basdepage)
                f.tourner();
            f.ecrire(ligne);
            f.y += interligne;
        }
        f.y += apresprobleme;
    }
}

} // namespace

QString preparertexte(const QString &texte)
{
    QString s = liersignes(texte + QLatin1Char(' '));
    s.remove(QLatin1Char('('));
    s.remove(QLatin1Char(')'));
    return s;
}

QStringList couperlignes(const QString &texte, const MesureLargeur &largeur, double largeurmax)
{
    QStringList lignes;
    QString ligne;
    QString mot;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        if (c == QLatin1Char('\r') && i + 1 < texte.size() && texte.at(i + 1) == QLatin1Char('\n')) {
            if (largeur(ligne + mot) >= largeurmax) {
                lignes << ligne << sansblancsdebut(mot);
            } else {
                lignes << ligne + mot;
            }
            ++i;
            ligne.clear();
            mot.clear();
            continue;
        }
        mot += c;
        if (c == QLatin1Char(' ')) {
            if (largeur(sansblancsfin(ligne + mot)) >= largeurmax) {
                lignes << ligne;
                ligne = sansblancsdebut(mot);
            } else {
                ligne += mot;
            }
            mot.clear();
        }
    }
    // A text that does not end with a blank keeps its last word.
    lignes << ligne + mot;
    return lignes;
}

ImpressionLecons imprimerlecons(int premiere, int derniere)
{
    etatsession &s = session();
    const int leconavant = s.leconcourante;
    const std::array<enonce, 10> enoncesavant = s.tableenonces;

    ImpressionLecons r;
    imprimante().commencer(QStringLiteral("problèmes des leçons %1 à %2").arg(premiere).arg(derniere));
    Feuillet f;
    for (int lecon = premiere; lecon <= derniere; ++lecon) {
        s.leconcourante = lecon;
        lirelecon();
        if (s.coderetour == 0) {
            imprimerlecon(lecon, f);
            ++r.lecons;
        }
        if (f.y > hautsecond)
            f.tourner();
    }
    r.impression = imprimante().terminer();

    s.leconcourante = leconavant;
    s.tableenonces = enoncesavant;
    return r;
}
