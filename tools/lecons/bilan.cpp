/*
 * Turns the made lessons into what their readers see. fautesDuContenu runs the checks of controles
 * on each problem and puts its lesson and problem in front of every fault. faireBilan walks the
 * lessons in order and gathers counts per grade. It then gives those same faults back to their
 * grades by reading the lesson number out of that prefix. ecrireBilan prints the figures as a
 * Markdown table, and ecrireExemples draws sample problems for each grade from one fixed-seed
 * generator.
 */
#include "bilan.h"

#include "controles.h"
#include "hasardfixe.h"
#include "nombres.h"

#include "problems/reponses.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace fairelecons {
namespace {

// The seed of the sample problems shown to readers; the samples change only when
// the lessons do.
constexpr quint64 graineExemples = 0x4558454D504C4553ULL;

// Builds the location prefix of a fault, with the problem index counted from 1: lesson 12, index 0
// gives "leçon 12, problème 1: ". faireBilan reads the lesson number back from the second word,
// and fautesDuContenu cuts the last two characters to quote it, so this shape must not change.
QString ou(const LeconFaite &l, size_t k)
{
    return QStringLiteral("leçon ") + QString::number(l.numero) + QStringLiteral(", problème ")
           + QString::number(k + 1) + QStringLiteral(": ");
}

// Gives a share as a rounded whole percentage: 1 of 3 gives "33 %". A total of zero gives "0 %"
// instead of dividing by zero.
QString pourcent(int n, int total)
{
    return QString::number(total ? (100.0 * n / total) : 0.0, 'f', 0) + QStringLiteral(" %");
}

// Turns line breaks into " / " and no-break spaces into plain ones, so each sample stays on its
// single Markdown list line.
QString surUneLigne(QString texte)
{
    texte.replace(QStringLiteral("\r\n"), QStringLiteral(" / "));
    texte.replace(QChar(0x00A0), QLatin1Char(' '));
    return texte;
}

} // namespace

QStringList fautesDuContenu(const std::vector<LeconFaite> &lecons)
{
    QStringList fautes;
    std::map<QString, QString> textes; // every text, base or help, to where it is
    for (const LeconFaite &l : lecons) {
        for (size_t k = 0; k < l.problemes.size(); ++k) {
            const ProblemeFait &p = l.problemes[k];
            QStringList f = controlerEnonce(p.e, l.numero);
            f << controlerCalculs(p.e.textebase, p.calculsbase, p.arrondi, p.e.reponsebase, l.numero);
            f << controlerCalculs(p.e.texteaide, p.calculsaide, p.arrondi, p.e.reponseaide, l.numero);
            f << controlerAide(p.e, p.calculsbase, p.calculsaide);
            f << controlerBornes(p.bornes, p.tiragebase.nombres, p.tiragebase.reponse);
            // Checks the help problem's drawn numbers against the same bounds, and marks their
            // faults "aide: " to tell them from the base problem's.
            for (const QString &faute : controlerBornes(p.bornes, p.tirageaide.nombres, p.tirageaide.reponse))
                f << QStringLiteral("aide: ") + faute;
            for (const QString *t : {&p.e.textebase, &p.e.texteaide}) {
                // emplace keeps the first location of a text and returns it when the text comes
                // again. The second of two equal texts is therefore the one reported, even when
                // they are the base and help of one problem, and the message names where the first
                // stands.
                const auto [deja, nouveau] = textes.emplace(*t, ou(l, k));
                if (!nouveau)
                    f << QStringLiteral("texte déjà écrit à la ") + deja->second.chopped(2) + QStringLiteral(": ") + *t;
            }
            for (const QString &faute : f)
                fautes << ou(l, k) + faute;
        }
    }
    return fautes;
}

std::vector<BilanNiveau> faireBilan(const std::vector<LeconFaite> &lecons)
{
    std::vector<BilanNiveau> bilan;
    std::vector<std::set<QString>> sortes;
    std::vector<std::set<QString>> histoires;
    std::vector<std::vector<qint64>> plusGrands;
    for (const LeconFaite &l : lecons) {
        // Opens a new entry whenever the grade differs from the previous lesson's. The three side
        // vectors grow with bilan and stay aligned with it by index.
        if (bilan.empty() || bilan.back().niveau != l.niveau) {
            bilan.push_back(BilanNiveau{});
            bilan.back().niveau = l.niveau;
            sortes.emplace_back();
            histoires.emplace_back();
            plusGrands.emplace_back();
        }
        BilanNiveau &b = bilan.back();
        for (const ProblemeFait &p : l.problemes) {
            ++b.problemes;
            sortes.back().insert(p.sorte);
            histoires.back().insert(p.modele);
            // The largest number a pupil reads or finds: in the text or the answer.
            const std::set<qint64> n = nombresDuTexte(p.e.textebase);
            // Scales the answer to thousandths, like the numbers of nombresDuTexte, so the two
            // compare directly: 12,5 gives 12500.
            const qint64 reponse = std::llround(lireReponseAttendue(p.e.reponsebase).valeur * 1000.0);
            plusGrands.back().push_back(std::max(n.empty() ? 0 : *n.rbegin(), reponse));
            // Takes the step counts from the base problem's calculator lines only. A problem of
            // three lines counts in both step columns.
            b.plusieursEtapes += p.calculsbase.size() >= 2 ? 1 : 0;
            b.troisEtapes += p.calculsbase.size() >= 3 ? 1 : 0;
            // Counts every estimation not opened by '>' as a four-choice one.
            b.quatreChoix += p.e.estimation.startsWith(QLatin1Char('>')) ? 0 : 1;
        }
    }
    // The faults, counted in the grade of their lesson.
    std::map<int, QString> niveaux;
    for (const LeconFaite &l : lecons)
        niveaux[l.numero] = l.niveau;
    for (const QString &f : fautesDuContenu(lecons)) {
        // Parses the prefix written by ou: in "leçon 12, problème 3: …" the second word is "12,",
        // and chopping its comma leaves 12.
        const int numero = f.section(QLatin1Char(' '), 1, 1).chopped(1).toInt();
        for (BilanNiveau &b : bilan)
            b.fautes += b.niveau == niveaux[numero] ? 1 : 0;
    }
    for (size_t i = 0; i < bilan.size(); ++i) {
        bilan[i].sortes = static_cast<int>(sortes[i].size());
        bilan[i].histoires = static_cast<int>(histoires[i].size());
        std::vector<qint64> &v = plusGrands[i];
        std::sort(v.begin(), v.end());
        // Takes the element at half the size after sorting, which is the upper middle one when the
        // count is even: for 4, 9, 20, 30 it is 20.
        bilan[i].medianePlusGrand = v.empty() ? 0 : v[v.size() / 2];
    }
    return bilan;
}

QString ecrireBilan(const std::vector<BilanNiveau> &bilan)
{
    QString s = QStringLiteral(
        "| Niveau | Problèmes | Sortes | Histoires | Plus grand nombre (médiane) | En plusieurs étapes | "
        "En trois étapes ou plus | Estimations à quatre choix | Fautes |\n"
        "|---|---|---|---|---|---|---|---|---|\n");
    for (const BilanNiveau &b : bilan)
        s += QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 | %8 | %9 |\n")
                 .arg(b.niveau)
                 .arg(b.problemes)
                 .arg(b.sortes)
                 .arg(b.histoires)
                 .arg(ecrireMilliemes(b.medianePlusGrand))
                 .arg(pourcent(b.plusieursEtapes, b.problemes), pourcent(b.troisEtapes, b.problemes),
                      pourcent(b.quatreChoix, b.problemes))
                 .arg(b.fautes);
    return s;
}

QString ecrireExemples(const std::vector<LeconFaite> &lecons)
{
    // One generator serves every grade in turn, so the picks of a grade also depend on how many
    // draws the grades before it took.
    HasardFixe h(graineExemples);
    std::map<QString, std::vector<std::pair<const LeconFaite *, size_t>>> parNiveau;
    std::vector<QString> ordre;
    for (const LeconFaite &l : lecons) {
        // The map orders grades by name; ordre keeps the order in which grades first appear, and
        // the samples are written in that order.
        if (!parNiveau.count(l.niveau))
            ordre.push_back(l.niveau);
        for (size_t k = 0; k < l.problemes.size(); ++k)
            parNiveau[l.niveau].emplace_back(&l, k);
    }
    QString s;
    for (const QString &niveau : ordre) {
        // Works on a copy: each drawn problem is erased from it so none is chosen twice, and
        // parNiveau stays whole.
        auto tous = parNiveau[niveau];
        std::vector<std::pair<const LeconFaite *, size_t>> choisis;
        for (int i = 0; i < 10 && !tous.empty(); ++i) {
            // Makes up to ten draws without replacement, each an index among the problems still
            // left. A grade with fewer problems shows them all.
            const auto j = static_cast<size_t>(h.entre(0, static_cast<qint64>(tous.size()) - 1));
            choisis.push_back(tous[j]);
            tous.erase(tous.begin() + static_cast<std::ptrdiff_t>(j));
        }
        // Sorts the picks by lesson, then by problem within a lesson, whatever order they were
        // drawn in.
        std::sort(choisis.begin(), choisis.end(), [](const auto &a, const auto &b) {
            return a.first->numero != b.first->numero ? a.first->numero < b.first->numero : a.second < b.second;
        });
        s += QStringLiteral("### ") + niveau + QStringLiteral("\n\n");
        for (const auto &[l, k] : choisis) {
            const ProblemeFait &p = l->problemes[k];
            const enonce &e = p.e;
            s += QStringLiteral("- **Leçon %1, problème %2** (%3, %4). %5 — réponse **%6**; estimation « %7 » → %8; "
                                "aide : %9 — réponse %10; information : %11\n")
                     .arg(l->numero)
                     .arg(k + 1)
                     .arg(p.sorte, p.modele, surUneLigne(e.textebase), e.reponsebase, e.estimation,
                          e.reponseestimation, surUneLigne(e.texteaide))
                     .arg(e.reponseaide, surUneLigne(e.information));
        }
        s += QLatin1Char('\n');
    }
    return s;
}

} // namespace fairelecons
