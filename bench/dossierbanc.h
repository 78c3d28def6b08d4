#pragma once
// A benchmark's data folder: a temporary folder, made the session's data folder
// (on a fresh session) and the current folder, holding copies of the shipped files
// the benchmark needs. The shipped files are read from $QUENDRAL_DONNEES, else from
// the data folder of this source tree.

#include "core/etatsession.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

class DossierBanc {
public:
    // noms: the shipped files to copy, wildcards allowed (none: an empty folder).
    explicit DossierBanc(const QStringList &noms = {})
    {
        m_complet = m_dossier.isValid();
        const QDir source(livre());
        for (const QString &n : noms) {
            const QStringList trouves = source.entryList({n}, QDir::Files);
            m_complet = m_complet && !trouves.isEmpty();
            for (const QString &f : trouves)
                m_complet = QFile::copy(source.filePath(f), m_dossier.filePath(f)) && m_complet;
        }
        reinitialisersession();
        session().dossierdonnees = chemin();
        QDir::setCurrent(m_dossier.path());
    }

    // True when every name found a shipped file and every copy was made.
    bool complet() const { return m_complet; }
    // The folder, with its trailing separator.
    QString chemin() const { return m_dossier.path() + QLatin1Char('/'); }
    QString fichier(const QString &nom) const { return m_dossier.filePath(nom); }

    // The shipped data folder, with its trailing separator.
    static QString livre()
    {
        return QDir(qEnvironmentVariable("QUENDRAL_DONNEES", QStringLiteral(QUENDRAL_LIVRE_SOURCE))).absolutePath()
               + QLatin1Char('/');
    }

private:
    QTemporaryDir m_dossier;
    bool m_complet = false;
};
