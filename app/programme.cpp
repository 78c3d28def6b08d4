#include "app/programme.h"

#include "core/dossierutilisateur.h"
#include "app/ecrans/depart.h"
#include "core/messages.h"
#include "core/parole.h"
#include "printing/ecrans/imprimanteqt.h"
#include "shell/ecrans/messageriequt.h"
#include "shell/ecrans/mdi1.h"

#include "core/voixaubesoin.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

namespace {

// Chooses the data folder, fills it with the shipped files it lacks and makes it the
// current folder, where the rest of the program looks for its files.
bool preparerdossier(const QStringList &arguments)
{
    using namespace dossierutilisateur;
    const QString livre =
        dossierlivre(QCoreApplication::applicationDirPath(), QStringLiteral(QUENDRAL_LIVRE_INSTALLE));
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

// The program's icon for its windows, from the program's resources. Every size given
// here is decoded at start-up (the 128 and 256 pixel pictures alone took an eighth of
// the start's processor work); larger sizes come from the installed icon theme through
// the desktop file name.
QIcon iconeprogramme()
{
    QIcon icone;
    for (const int taille : {16, 32, 48, 64})
        icone.addFile(QStringLiteral(":/icones/quendral-%1.png").arg(taille), QSize(taille, taille));
    return icone;
}

// Calls quand once the main window is on the display (exposed, then painted).
void quandAffichee(const std::function<void()> &quand)
{
    QWindow *w = MDI1::instance() ? MDI1::instance()->windowHandle() : nullptr;
    if (w && w->isExposed()) {
        QCoreApplication::processEvents();
        quand();
        return;
    }
    QTimer::singleShot(1, qApp, [quand] { quandAffichee(quand); });
}

} // namespace

int programme(const OptionsProgramme &options)
{
    QApplication::setApplicationName(QStringLiteral("Quendral"));
    QApplication::setQuitOnLastWindowClosed(true);
    // The menu entry's name and icon, so that task bars group the windows under it.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUENDRAL_ID_APPLICATION));
    QApplication::setWindowIcon(iconeprogramme());
    MessagerieQt messages;
    installerMessagerie(&messages);
    ImprimanteQt imprimanteSysteme;
    installerImprimante(&imprimanteSysteme);
    // The voice's module: beside the program in its build folder, in the modules'
    // folder once installed.
    const QDir dossierprogramme(QCoreApplication::applicationDirPath());
    VoixAuBesoin voix({dossierprogramme.path(),
                       dossierprogramme.absoluteFilePath(QStringLiteral(QUENDRAL_MODULES_INSTALLES))});
    installerParole(&voix);

    auto *ecran = preparerdossier(QCoreApplication::arguments()) ? new depart : nullptr;
    if (!ecran || ecran->echoue()) {
        delete ecran;
        installerParole(nullptr);
        installerImprimante(nullptr);
        installerMessagerie(nullptr);
        return 1;
    }
    if (options.attente >= 0)
        ecran->reglerAttente(options.attente);
    if (options.premierEcranAffiche)
        QObject::connect(ecran, &depart::termine, qApp,
                         [quand = options.premierEcranAffiche] { quandAffichee(quand); });
    ecran->setAttribute(Qt::WA_DeleteOnClose);
    ecran->montrerDansPrincipale();
    const int code = QApplication::exec();
    installerParole(nullptr);
    installerImprimante(nullptr);
    installerMessagerie(nullptr);
    return code;
}
