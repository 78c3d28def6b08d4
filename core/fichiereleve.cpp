#include "core/fichiereleve.h"

#include "core/dossier.h"
#include "core/fichierssurs.h"
#include "core/hasard.h"
#include "core/messages.h"
#include "core/texte.h"
#include "core/verrou.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>

#include <zlib.h>

namespace {

constexpr char marque = 0x16;          // first byte of a compressed pupil file
constexpr qsizetype tailleentete = 8;  // the mark and seven characters of length
constexpr qsizetype chiffreslongueur = tailleentete - 1;
// A pupil text is about 1.2 KB; anything far beyond is not one of ours, and is
// refused before any allocation made from a length read in the file.
constexpr qsizetype textemax = 64 * 1024;
constexpr int longueurnommax = 24;
constexpr int dernierelecon = 150;

// The area zlib is given for a text of n bytes, in both directions.
qsizetype capacite(qsizetype n)
{
    return static_cast<qsizetype>(arrondi(static_cast<double>(n) + n * 0.01 + 12));
}

const qint64 fichiermax = tailleentete + capacite(textemax);

// The value of a hexadecimal digit, -1 for any other character.
int valeurhexa(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// A value 0..35 as one base-36 character: "A".."Z" then "0".."9".
QChar chiffre36(int v)
{
    return QChar(v < 26 ? 65 + v : 22 + v);
}

// One name's part of the file name. `compte` is the count of kept characters,
// shared by the two names.
QString partienom(const QString &nom, int &compte, QString &code)
{
    QString capitales;
    for (const QChar c : nom)
        capitales += c.toUpper();
    // Names may hold "ËÏÜ" too; their plain letters go in the file name, so that
    // every name allowed before keeps the file name it has.
    const QString t = texte::replierNom(capitales.left(longueurnommax));
    QString prefixe;
    int somme = 0;
    for (const QChar c : t) {
        const ushort u = c.unicode();
        if (u >= '0' && u <= '9')
            somme += u - 47;
        else if (u >= 'A' && u <= 'Z')
            somme += u - 54;
        else
            continue;
        ++compte;
        if (prefixe.size() < 3)
            prefixe += c;
    }
    code = QString(chiffre36(somme / 36)) + chiffre36(somme % 36);
    return prefixe;
}

// Reads the lines of a pupil text one field at a time.
class Lecteur final {
public:
    explicit Lecteur(const QByteArray &texte)
        : m_lignes(texte::lignes(texte))
    {
    }

    // A string field as stored: the rest of its line, leading blanks skipped.
    bool chaine(QByteArray &v)
    {
        if (m_suivante >= m_lignes.size())
            return false;
        const QByteArray &l = m_lignes[m_suivante++];
        qsizetype k = 0;
        while (k < l.size() && l[k] == ' ')
            ++k;
        v = l.mid(k);
        return true;
    }

    bool chaine(QString &v)
    {
        QByteArray o;
        if (!chaine(o))
            return false;
        // A text field reads as the writer writes it: a control character is
        // dropped, and blanks it left in front of the field are trimmed as
        // leading blanks are.
        v = texte::sansBlancsDebut(texte::sansControle(texte::depuisAnsi(o)));
        return true;
    }

    // A result string: one character per lesson, so exactly 150 of them; the
    // activities index it by lesson number.
    bool resultats(QByteArray &v)
    {
        QByteArray o;
        if (!chaine(o) || o.size() != dernierelecon)
            return false;
        v = o;
        return true;
    }

    // The record's integers are 16-bit and its colour 32-bit: a value beyond is
    // as unreadable as letters.
    bool entier(int &v) { return nombre(v, -32768, 32767); }
    bool entierlong(qint32 &v) { return nombre(v, -2147483647 - 1, 2147483647); }

private:
    template <typename T>
    bool nombre(T &v, qint64 min, qint64 max)
    {
        if (m_suivante >= m_lignes.size())
            return false;
        qint64 x = 0;
        if (!texte::lireEntier(m_lignes[m_suivante++], x) || x < min || x > max)
            return false;
        v = static_cast<T>(x);
        return true;
    }

    QList<QByteArray> m_lignes;
    qsizetype m_suivante = 0;
};

// Reads the fields in the file's order into the record; stops at the first missing
// or unreadable one, the fields before it keeping the values read.
bool lirechamps(const QByteArray &t, fichiereleve &e, bool nomsseulement)
{
    Lecteur l(t);
    if (!l.chaine(e.prenom) || !l.chaine(e.nom))
        return false;
    if (nomsseulement)
        return true;
    QByteArray reservee;
    int reserve = 0;
    bool ok = l.entier(e.indexlecon) && l.entier(e.indexactivite) && l.entierlong(e.couleurfond)
              && l.entier(e.essaisdessin) && l.chaine(e.listelecons) && l.resultats(e.resultatsecrits)
              && l.resultats(e.resultatsconstructions) && l.resultats(e.resultatsenquetes)
              && l.entier(e.totaldessins) && l.chaine(e.activiteseleve);
    for (int &r : e.rangphrases)
        ok = ok && l.entier(r);
    ok = ok && l.entier(e.tempsrestant) && l.entier(e.numerodessin) && l.entier(e.itemcourant)
         && l.entier(e.cerclesremplis) && l.entier(e.pointsecrits) && l.entier(e.pointsenquetes)
         && l.entier(e.pointsconstructions);
    for (int i = 0; i < 3; ++i)
        ok = ok && l.chaine(reservee);
    for (int i = 0; i < 5; ++i)
        ok = ok && l.entier(reserve);
    for (int &etat : e.etatsitems)
        ok = ok && l.entier(etat);
    return ok;
}

// The group folder that a write to a diskette creates first: the path's characters
// before the first separator found from the fourth character on. Empty for a file
// at the diskette's root.
QString dossierdisquette(const QString &chemin)
{
    for (qsizetype i = 3; i < chemin.size(); ++i)
        if (chemin[i] == QLatin1Char('\\') || chemin[i] == QLatin1Char('/'))
            return chemin.left(i);
    return {};
}

bool preparerdisquette(const QString &chemin)
{
    const QString d = dossier::versChemin(dossierdisquette(chemin));
    return d.isEmpty() || QDir().mkdir(d) || QFileInfo(d).isDir();
}

// True when a folder path (with or without its trailing separator) is a symbolic
// link: nothing is ever removed through it.
bool dossierlien(const QString &chemin)
{
    QString c = chemin;
    while (c.size() > 1 && c.endsWith(QLatin1Char('/')))
        c.chop(1);
    return QFileInfo(c).isSymLink();
}

// Removes a pupil file (or a file of the program's own in a group folder): a
// regular file only, never a link. True when it is gone.
bool supprimerfiche(const QString &chemin)
{
    const QFileInfo f(dossier::versChemin(chemin));
    if (!f.exists() && !f.isSymLink())
        return true;
    if (f.isSymLink() || !f.isFile())
        return false;
    return QFile::remove(f.filePath());
}

std::function<bool(int)> &arretrenommageinstalle()
{
    static std::function<bool(int)> a;
    return a;
}

// Writes a file of a group folder; on a failure asks to retry or cancel, as for
// every write of a pupil file. False when the user gave up.
bool ecrireouabandonner(const QString &chemin, const QByteArray &octets,
                        const std::function<QByteArray()> &refaire = {})
{
    const bool disquette = dossier::surDisquette(chemin);
    QByteArray contenu = octets;
    for (;;) {
        if ((!disquette || preparerdisquette(chemin)) && fichiers::ecrireNomme(chemin, contenu))
            return true;
        const QString lieu = disquette ? QStringLiteral("a disquette.") : QStringLiteral("e disque.");
        if (message(QStringLiteral("Impossible d'écrire sur l") + lieu, Icone::Exclamation,
                    BoutonReessayer | BoutonAnnuler)
            != BoutonReessayer)
            return false;
        if (refaire)
            contenu = refaire();
    }
}

} // namespace

QString nomfichier(const QString &prenom, const QString &nom)
{
    int compte = 0;
    QString codeprenom;
    QString codenom;
    const QString prefixeprenom = partienom(prenom, compte, codeprenom);
    const QString prefixenom = partienom(nom, compte, codenom);
    return prefixeprenom + codeprenom + prefixenom + QLatin1Char('.') + codenom
           + QChar(65 + compte % 26);
}

bool nomdefiche(const QString &nom)
{
    static const QRegularExpression forme(QStringLiteral("^[0-9A-Z]{2,8}\\.[0-9A-Z]{2}[A-Z]$"));
    return forme.match(nom).hasMatch();
}

bool nomdereste(const QString &nom)
{
    static const QRegularExpression reste(QStringLiteral("^[0-9A-Z]{2,8}\\.[0-9A-Z]{2}[A-Z]")
                                          + QStringLiteral("(?:")
                                          + QRegularExpression::escape(QLatin1String(suffixerenommage))
                                          + QStringLiteral(")?")
                                          + QRegularExpression::escape(QLatin1String(fichiers::marqueTemporaire))
                                          + QStringLiteral("[0-9A-Za-z]{6}$"));
    return reste.match(nom).hasMatch();
}

int nettoyerrestes(const QString &dossiergroupe)
{
    const QString chemin = dossier::versChemin(dossiergroupe);
    if (dossierlien(chemin))
        return 0;
    reprendrerenommages(dossiergroupe);
    const QDir d(chemin);
    const QDateTime limite = QDateTime::currentDateTimeUtc().addSecs(-10 * 60);
    int enleves = 0;
    const QFileInfoList entrees = d.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &f : entrees) {
        if (f.isSymLink() || !f.isFile() || !nomdereste(f.fileName()))
            continue;
        if (f.lastModified().toUTC() > limite)
            continue;
        if (QFile::remove(f.filePath()))
            ++enleves;
    }
    return enleves;
}

bool estfiche(const QString &chemin)
{
    const QFileInfo f(dossier::versChemin(chemin));
    if (f.isSymLink() || !f.isFile() || !nomdefiche(f.fileName()))
        return false;
    fichiereleve e;
    return lireenregistrement(chemin, e, false) == 0;
}

void renommerfiche(const QString &ancien, const QString &nouveau)
{
    etatsession &s = session();
    const QString marqueur = ancien + QLatin1String(suffixerenommage);
    const auto arret = [](int etape) { return arretrenommageinstalle() && arretrenommageinstalle()(etape); };
    if (!ecrireouabandonner(marqueur, QFileInfo(dossier::versChemin(nouveau)).fileName().toLatin1())) {
        s.coderetour = 1;
        return;
    }
    if (arret(1))
        return;
    ecrirefiche(nouveau);
    if (s.coderetour != 0) {
        QFile::remove(dossier::versChemin(marqueur));
        return;
    }
    if (arret(2))
        return;
    supprimerfiche(ancien);
    if (arret(3))
        return;
    QFile::remove(dossier::versChemin(marqueur));
    s.coderetour = 0;
}

void reprendrerenommages(const QString &dossiergroupe)
{
    const QString chemin = dossier::versChemin(dossiergroupe);
    if (dossierlien(chemin))
        return;
    const QDir d(chemin);
    const QString suffixe = QLatin1String(suffixerenommage);
    const QFileInfoList marqueurs = d.entryInfoList({QLatin1Char('*') + suffixe}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &m : marqueurs) {
        const QString ancien = m.fileName().chopped(suffixe.size());
        if (m.isSymLink() || !m.isFile() || !nomdefiche(ancien))
            continue;
        QByteArray contenu;
        if (fichiers::lireBorne(m.filePath(), 64, contenu) != fichiers::Lecture::Lu)
            continue;
        const QString nouveau = QString::fromLatin1(contenu.trimmed());
        if (!nomdefiche(nouveau) || nouveau == ancien)
            continue;
        // The new file is whole (its write puts it in place in one step): the
        // rename went that far, and the old file is the one to go.
        if (estfiche(d.filePath(nouveau)) && !supprimerfiche(d.filePath(ancien)))
            continue;
        QFile::remove(m.filePath());
    }
}

void arretrenommage(std::function<bool(int etape)> arret)
{
    arretrenommageinstalle() = std::move(arret);
}

void nomfiche()
{
    etatsession &s = session();
    s.fichiercourant = s.dossiergroupe + nomfichier(s.eleve.prenom, s.eleve.nom);
}

QString dossierdugroupe(const QString &dossiereleves, const QString &groupe)
{
    bool ok = false;
    const int g = groupe.trimmed().toInt(&ok);
    if (!ok || g < 0 || g > 99)
        return {};
    QString base = dossiereleves;
    QChar separateur = base.contains(QLatin1Char('\\')) ? QLatin1Char('\\') : QLatin1Char('/');
    if (base.endsWith(QLatin1Char('\\')) || base.endsWith(QLatin1Char('/')))
        separateur = base.back();
    else if (!base.isEmpty())
        base += separateur;
    return base + QStringLiteral("QUEND%1").arg(g, 2, 10, QLatin1Char('0')) + separateur;
}

int lireenregistrement(const QString &chemin, fichiereleve &e, bool nomsseulement)
{
    // Only a regular file is opened: a link is refused, and a pipe or a device
    // would hold the reading up forever.
    const QFileInfo info(dossier::versChemin(chemin));
    if (info.isSymLink())
        return 3;
    if (info.isDir())
        return 1;
    if (info.exists() && !info.isFile())
        return 2;
    QByteArray fichier;
    switch (fichiers::lireBorne(chemin, fichiermax, fichier)) {
    case fichiers::Lecture::Impossible:
        return 1;
    case fichiers::Lecture::TropGrand:
        return 2;
    case fichiers::Lecture::Lu:
        break;
    }
    QByteArray t;
    if (!decompresserfiche(fichier, t) || !lirechamps(t, e, nomsseulement))
        return 2;
    return 0;
}

void lirefiche(const QString &chemin, bool nomsseulement)
{
    etatsession &s = session();
    s.coderetour = lireenregistrement(chemin, s.eleve, nomsseulement);
}

void ecrirefiche(const QString &chemin)
{
    etatsession &s = session();
    // A retry writes the record as it then stands. The group folder may have gone
    // meanwhile (removed from another computer): it is made again, so that the
    // write, or retrying it, can succeed.
    const bool disquette = dossier::surDisquette(chemin);
    const auto texte = [&s, &chemin, disquette] {
        if (!disquette)
            QDir().mkpath(QFileInfo(dossier::versChemin(chemin)).absolutePath());
        return compresserfiche(textefiche(s.eleve));
    };
    s.coderetour = ecrireouabandonner(chemin, texte(), texte) ? 0 : 1;
}

int premierdessin(int lecon)
{
    int b;
    if (lecon <= 10)
        b = lecon;
    else if (lecon <= 20)
        b = 10;
    else if (lecon <= 40)
        b = lecon - 10;
    else if (lecon <= 60)
        b = lecon - 20;
    else if (lecon <= 90)
        b = lecon - 30;
    else if (lecon <= 120)
        b = lecon - 45;
    else
        b = lecon - 60;
    const int n = static_cast<int>(arrondi((265.0 * b - 200.0) / 100.0));
    return n <= 0 ? 1 : n;
}

void nouvellefiche(int s)
{
    fichiereleve &e = session().eleve;
    QString lecons;
    for (int a = s; a <= dernierelecon; ++a)
        lecons += QStringLiteral("%1").arg(a, 3, 10, QLatin1Char('0'));
    e.listelecons = lecons;
    e.numerodessin = premierdessin(s);
    etatfrais(e);
}

QByteArray textefiche(const fichiereleve &e)
{
    QByteArray t;
    const auto ligne = [&t](const QByteArray &champ) {
        t += champ;
        t += texte::finligne;
    };
    const auto entier = [&ligne](qint64 v) { ligne(texte::entierSigne(v)); };
    ligne(texte::versAnsiLigne(e.prenom));
    ligne(texte::versAnsiLigne(e.nom));
    entier(e.indexlecon);
    entier(e.indexactivite);
    entier(e.couleurfond);
    entier(e.essaisdessin);
    ligne(texte::versAnsiLigne(e.listelecons));
    ligne(e.resultatsecrits);
    ligne(e.resultatsconstructions);
    ligne(e.resultatsenquetes);
    entier(e.totaldessins);
    ligne(texte::versAnsiLigne(e.activiteseleve));
    for (const int r : e.rangphrases)
        entier(r);
    entier(e.tempsrestant);
    entier(e.numerodessin);
    entier(e.itemcourant);
    entier(e.cerclesremplis);
    entier(e.pointsecrits);
    entier(e.pointsenquetes);
    entier(e.pointsconstructions);
    for (int i = 0; i < 3; ++i)
        ligne({});
    for (int i = 0; i < 5; ++i)
        entier(0);
    for (const int etat : e.etatsitems)
        entier(etat);
    return t;
}

QByteArray compresserfiche(const QByteArray &texte)
{
    const QByteArray longueur = QByteArray::number(texte.size(), 16).toUpper();
    if (longueur.size() > chiffreslongueur)
        return texte;
    uLongf taille = static_cast<uLongf>(capacite(texte.size()));
    QByteArray r(tailleentete + static_cast<qsizetype>(taille), Qt::Uninitialized);
    r[0] = marque;
    r.replace(1, chiffreslongueur, longueur.leftJustified(chiffreslongueur, ' '));
    if (compress(reinterpret_cast<Bytef *>(r.data() + tailleentete), &taille,
                 reinterpret_cast<const Bytef *>(texte.constData()), static_cast<uLong>(texte.size()))
        != Z_OK)
        return texte; // stored plain: still a file the reader takes
    r.truncate(tailleentete + static_cast<qsizetype>(taille));
    return r;
}

bool decompresserfiche(const QByteArray &fichier, QByteArray &texte)
{
    if (fichier.size() < tailleentete || fichier[0] != marque) {
        if (fichier.size() > textemax)
            return false;
        texte = fichier;
        return true;
    }
    // Capital hexadecimal digits, then blanks up to the eighth byte.
    qsizetype m = 0;
    qsizetype i = 1;
    for (; i < tailleentete && fichier[i] != ' '; ++i) {
        const int v = valeurhexa(fichier[i]);
        if (v < 0)
            return false;
        m = m * 16 + v;
    }
    for (; i < tailleentete; ++i)
        if (fichier[i] != ' ')
            return false;
    if (m == 0 || m > textemax || fichier.size() == tailleentete)
        return false;
    uLongf taille = static_cast<uLongf>(capacite(m));
    QByteArray t(static_cast<qsizetype>(taille), Qt::Uninitialized);
    if (uncompress(reinterpret_cast<Bytef *>(t.data()), &taille,
                   reinterpret_cast<const Bytef *>(fichier.constData() + tailleentete),
                   static_cast<uLong>(fichier.size() - tailleentete))
        != Z_OK)
        return false;
    t.truncate(static_cast<qsizetype>(taille));
    texte = t;
    return true;
}

void enregistrerencours()
{
    etatsession &s = session();
    if (!s.fichiercourant.isEmpty() && s.aenregistrer) {
        // A pupil taken over on another computer (this one stopped refreshing the
        // lock for minutes) is that computer's now: its work is not overwritten.
        if (verroueleve::valide())
            ecrirefiche(s.fichiercourant);
        else
            message(QStringLiteral("Ce travail n'est pas enregistré : ce nom est utilisé sur un autre ordinateur."));
        s.aenregistrer = false;
    }
    // The pupil leaves: the lock goes with them.
    verroueleve::liberer();
}
