/*
 * Runs the poppler-utils tools as child processes and parses what they print. Every reader goes
 * through lancer, so a tool that is missing, fails or runs over 30 seconds gives empty text, 0
 * pages or no fonts.
 */
#include "lecturepdf.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

QString lancer(const QString &programme, const QStringList &arguments)
{
    QProcess p;
    p.start(programme, arguments);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

QString textepdf(const QString &chemin, int page)
{
    QStringList arguments{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    // Page 0 reads the whole file. A page from 1 is given as both the first and the last page
    // read.
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    arguments << chemin << QStringLiteral("-");
    return lancer(QStringLiteral("pdftotext"), arguments);
}

int pagespdf(const QString &chemin)
{
    const QString info = lancer(QStringLiteral("pdfinfo"), {chemin});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(info);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QStringList policespdf(const QString &chemin)
{
    QStringList noms;
    const QStringList lignes = lancer(QStringLiteral("pdffonts"), {chemin}).split(QLatin1Char('\n'));
    // The first two lines are pdffonts's header and are skipped. A font's name is the first
    // space-separated field of its line, and a blank line gives none.
    for (int i = 2; i < lignes.size(); ++i) {
        const QString nom = lignes.at(i).section(QLatin1Char(' '), 0, 0);
        if (!nom.isEmpty())
            noms << nom;
    }
    return noms;
}
