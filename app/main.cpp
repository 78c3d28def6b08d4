#include "core/dossierutilisateur.h"
#include "core/ecrans/depart.h"
#include "printing/ecrans/imprimanteqt.h"
#include "shell/ecrans/messageriequt.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStandardPaths>

namespace {

// Chooses the data folder, fills it with the shipped files it lacks and makes it the
// current folder, where the rest of the program looks for its files.
bool preparerdossier(const QStringList &arguments)
{
    using namespace dossierutilisateur;
    const QString livre = dossierlivre(QCoreApplication::applicationDirPath());
    const QString dossier = choisirdossier(
        arguments.size() > 1 ? arguments.at(1) : QString(), qEnvironmentVariable("QUENDRAL_DOSSIER"), livre,
        QDir::currentPath(), QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    QString erreur;
    if (!ensemencer(livre, dossier, nullptr, &erreur) || !QDir::setCurrent(dossier)) {
        if (erreur.isEmpty())
            erreur = QStringLiteral("Impossible d'ouvrir le dossier « %1 ».").arg(QDir::toNativeSeparators(dossier));
        message(erreur, Icone::Exclamation);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quendral"));
    QApplication::setQuitOnLastWindowClosed(true);
    MessagerieQt messages;
    installerMessagerie(&messages);
    ImprimanteQt imprimanteSysteme;
    installerImprimante(&imprimanteSysteme);

    auto *ecran = preparerdossier(QCoreApplication::arguments()) ? new depart : nullptr;
    if (!ecran || ecran->echoue()) {
        delete ecran;
        installerImprimante(nullptr);
        installerMessagerie(nullptr);
        return 1;
    }
    ecran->setAttribute(Qt::WA_DeleteOnClose);
    // Without a window manager "maximised" means nothing: cover the screen ourselves.
    if (const QScreen *e = QGuiApplication::primaryScreen())
        ecran->setGeometry(e->geometry());
    ecran->showMaximized();
    const int code = app.exec();
    installerImprimante(nullptr);
    installerMessagerie(nullptr);
    return code;
}
