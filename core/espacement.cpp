#include "core/espacement.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// A word spaced for the eye: at least two single characters, one blank between each,
// the last one maybe followed by its punctuation ("E.").
bool espace(const QString &mot)
{
    static const QRegularExpression lettres(QStringLiteral("^\\S( \\S)+\\p{P}*$"));
    return lettres.match(mot).hasMatch();
}

} // namespace

QString sansEspacement(const QString &texte)
{
    // Spaced words are parted by two blanks or more.
    static const QRegularExpression ecart(QStringLiteral(" {2,}"));
    QStringList mots = texte.trimmed().split(ecart, Qt::SkipEmptyParts);
    if (mots.isEmpty())
        return texte;
    int espaces = 0;
    for (const QString &m : mots)
        espaces += espace(m) ? 1 : 0;
    // One spaced word among ordinary ones is no spacing for the eye ("a b" in a
    // sentence); the text as a whole must be spaced.
    if (espaces == 0 || espaces * 2 < mots.size())
        return texte;
    for (QString &m : mots)
        if (espace(m))
            m.remove(QLatin1Char(' '));
    return mots.join(QLatin1Char(' '));
}
