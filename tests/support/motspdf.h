#pragma once
// The words of one page of a printed PDF with their places, read back with
// poppler's pdftotext -bbox, so that tests can check where the printing code put
// each word (columns, page numbers, margins), not only what it printed.

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

struct MotPdf {
    QString texte;
    // In points (1/72 inch) from the top left corner of the paper.
    double gauche = 0;
    double haut = 0;
    double droite = 0;
    double bas = 0;
};

// The words of page n (from 1) in reading order; empty when the file cannot be read.
inline QList<MotPdf> motspdf(const QString &chemin, int page)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"),
             QString::number(page), QStringLiteral("-l"), QString::number(page), chemin, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression mot(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<MotPdf> mots;
    for (auto it = mot.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        MotPdf w;
        w.gauche = m.captured(1).toDouble();
        w.haut = m.captured(2).toDouble();
        w.droite = m.captured(3).toDouble();
        w.bas = m.captured(4).toDouble();
        // pdftotext writes the word as HTML: &amp;, &lt;, &apos;...
        w.texte = m.captured(5)
                      .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                      .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                      .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                      .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
                      .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        mots << w;
    }
    return mots;
}
