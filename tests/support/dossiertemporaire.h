#pragma once
// A fresh data folder for a test: a temporary folder made the current folder and
// the session's data folder, with a clean session state and silent seams.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class DossierTemporaire {
public:
    DossierTemporaire();
    ~DossierTemporaire();

    QString chemin() const; // with a trailing "/"
    QString fichier(const QString &nom) const { return chemin() + nom; }
    void ecrire(const QString &nom, const QByteArray &octets) const;
    QByteArray lire(const QString &nom) const;
    // Copies a file of the shipped data folder into this one.
    void copierDonnee(const QString &nom) const;

private:
    QTemporaryDir m_dir;
    QString m_ancien;
};

// A file or folder of the tests' own data (tests/donnees), found from the shipped data
// folder that CTest names, so that it does not depend on how the build spells the
// sources' paths.
QString donneeEssai(const QString &nom);
