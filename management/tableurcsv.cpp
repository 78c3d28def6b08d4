/*
 * Turns values into fields of a semicolon-separated spreadsheet file and joins rows into the
 * file's bytes.
 */
#include "management/tableurcsv.h"

namespace tableurcsv {

QString texte(const QString &valeur)
{
    QString v = valeur;
    bool guillemets = false;
    if (!v.isEmpty()) {
        const QChar c = v.front();
        // A leading formula character gets an apostrophe and forces quoting.
        if (c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@')
            || c == QLatin1Char('\t') || c == QLatin1Char('\r')) {
            v.prepend(QLatin1Char('\''));
            guillemets = true;
        }
        if (v.front().isSpace() || v.back().isSpace())
            guillemets = true;
    }
    for (const QChar c : std::as_const(v))
        if (c == QLatin1Char(';') || c == QLatin1Char('"') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            guillemets = true;
    if (!guillemets)
        return v;
    // Quotes inside are doubled: a"b becomes "a""b".
    v.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + v + QLatin1Char('"');
}

QString nombre(double valeur, int decimales)
{
    // Fixed notation, then the point made a comma: 3.5 with 1 decimal gives "3,5".
    return QString::number(valeur, 'f', decimales).replace(QLatin1Char('.'), QLatin1Char(','));
}

QByteArray document(const QList<QStringList> &lignes)
{
    // The file opens with the mark.
    QByteArray octets("\xEF\xBB\xBF");
    for (const QStringList &l : lignes)
        octets += l.join(QLatin1Char(';')).toUtf8() + "\r\n";
    return octets;
}

} // namespace tableurcsv
