#pragma once
// Tables of expected values kept as text files under tests/donnees/: one row a
// line, fields separated by tabs, "#" lines are comments. "\n" inside a field
// stands for the CR LF that joins two lines of a text. Header only.

#include <QFile>
#include <QList>
#include <QStringList>
#include <QtTest/QTest>

inline QList<QStringList> lireTableEssai(const QString &chemin)
{
    QList<QStringList> lignes;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning("table absente : %s", qPrintable(chemin));
        return lignes;
    }
    const QStringList tout = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (const QString &ligne : tout) {
        if (ligne.isEmpty() || ligne.startsWith(QLatin1Char('#')))
            continue;
        QStringList champs = ligne.split(QLatin1Char('\t'));
        for (QString &c : champs)
            c.replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
        lignes.append(champs);
    }
    return lignes;
}
