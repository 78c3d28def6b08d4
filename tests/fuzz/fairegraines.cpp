// Writes the seeds of the fuzz targets that the program's own writers make (pupil
// files, settings, access files) into tests/fuzz/graines/<target>/.
//   fairegraines <graines folder>
#include "commun.h"
#include "core/fichiereleve.h"
#include "core/parametres.h"

#include <QCoreApplication>

namespace {

void copier(const QString &depuis, const QString &vers)
{
    QFile::remove(vers);
    QFile::copy(depuis, vers);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    // Taken whole before the run moves into its own temporary folder.
    const QString graines = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    for (const char *c : {"fiche", "reglages", "acces"})
        QDir().mkpath(graines + QLatin1Char('/') + QLatin1String(c));
    fuzz::nouvellesession();

    // Pupil files: a new pupil, one in the middle of the programme; compressed as
    // written, and their plain text.
    session().eleve.prenom = QStringLiteral("ÉLISE");
    session().eleve.nom = QStringLiteral("CÔTÉ");
    session().eleve.listelecons = QStringLiteral("001002003");
    session().eleve.activiteseleve = QStringLiteral("012");
    etatfrais(session().eleve);
    ecrirefiche(fuzz::dossier() + QStringLiteral("a"));
    copier(fuzz::dossier() + QStringLiteral("a"), graines + QStringLiteral("/fiche/nouvelle"));
    session().eleve.indexlecon = 2;
    session().eleve.indexactivite = 1;
    session().eleve.resultatsecrits[0] = char(150);
    session().eleve.resultatsecrits[1] = char(120);
    session().eleve.cerclesremplis = 7;
    ecrirefiche(fuzz::dossier() + QStringLiteral("b"));
    copier(fuzz::dossier() + QStringLiteral("b"), graines + QStringLiteral("/fiche/encours"));
    QFile plain(graines + QStringLiteral("/fiche/encours-texte"));
    if (plain.open(QIODevice::WriteOnly))
        plain.write(textefiche(session().eleve));
    plain.close();

    // Settings.
    session().reglages.dossiereleves = QStringLiteral("/srv/eleves/");
    ecrirereglages(graines + QStringLiteral("/reglages/dossier"));
    session().reglages.dossiereleves = QStringLiteral("C:\\ELEVES\\");
    session().reglages.activitesdefaut = QStringLiteral("012");
    session().reglages.ponderation = 2;
    session().reglages.leconsaumenu = false;
    ecrirereglages(graines + QStringLiteral("/reglages/windows"));

    // Access files.
    session().cheminacces = graines + QStringLiteral("/acces/ouvert");
    ecrireacces(QByteArray(15, '0'), QString(), QString());
    session().cheminacces = graines + QStringLiteral("/acces/proteges");
    ecrireacces(QByteArray("012012012012012"), QStringLiteral("CLASSE5"), QStringLiteral("GEST:2\\"));
    return 0;
}
