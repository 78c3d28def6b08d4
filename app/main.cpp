#include "core/ecrans/depart.h"
#include "printing/ecrans/imprimanteqt.h"
#include "shell/ecrans/messageriequt.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quendral"));
    QApplication::setQuitOnLastWindowClosed(true);
    MessagerieQt messages;
    installerMessagerie(&messages);
    ImprimanteQt imprimanteSysteme;
    installerImprimante(&imprimanteSysteme);

    auto *ecran = new depart;
    ecran->setAttribute(Qt::WA_DeleteOnClose);
    if (ecran->echoue())
        return 1;
    // Without a window manager "maximised" means nothing: cover the screen ourselves.
    if (const QScreen *e = QGuiApplication::primaryScreen())
        ecran->setGeometry(e->geometry());
    ecran->showMaximized();
    const int code = app.exec();
    installerImprimante(nullptr);
    installerMessagerie(nullptr);
    return code;
}
