/*
 * Gives each test its own temporary folder, made the current folder, with the session state reset
 * when it is made and again when it is destroyed. The previous current folder is restored in the
 * destructor.
 */
#include "dossiertemporaire.h"

#include "core/etatsession.h"

#include <QDir>
#include <QFile>
#include <QtTest/QTest>

DossierTemporaire::DossierTemporaire()
    : m_ancien(QDir::currentPath())
{
    QDir::setCurrent(m_dir.path());
    reinitialisersession();
    initialiserdossier();
}

DossierTemporaire::~DossierTemporaire()
{
    QDir::setCurrent(m_ancien);
    reinitialisersession();
}

QString DossierTemporaire::chemin() const
{
    return m_dir.path() + QLatin1Char('/');
}

void DossierTemporaire::ecrire(const QString &nom, const QByteArray &octets) const
{
    QFile f(fichier(nom));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

QByteArray DossierTemporaire::lire(const QString &nom) const
{
    QFile f(fichier(nom));
    // A missing or unreadable file reads as empty bytes rather than failing the test.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void DossierTemporaire::copierDonnee(const QString &nom) const
{
    const QString source = qEnvironmentVariable("QUENDRAL_DONNEES") + QLatin1Char('/') + nom;
    // QFile::copy does not overwrite an existing file, so any earlier copy is removed first.
    QFile::remove(fichier(nom));
    QVERIFY2(QFile::copy(source, fichier(nom)), qPrintable(source));
}

QString donneeEssai(const QString &nom)
{
    return QDir(qEnvironmentVariable("QUENDRAL_DONNEES") + QStringLiteral("/../tests/donnees")).absoluteFilePath(nom);
}
