#include "generation.h"

#include "controles.h"
#include "estimation.h"
#include "hasardfixe.h"
#include "sortes.h"

#include "problems/lecons.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <set>

namespace fairelecons {
namespace {

// The seed of the whole content. Changing it gives other names and numbers in
// every lesson: keep it.
constexpr quint64 graine = 0x5155454E4452414CULL;

// A problem is drawn again when it breaks a rule (an answer too long for its box,
// a text too long for the screen...); after so many draws the sources are at fault.
constexpr int essaisParProbleme = 100;

bool commenceParVoyelle(const QString &mot)
{
    static const QString voyelles = QStringLiteral("aeiouéèêàâîôûœAEIOUÉÈÊÀÂÎÔÛŒ");
    return !mot.isEmpty() && voyelles.contains(mot[0]);
}

// "de" or "que" before a word, elided before a vowel ("d'Émile", "qu'Adam").
QString elision(const QString &petitMot, const QString &mot)
{
    if (commenceParVoyelle(mot))
        return petitMot.left(petitMot.size() - 1) + QLatin1Char('\'') + mot;
    return petitMot + QLatin1Char(' ') + mot;
}

int personne(const QString &nom)
{
    if (nom.size() != 1 || nom[0] < QLatin1Char('A') || nom[0] > QLatin1Char('C'))
        return -1;
    return nom[0].unicode() - u'A';
}

// "A", "AB", "ABC": one person or several named together.
bool groupe(const QString &sujet)
{
    if (sujet.isEmpty())
        return false;
    for (const QChar c : sujet)
        if (personne(QString(c)) < 0)
            return false;
    return true;
}

// Several persons take the feminine only when they are all girls ("elles").
bool toutesDesFilles(const QString &sujet, const Remplissage &r)
{
    for (const QChar c : sujet)
        if (!r.personnes[static_cast<size_t>(personne(QString(c)))]->fille)
            return false;
    return true;
}

// The value of one slot, the text between braces.
bool valeurCase(const QString &contenu, const Remplissage &r, QString &v)
{
    const qsizetype deuxPoints = contenu.indexOf(QLatin1Char(':'));
    if (deuxPoints >= 0) {
        // {A:il|elle}: the word that agrees with a person or a thing.
        const QString sujet = contenu.left(deuxPoints);
        const QStringList formes = contenu.mid(deuxPoints + 1).split(QLatin1Char('|'));
        if (formes.size() != 2)
            return false;
        bool feminin = false;
        if (groupe(sujet))
            feminin = toutesDesFilles(sujet, r);
        else if (r.objets.count(sujet))
            feminin = r.objets.at(sujet)->feminin;
        else
            return false;
        v = formes[feminin ? 1 : 0];
        return true;
    }
    const qsizetype blanc = contenu.indexOf(QLatin1Char(' '));
    if (blanc >= 0) {
        // {de A}, {que A}, {de o}, {un o}, {le o}, {les o}.
        const QString mot = contenu.left(blanc);
        const QString sujet = contenu.mid(blanc + 1);
        const int p = personne(sujet);
        if (p >= 0 && (mot == QLatin1String("de") || mot == QLatin1String("que"))) {
            v = elision(mot, r.personnes[static_cast<size_t>(p)]->nom);
            return true;
        }
        if (!r.objets.count(sujet))
            return false;
        const Objet &o = *r.objets.at(sujet);
        if (mot == QLatin1String("de"))
            v = elision(mot, o.pluriel);
        else if (mot == QLatin1String("un"))
            v = (o.feminin ? QStringLiteral("une ") : QStringLiteral("un ")) + o.singulier;
        else if (mot == QLatin1String("le"))
            v = commenceParVoyelle(o.singulier) ? QStringLiteral("l'") + o.singulier
                                                : (o.feminin ? QStringLiteral("la ") : QStringLiteral("le ")) + o.singulier;
        else if (mot == QLatin1String("les"))
            v = QStringLiteral("les ") + o.pluriel;
        else
            return false;
        return true;
    }
    const int p = personne(contenu);
    if (p >= 0) {
        v = r.personnes[static_cast<size_t>(p)]->nom;
        return true;
    }
    if (r.objets.count(contenu)) {
        v = r.objets.at(contenu)->pluriel;
        return true;
    }
    const QString minuscule = contenu.toLower();
    if (r.objets.count(minuscule) && contenu == contenu.toUpper()) {
        v = r.objets.at(minuscule)->unite;
        return true;
    }
    if (contenu.endsWith(QLatin1Char('1')) && r.objets.count(contenu.chopped(1))) {
        v = r.objets.at(contenu.chopped(1))->singulier;
        return true;
    }
    if (r.tirage->nombres.count(contenu)) {
        v = ecrireDansTexte(r.tirage->nombres.at(contenu));
        return true;
    }
    if (r.tirage->mots.count(contenu)) {
        v = r.tirage->mots.at(contenu);
        return true;
    }
    return false;
}

// French puts a blank before "?", ":", ";" and "!": a no-break one, so that the
// problem screen never starts a line with the sign alone.
QString insecables(QString texte)
{
    for (const QChar signe : {QLatin1Char('?'), QLatin1Char(':'), QLatin1Char(';'), QLatin1Char('!')})
        texte.replace(QString(QLatin1Char(' ')) + signe, QString(QChar(0x00A0)) + signe);
    return texte;
}

// What the lesson being made has used already, to spread names, things and stories.
struct Usage {
    std::set<QString> prenoms;
    std::set<QString> objets;
    std::set<QString> modeles;
    std::set<QString> textes; // of the whole content, base and help
};

const Prenom *choisirPrenom(const Sources &s, HasardFixe &h, Usage &u, const std::set<QString> &exclus)
{
    std::vector<const Prenom *> libres;
    std::vector<const Prenom *> tous;
    for (const Prenom &p : s.prenoms) {
        if (exclus.count(p.nom))
            continue;
        tous.push_back(&p);
        if (!u.prenoms.count(p.nom))
            libres.push_back(&p);
    }
    const Prenom *choisi = h.parmi(libres.empty() ? tous : libres);
    u.prenoms.insert(choisi->nom);
    return choisi;
}

// The three persons of one problem, all different.
std::array<const Prenom *, 3> choisirPersonnes(const Sources &s, HasardFixe &h, Usage &u,
                                               std::set<QString> exclus)
{
    std::array<const Prenom *, 3> r{};
    for (auto &p : r) {
        p = choisirPrenom(s, h, u, exclus);
        exclus.insert(p->nom);
    }
    return r;
}

const Objet *choisirObjet(const std::vector<Objet> &categorie, HasardFixe &h, Usage &u,
                          const std::set<QString> &exclus)
{
    std::vector<const Objet *> libres;
    std::vector<const Objet *> tous;
    for (const Objet &o : categorie) {
        if (exclus.count(o.pluriel))
            continue;
        tous.push_back(&o);
        if (!u.objets.count(o.pluriel))
            libres.push_back(&o);
    }
    return h.parmi(libres.empty() ? tous : libres);
}

// The stories a problem may take, in the order to try them: those of its kind
// that the lesson has not used, the least used so far in the whole content first
// (in a drawn order among equals).
std::vector<const Modele *> choisirModeles(const Sources &s, const QString &sorte, int lecon, HasardFixe &h,
                                           const Usage &u, std::map<QString, int> &emplois)
{
    std::map<int, std::vector<const Modele *>> parEmplois;
    for (const Modele &m : s.modeles)
        if (m.sorte == sorte && lecon >= m.premiere && lecon <= m.derniere && !u.modeles.count(m.nom))
            parEmplois[emplois[m.nom]].push_back(&m);
    std::vector<const Modele *> ordre;
    for (auto &[n, liste] : parEmplois) {
        while (!liste.empty()) {
            const auto i = static_cast<size_t>(h.entre(0, static_cast<qint64>(liste.size()) - 1));
            ordre.push_back(liste[i]);
            liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return ordre;
}

// Draws the numbers of a problem within the bounds of its story and of the
// prices of its things; the help problem keeps them too (the kinds draw its
// smaller numbers up from the story's lower bounds).
bool tirer(const Sorte &sorte, const Contexte &c, HasardFixe &h, Tirage &t)
{
    for (int essai = 0; essai < 300; ++essai) {
        t = Tirage{};
        if (sorte.tirer(c, h, t) && controlerBornes(*c.bornes, t.nombres, t.reponse).isEmpty())
            return true;
    }
    return false;
}

QString ecrireReponse(const Nombre &n, const QString &unite)
{
    return ecrireNombre(n) + QLatin1Char(' ') + unite;
}

// How often an estimation with four possible choices is asked as "greater
// than?" instead, grade by grade (one time in so many; 0: never).
int ouiNonUneFoisSur(int lecon)
{
    static const std::array<int, 6> parNiveau = {3, 3, 4, 8, 12, 0};
    return parNiveau[static_cast<size_t>(std::clamp((lecon - 1) / 25, 0, 5))];
}

// One try at a problem from a story. False with the reasons when it breaks a rule.
bool essayerProbleme(const Sources &s, const PlanLecon &plan, int rang, const Modele &m,
                     HasardFixe &h, Usage &u, ProblemeFait &p, QStringList &fautes)
{
    fautes.clear();
    const Sorte &sorte = *trouverSorte(m.sorte);
    Remplissage base;
    Remplissage aide;
    std::set<QString> objetsPris;
    for (const auto &[slot, categorie] : m.objets) {
        if (!s.objets.count(categorie)) {
            fautes << QStringLiteral("catégorie inconnue ") + categorie;
            return false;
        }
        base.objets[slot] = choisirObjet(s.objets.at(categorie), h, u, objetsPris);
        objetsPris.insert(base.objets[slot]->pluriel);
    }
    aide.objets = base.objets;
    base.personnes = choisirPersonnes(s, h, u, {});
    aide.personnes = choisirPersonnes(s, h, u, {base.personnes[0]->nom, base.personnes[1]->nom,
                                                base.personnes[2]->nom});

    // The story's bounds, narrowed by the price of each thing it sells.
    std::map<QString, std::pair<qint64, qint64>> bornes = m.bornes;
    for (const auto &[slot, chose] : m.prix) {
        const auto fourchette = base.objets.at(chose)->prix;
        if (fourchette.second == 0)
            continue;
        auto [it, nouveau] = bornes.emplace(slot, fourchette);
        if (!nouveau)
            it->second = {std::max(it->second.first, fourchette.first), std::min(it->second.second, fourchette.second)};
    }
    Tirage tb;
    Tirage ta;
    const Contexte cb{plan.numero, rang, plan.grandeur, false, nullptr, &bornes};
    if (!tirer(sorte, cb, h, tb)) {
        fautes << QStringLiteral("tirage impossible");
        return false;
    }
    const Contexte ca{plan.numero, rang, plan.grandeur, true, &tb, &bornes};
    if (!tirer(sorte, ca, h, ta)) {
        fautes << QStringLiteral("tirage d'aide impossible");
        return false;
    }
    base.tirage = &tb;
    aide.tirage = &ta;

    QString erreur;
    QString unite;
    enonce &e = p.e;
    if (!remplir(m.base, base, e.textebase, erreur) || !remplir(m.aide, aide, e.texteaide, erreur)
        || !remplir(m.unite, base, unite, erreur) || !remplir(m.info, base, e.information, erreur)) {
        fautes << erreur;
        return false;
    }
    e.textebase = insecables(e.textebase);
    e.texteaide = insecables(e.texteaide);
    // A short help text that another problem has already given: the help
    // problem is then the problem's own story told with the help's names and
    // numbers.
    if (u.textes.count(e.texteaide)) {
        if (!remplir(m.base, aide, e.texteaide, erreur)) {
            fautes << erreur;
            return false;
        }
        e.texteaide = insecables(e.texteaide);
    }
    if ((unite == QLatin1String("$")) != (tb.reponse.forme == Forme::argent)) {
        fautes << QStringLiteral("une somme d'argent se termine par « $ », et seulement elle");
        return false;
    }
    e.reponsebase = ecrireReponse(tb.reponse, unite);
    e.reponseaide = ecrireReponse(ta.reponse, unite);
    // Four choices for answers of 5 and more, now and then "greater than?" for
    // variety, more often in the first grades where a yes or a no is easier to
    // give; smaller answers are asked as "greater than?".
    const int ouiNon = ouiNonUneFoisSur(plan.numero);
    const bool choix = tb.reponse.milliemes >= 5000 && !(ouiNon > 0 && h.uneFoisSur(ouiNon));
    const bool entiers = plan.numero <= 60 || tb.reponse.estEntier();
    const Estimation est = faireEstimation(tb.reponse.milliemes, choix, entiers, nombresDuTexte(e.textebase), h);
    e.estimation = est.question;
    e.reponseestimation = est.lettre;

    p.sorte = m.sorte;
    p.modele = m.nom;
    p.calculsbase = tb.calculs;
    p.calculsaide = ta.calculs;
    p.arrondi = tb.arrondi;
    p.tiragebase = tb;
    p.tirageaide = ta;
    p.bornes = bornes;

    fautes = controlerEnonce(e, plan.numero);
    fautes << controlerCalculs(e.textebase, tb.calculs, tb.arrondi, e.reponsebase, plan.numero);
    fautes << controlerCalculs(e.texteaide, ta.calculs, ta.arrondi, e.reponseaide, plan.numero);
    // The help problem is simpler: smaller numbers, and so a smaller answer.
    fautes << controlerAide(e, tb.calculs, ta.calculs);
    // No text is written twice in the whole content.
    if (u.textes.count(e.textebase) || u.textes.count(e.texteaide) || e.textebase == e.texteaide)
        fautes << QStringLiteral("un texte déjà écrit");
    return fautes.isEmpty();
}

bool genererLecon(const Sources &s, const PlanLecon &plan, std::map<QString, int> &emplois,
                  std::set<QString> &textes, LeconFaite &lecon, QString &erreur)
{
    HasardFixe h(graine ^ (static_cast<quint64>(plan.numero) * 0x9E3779B97F4A7C15ULL));
    Usage u;
    u.textes = std::move(textes);
    lecon.numero = plan.numero;
    lecon.niveau = plan.niveau;
    const auto nombreSortes = static_cast<int>(plan.sortes.size());
    for (int rang = 1; rang <= 10; ++rang) {
        const QString &sorte = plan.sortes[(rang - 1) * nombreSortes / 10];
        const std::vector<const Modele *> modeles = choisirModeles(s, sorte, plan.numero, h, u, emplois);
        ProblemeFait &p = lecon.problemes[static_cast<size_t>(rang - 1)];
        const Modele *m = nullptr;
        QStringList fautes;
        QString dernier;
        for (const Modele *candidat : modeles) {
            int tiragesImpossibles = 0;
            for (int essai = 0; essai < essaisParProbleme && !m; ++essai) {
                Usage essaiUsage = u;
                if (essayerProbleme(s, plan, rang, *candidat, h, essaiUsage, p, fautes)) {
                    u = essaiUsage;
                    m = candidat;
                } else if (fautes.value(0).startsWith(QStringLiteral("tirage"))
                           && (candidat->prix.empty() || ++tiragesImpossibles >= 10)) {
                    // The story's bounds do not suit this lesson (a story that sells
                    // things tries other things first): try the next story.
                    break;
                }
            }
            if (m)
                break;
            dernier += QStringLiteral("\n  ") + candidat->nom + QStringLiteral(" (histoires.txt:") + QString::number(candidat->ligne)
                      + QStringLiteral("): ") + fautes.join(QStringLiteral("; "));
        }
        if (!m) {
            erreur = QStringLiteral("leçon ") + QString::number(plan.numero) + QStringLiteral(", problème ")
                     + QString::number(rang) + QStringLiteral(", sorte ") + sorte
                     + (modeles.empty() ? QStringLiteral(": plus d'histoire de cette sorte") : QStringLiteral(": ") + dernier);
            return false;
        }
        u.modeles.insert(m->nom);
        u.textes.insert(p.e.textebase);
        u.textes.insert(p.e.texteaide);
        ++emplois[m->nom];
    }
    textes = std::move(u.textes);
    return true;
}

} // namespace

bool remplir(const QString &modele, const Remplissage &r, QString &sortie, QString &erreur)
{
    sortie.clear();
    qsizetype i = 0;
    while (i < modele.size()) {
        const qsizetype debut = modele.indexOf(QLatin1Char('{'), i);
        if (debut < 0) {
            sortie += modele.mid(i);
            break;
        }
        const qsizetype fin = modele.indexOf(QLatin1Char('}'), debut);
        if (fin < 0) {
            erreur = QStringLiteral("accolade non fermée");
            return false;
        }
        sortie += modele.mid(i, debut - i);
        QString v;
        const QString contenu = modele.mid(debut + 1, fin - debut - 1);
        if (!valeurCase(contenu, r, v)) {
            erreur = QStringLiteral("case inconnue {") + contenu + QLatin1Char('}');
            return false;
        }
        sortie += v;
        i = fin + 1;
    }
    sortie.replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
    // A decimal below 2 takes the singular: the story's "{a} litres" gives
    // "1,4 litre".
    qsizetype depuis = 0;
    for (;;) {
        const QRegularExpressionMatch m = decimalSingulier().match(sortie, depuis);
        if (!m.hasMatch())
            break;
        if (m.captured(2).endsWith(QLatin1Char('s')) && !invariableAuPluriel(m.captured(2)))
            sortie.remove(m.capturedEnd(2) - 1, 1);
        depuis = m.capturedStart(2) + 1;
    }
    return true;
}

bool genererlecons(const Sources &sources, std::vector<LeconFaite> &lecons, QString &erreur)
{
    lecons.assign(sources.plan.size(), LeconFaite{});
    std::map<QString, int> emplois;
    std::set<QString> textes;
    for (size_t i = 0; i < sources.plan.size(); ++i)
        if (!genererLecon(sources, sources.plan[i], emplois, textes, lecons[i], erreur))
            return false;
    return true;
}

bool ecriredonnees(const std::vector<LeconFaite> &lecons, const QString &dossier, QString &erreur)
{
    QDir d(dossier);
    if (!d.exists() && !QDir().mkpath(dossier)) {
        erreur = dossier + QStringLiteral(": impossible de créer le dossier");
        return false;
    }
    for (const LeconFaite &l : lecons) {
        std::array<enonce, 10> enonces;
        for (size_t k = 0; k < 10; ++k)
            enonces[k] = l.problemes[k].e;
        QSaveFile f(d.filePath(QStringLiteral("LECON%1.QLV").arg(l.numero)));
        const QByteArray octets = coderlecon(enonces);
        if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size() || !f.commit()) {
            erreur = f.fileName() + QStringLiteral(": ") + f.errorString();
            return false;
        }
    }

    // The catalogue is patched record by record, so that what the investigations
    // recorded there stays as it is.
    const QString catalogue = d.filePath(QStringLiteral("lecon.lst"));
    QFile c(catalogue);
    if (c.size() < 3000) {
        if (!c.open(QIODevice::ReadWrite)) {
            erreur = catalogue + QStringLiteral(": ") + c.errorString();
            return false;
        }
        const QByteArray present = c.readAll();
        c.seek(present.size());
        c.write(QByteArray(3000 - static_cast<int>(present.size()), ' '));
        c.close();
    }
    etatsession &s = session();
    const QString ancienDossier = s.dossierdonnees;
    const int ancienneLecon = s.leconcourante;
    s.dossierdonnees = d.absolutePath() + QLatin1Char('/');
    lirecatalogue();
    for (const LeconFaite &l : lecons) {
        s.leconcourante = l.numero;
        ecrireentree(0, l.niveau, 10);
    }
    s.dossierdonnees = ancienDossier;
    s.leconcourante = ancienneLecon;
    return true;
}

} // namespace fairelecons
