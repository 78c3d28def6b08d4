#pragma once
// What a printed PDF holds, read back with the tools of poppler-utils (pdftotext,
// pdfinfo, pdffonts), so that tests check the real output of the printing code.

#include <QString>
#include <QStringList>

// The text of the whole file, or of one page (from 1), laid out as on paper.
QString textepdf(const QString &chemin, int page = 0);
// The number of pages; 0 when the file cannot be read.
int pagespdf(const QString &chemin);
// The names of the fonts the file embeds or uses.
QStringList policespdf(const QString &chemin);
