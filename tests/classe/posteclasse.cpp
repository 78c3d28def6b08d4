// One computer of the classroom test (tests/classe/classe.sh). It runs the
// program's own identification, activity ending and saving for a pupil, cycle
// after cycle, on a pupils' folder shared with the other computers, and keeps a
// journal of what it did; or it plays the teacher; or it checks, at the end, the
// pupils' folder against the journals of every computer.
//
//   posteclasse eleve    --eleves D --donnees D --poste NOM --groupe G --prenom P --nom N
//                        --cycles C --journal F --origine MS --acceleration K
//   posteclasse maitre   --eleves D --donnees D --poste NOM --duree S --journal F
//                        --origine MS --acceleration K
//   posteclasse verifier --eleves D --journaux D
//
// Every computer shares one clock: the real time since --origine, K times faster,
// so that the three minutes after which a silent computer's pupil is taken over
// pass in a few seconds.

#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "core/horloge.h"
#include "core/messages.h"
#include "core/sequence.h"
#include "core/verrou.h"
#include "management/inscriptions.h"
#include "problems/lecons.h"
#include "session/identification.h"
#include "session/sequenceur.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRandomGenerator>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

QHash<QString, QString> options;

QString option(const char *nom)
{
    return options.value(QString::fromLatin1(nom));
}

qint64 maintenantUs()
{
    return QDateTime::currentMSecsSinceEpoch() * 1000;
}

class HorlogeAcceleree final : public Horloge {
public:
    HorlogeAcceleree(qint64 origine, double facteur)
        : m_origine(origine)
        , m_facteur(facteur)
    {
    }
    double secondes() const override
    {
        return 36000.0 + (QDateTime::currentMSecsSinceEpoch() - m_origine) * m_facteur / 1000.0;
    }
    QDate aujourdhui() const override { return QDate(2026, 9, 1); }
    void attendre(double s) override { QThread::msleep(static_cast<unsigned long>(s * 1000 / m_facteur)); }

private:
    qint64 m_origine;
    double m_facteur;
};

class PosteNomme final : public Poste {
public:
    explicit PosteNomme(QString nom)
        : m_nom(std::move(nom))
    {
    }
    QString nom() const override { return m_nom; }
    qint64 processus() const override { return QCoreApplication::applicationPid(); }
    bool processusVivant(qint64 pid) const override { return ::kill(static_cast<pid_t>(pid), 0) == 0; }

private:
    QString m_nom;
};

// One line per write on a file opened for appending: a computer killed mid-line
// leaves the lines before it whole.
class Journal {
public:
    explicit Journal(const QString &chemin)
        : m_fd(::open(QFile::encodeName(chemin).constData(), O_WRONLY | O_CREAT | O_APPEND, 0644))
    {
    }
    ~Journal() { ::close(m_fd); }
    void ecrire(const QString &ligne)
    {
        const QByteArray o = (QString::number(maintenantUs()) + QLatin1Char(' ') + ligne + QLatin1Char('\n')).toUtf8();
        if (::write(m_fd, o.constData(), static_cast<size_t>(o.size())) != o.size())
            std::fprintf(stderr, "journal\n");
    }

private:
    int m_fd;
};

// Boxes are not shown: the text goes to the journal; a failed write is retried a
// few times, then cancelled.
class MessagerieJournal final : public Messagerie {
public:
    explicit MessagerieJournal(Journal &j)
        : m_journal(j)
    {
    }
    int afficher(const Boite &b) override
    {
        dernier = b.texte;
        m_journal.ecrire(QStringLiteral("message ") + QString(b.texte).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        if (b.boutons & BoutonReessayer)
            return ++m_essais % 5 == 0 ? BoutonAnnuler : BoutonReessayer;
        return b.defaut ? b.defaut : BoutonOk;
    }
    QString dernier;

private:
    Journal &m_journal;
    int m_essais = 0;
};

// The result a pupil gets in lesson n: the checker knows it too.
int resultat(int lecon)
{
    return (lecon * 7) % 131;
}

void preparersession(const QString &donnees, const QString &eleves)
{
    QDir::setCurrent(donnees);
    reinitialisersession();
    initialiserdossier();
    etatsession &s = session();
    s.reglages.dossiereleves = eleves.endsWith(QLatin1Char('/')) ? eleves : eleves + QLatin1Char('/');
    s.reglages.activitesdefaut = QStringLiteral("0");
    lirecatalogue();
}

// A cycle of a pupil: identification, the written problems of a lesson, their end,
// and the pupil leaving (the save). False when the pupil is at work elsewhere.
int cycleeleve(Journal &j, MessagerieJournal &m, const QString &cle)
{
    etatsession &s = session();
    effacersession();
    s.eleve.prenom = option("prenom");
    s.eleve.nom = option("nom");
    const QString groupe = dossierdugroupe(s.reglages.dossiereleves, option("groupe"));
    j.ecrire(QStringLiteral("identification ") + cle);
    switch (identification::chercher(groupe)) {
    case identification::Trouve::Occupe:
        j.ecrire(QStringLiteral("occupe ") + cle);
        return 0;
    case identification::Trouve::Abime:
    case identification::Trouve::Annule:
        j.ecrire(QStringLiteral("ERREUR identification ") + cle + QLatin1Char(' ') + m.dernier);
        return -1;
    case identification::Trouve::Inconnu:
        identification::inscrire(1);
        if (s.coderetour != 0) {
            j.ecrire(QStringLiteral("ERREUR inscription ") + cle);
            return -1;
        }
        j.ecrire(QStringLiteral("inscrit ") + cle);
        break;
    case identification::Trouve::Connu:
        break;
    }
    j.ecrire(QStringLiteral("prise ") + cle);
    s.aenregistrer = true;
    suiteactivite();
    const int lecon = s.leconcourante;
    if (lecon < 1) {
        j.ecrire(QStringLiteral("ERREUR fin de programme ") + cle);
        return -1;
    }
    // The pupil works a moment; the lock is refreshed meanwhile.
    const int pas = QRandomGenerator::global()->bounded(2, 8);
    for (int i = 0; i < pas; ++i) {
        QThread::msleep(20);
        verroueleve::valide();
    }
    rendreactivite(0, resultat(lecon), 50);
    suiteactivite();
    j.ecrire(QStringLiteral("rendu ") + cle);
    j.ecrire(QStringLiteral("enregistrement %1 %2").arg(cle).arg(lecon));
    m.dernier.clear();
    enregistrerencours();
    if (m.dernier.isEmpty() && s.coderetour == 0)
        j.ecrire(QStringLiteral("enregistre %1 %2").arg(cle).arg(lecon));
    else
        j.ecrire(QStringLiteral("nonenregistre %1 %2").arg(cle).arg(lecon));
    return 1;
}

int eleve()
{
    Journal j(option("journal"));
    MessagerieJournal m(j);
    installerMessagerie(&m);
    preparersession(option("donnees"), option("eleves"));
    const QString cle = option("groupe") + QLatin1Char('/') + option("prenom") + QLatin1Char('/') + option("nom");
    j.ecrire(QStringLiteral("debut ") + cle + QStringLiteral(" pid %1").arg(QCoreApplication::applicationPid()));
    const int cycles = option("cycles").toInt();
    int faits = 0;
    int refus = 0;
    while (faits < cycles) {
        const int r = cycleeleve(j, m, cle);
        if (r < 0)
            return 2;
        if (r == 0) {
            ++refus;
            QThread::msleep(QRandomGenerator::global()->bounded(30, 200));
            continue;
        }
        ++faits;
        QThread::msleep(QRandomGenerator::global()->bounded(0, 40));
    }
    j.ecrire(QStringLiteral("fin %1 refus %2").arg(faits).arg(refus));
    return 0;
}

// The teacher: lists the groups, reads every pupil as the results report does,
// registers, modifies and deletes pupils of a group of their own, and finds the
// pupils at work elsewhere.
int maitre()
{
    Journal j(option("journal"));
    MessagerieJournal m(j);
    installerMessagerie(&m);
    preparersession(option("donnees"), option("eleves"));
    etatsession &s = session();
    const qint64 fin = QDateTime::currentMSecsSinceEpoch() + option("duree").toLongLong() * 1000;
    int tours = 0;
    int lus = 0;
    int autravail = 0;
    while (QDateTime::currentMSecsSinceEpoch() < fin) {
        ++tours;
        const QList<int> groupes = inscriptions::listergroupes();
        for (const int g : groupes) {
            QList<EntreeInscription> entrees;
            inscriptions::lireinscriptions(inscriptions::dossiergroupe(g), entrees);
            for (const EntreeInscription &e : std::as_const(entrees)) {
                lirefiche(e.chemin, false);
                if (s.coderetour != 0)
                    j.ecrire(QStringLiteral("ERREUR lecture %1 ").arg(s.coderetour) + e.chemin);
                ++lus;
                if (verrou::autrepart(e.chemin))
                    ++autravail;
            }
        }
        // A pupil of the teacher's own group: registered, changed, deleted.
        const QString dossier = inscriptions::dossiergroupe(90);
        QDir().mkpath(dossier);
        effacersession();
        s.eleve.prenom = QStringLiteral("ESSAI");
        s.eleve.nom = QStringLiteral("MAITRE%1").arg(tours % 3);
        nouvellefiche(5);
        const QString chemin = dossier + nomfichier(s.eleve.prenom, s.eleve.nom);
        ecrirefiche(chemin);
        s.eleve.activiteseleve = QStringLiteral("01");
        ecrirefiche(chemin);
        inscriptions::supprimerfichier(chemin);
        QThread::msleep(50);
    }
    j.ecrire(QStringLiteral("fin maitre tours %1 lus %2 autravail %3").arg(tours).arg(lus).arg(autravail));
    return 0;
}

// The median and the 95th percentile of durations in microseconds, in ms.
QString quantiles(QList<qint64> d)
{
    if (d.isEmpty())
        return QStringLiteral("-");
    std::sort(d.begin(), d.end());
    auto q = [&d](double p) { return d[std::min<qsizetype>(d.size() - 1, static_cast<qsizetype>(p * d.size()))] / 1000.0; };
    return QStringLiteral("médiane %1 ms, p95 %2 ms (%3 mesures)").arg(q(0.5), 0, 'f', 1).arg(q(0.95), 0, 'f', 1).arg(d.size());
}

struct Intervalle {
    qint64 debut;
    qint64 fin;
    QString poste;
};

// The checks at the end of the classroom test.
int verifier()
{
    preparersession(QDir::currentPath(), option("eleves"));
    int fautes = 0;
    auto faute = [&fautes](const QString &t) {
        ++fautes;
        std::printf("FAUTE : %s\n", qPrintable(t));
    };
    QMap<QString, int> enregistres;
    QMap<QString, int> douteux;
    QMap<QString, QList<Intervalle>> tenues;
    QList<qint64> identifications;
    QList<qint64> enregistrements;
    int tues = 0;
    int repris = 0;
    int cycles = 0;
    int refus = 0;
    const QDir dj(option("journaux"));
    for (const QString &nom : dj.entryList({QStringLiteral("*.journal")}, QDir::Files)) {
        QFile f(dj.filePath(nom));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> lignes = f.readAll().split('\n');
        QString enattente;
        qint64 debut = -1;
        qint64 tidentification = -1;
        qint64 tenregistrement = -1;
        QString clecourante;
        for (const QByteArray &l : lignes) {
            const QStringList m = QString::fromUtf8(l).split(QLatin1Char(' '));
            if (m.size() < 2)
                continue;
            const qint64 t = m[0].toLongLong();
            const QString &mot = m[1];
            if (mot.startsWith(QLatin1String("ERREUR")))
                faute(nom + QLatin1String(" : ") + QString::fromUtf8(l));
            else if (mot == QLatin1String("identification")) {
                tidentification = t;
            } else if (mot == QLatin1String("prise")) {
                if (tidentification >= 0)
                    identifications.append(t - tidentification);
                debut = t;
                clecourante = m[2];
            } else if (mot == QLatin1String("rendu") && debut >= 0) {
                tenues[m[2]].append({debut, t, nom});
                debut = -1;
            } else if (mot == QLatin1String("enregistrement")) {
                enattente = m[2];
                tenregistrement = t;
            } else if (mot == QLatin1String("enregistre")) {
                enregistrements.append(t - tenregistrement);
                enregistres[m[2]] += 1;
                enattente.clear();
                ++cycles;
            } else if (mot == QLatin1String("nonenregistre")) {
                enattente.clear();
            } else if (mot == QLatin1String("occupe")) {
                ++refus;
            } else if (mot == QLatin1String("tue")) {
                // Written by the script just before the kill: the computer held its
                // pupil at most until then.
                if (debut >= 0)
                    tenues[clecourante].append({debut, t, nom});
                debut = -1;
                ++tues;
                if (!enattente.isEmpty())
                    douteux[enattente] += 1;
                enattente.clear();
            } else if (mot == QLatin1String("reprise")) {
                ++repris;
            }
        }
    }
    // At no moment two computers on one pupil.
    for (auto it = tenues.begin(); it != tenues.end(); ++it) {
        QList<Intervalle> l = it.value();
        std::sort(l.begin(), l.end(), [](const Intervalle &a, const Intervalle &b) { return a.debut < b.debut; });
        for (qsizetype i = 1; i < l.size(); ++i)
            if (l[i].debut < l[i - 1].fin && l[i].poste != l[i - 1].poste)
                faute(QStringLiteral("%1 tenu à la fois par %2 et %3").arg(it.key(), l[i - 1].poste, l[i].poste));
    }
    // Every pupil file reads and holds exactly the cycles saved.
    int eleves = 0;
    int perdus = 0;
    int doubles = 0;
    for (auto it = enregistres.begin(); it != enregistres.end(); ++it) {
        const QStringList p = it.key().split(QLatin1Char('/'));
        const QString chemin = dossierdugroupe(session().reglages.dossiereleves, p[0]) + nomfichier(p[1], p[2]);
        lirefiche(chemin, false);
        if (session().coderetour != 0) {
            faute(QStringLiteral("fichier illisible ") + chemin);
            continue;
        }
        ++eleves;
        const fichiereleve &e = session().eleve;
        const int n = e.indexlecon;
        const int bas = it.value();
        const int haut = bas + douteux.value(it.key());
        if (n < bas)
            perdus += bas - n;
        if (n > haut)
            doubles += n - haut;
        if (n < bas)
            faute(QStringLiteral("%1 : %2 cycles enregistrés, le fichier en garde %3 (perdus)").arg(it.key()).arg(bas).arg(n));
        if (n > haut)
            faute(QStringLiteral("%1 : %2 cycles enregistrés, le fichier en compte %3").arg(it.key()).arg(bas).arg(n));
        for (int lecon = 1; lecon <= 150; ++lecon) {
            const char attendu = lecon <= n ? static_cast<char>(50 + resultat(lecon)) : '0';
            if (e.resultatsecrits.at(lecon - 1) != attendu) {
                faute(QStringLiteral("%1 : résultat de la leçon %2").arg(it.key()).arg(lecon));
                break;
            }
        }
    }
    // Nothing left but pupil files: no lock, no copy of a write.
    int restes = 0;
    const QDir de(session().reglages.dossiereleves);
    for (const QString &g : de.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir d(de.filePath(g));
        for (const QString &f : d.entryList(QDir::Files | QDir::Hidden)) {
            if (!nomdefiche(f)) {
                ++restes;
                faute(QStringLiteral("reste ") + g + QLatin1Char('/') + f);
            }
        }
    }
    std::printf("journaux : %d ; élèves : %d ; cycles enregistrés : %d ; refus « déjà utilisé » : %d ;"
                " arrêts kill -9 : %d ; élèves repris : %d ; enregistrements en suspens au kill : %d ;"
                " résultats perdus : %d ; comptés deux fois : %d ; fautes : %d ; restes : %d\n",
                static_cast<int>(dj.entryList({QStringLiteral("*.journal")}, QDir::Files).size()), eleves, cycles, refus,
                tues, repris, static_cast<int>(douteux.size()), perdus, doubles, fautes, restes);
    std::printf("identification (élève trouvé, verrou pris) : %s\nenregistrement au départ de l'élève : %s\n",
                qPrintable(quantiles(identifications)), qPrintable(quantiles(enregistrements)));
    return fautes == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "posteclasse eleve|maitre|verifier --option valeur ...\n");
        return 2;
    }
    for (qsizetype i = 2; i + 1 < args.size(); i += 2)
        options.insert(args[i].mid(2), args[i + 1]);
    const QString mode = args[1];
    if (mode == QLatin1String("verifier"))
        return verifier();
    HorlogeAcceleree h(option("origine").toLongLong(), option("acceleration").toDouble());
    installerHorloge(&h);
    PosteNomme p(option("poste"));
    installerPoste(&p);
    if (mode == QLatin1String("eleve"))
        return eleve();
    if (mode == QLatin1String("maitre"))
        return maitre();
    return 2;
}
