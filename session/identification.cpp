#include "session/identification.h"

#include "core/dossier.h"
#include "core/fichiereleve.h"
#include "core/texte.h"

#include <QDir>
#include <QFileInfo>


namespace identification {

QChar filtrer(int champ, QChar c, bool champvide)
{
    if (champ == 0)
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c : QChar();
    if (c == QLatin1Char(' ') && champvide)
        return QChar();
    return texte::caractereNom(c);
}

bool champvalide(int champ, const QString &texte)
{
    return texte.size() > (champ == 0 ? 0 : 1);
}

QString avischamp(int champ)
{
    static const char *fins[3] = {"le numéro de ton groupe.", "ton prénom.", "ton nom."};
    return QStringLiteral("Écris ") + QString::fromUtf8(fins[champ < 0 || champ > 2 ? 0 : champ]);
}

namespace {

// A name as it is compared: capitals, accents folded, no hyphen and no blank.
QString forme(const QString &nom)
{
    QString r;
    for (const QChar c : texte::replierNom(nom.toUpper()))
        if (c != QLatin1Char('-') && c != QLatin1Char(' '))
            r += c;
    return r;
}

// True when one letter changed, added or left out turns a into b (or none).
bool uneLettre(const QString &a, const QString &b)
{
    const QString &court = a.size() <= b.size() ? a : b;
    const QString &long_ = a.size() <= b.size() ? b : a;
    if (long_.size() - court.size() > 1)
        return false;
    qsizetype i = 0;
    while (i < court.size() && court[i] == long_[i])
        ++i;
    if (court.size() == long_.size())
        return court.mid(i + 1) == long_.mid(i + 1);
    return court.mid(i) == long_.mid(i + 1);
}

} // namespace

bool nomsproches(const QString &a, const QString &b)
{
    return uneLettre(forme(a), forme(b));
}

QString nomproche(const QString &dossiergroupe, const QString &prenom, const QString &nom)
{
    const QString tape = prenom + QLatin1Char(' ') + nom;
    const QDir d(dossier::versChemin(dossiergroupe));
    const QFileInfoList fichiers = d.entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &f : fichiers) {
        if (f.isSymLink() || !nomdefiche(f.fileName()))
            continue;
        fichiereleve e;
        if (lireenregistrement(f.filePath(), e, false) != 0)
            continue;
        const QString inscrit = e.prenom.trimmed() + QLatin1Char(' ') + e.nom.trimmed();
        if (inscrit != tape && nomsproches(inscrit, tape))
            return inscrit;
    }
    return {};
}

} // namespace identification
