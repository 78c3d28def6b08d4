/*
 * Switches the display to the given resolution, but only on Windows and only when the marker file
 * Tail640.oui opens in the data folder. The session's affichagechange is reset first and set only
 * when the switch succeeds.
 */
#include "core/affichage.h"

#include "core/dossier.h"
#include "core/etatsession.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

void changerecran(int largeur, int hauteur)
{
    etatsession &s = session();
    s.affichagechange = false;
    QFile marque(dossier::fichierFixe(s.dossierdonnees, QStringLiteral("Tail640.oui")));
    if (!marque.open(QIODevice::ReadOnly))
        return;
    marque.close();
#ifdef Q_OS_WIN
    DEVMODEA mode;
    ZeroMemory(&mode, sizeof mode);
    mode.dmSize = sizeof mode;
    // The structure is filled from the display settings; only width and height are then flagged in
    // dmFields as the fields to change.
    if (!EnumDisplaySettingsA(nullptr, 0, &mode))
        return;
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    mode.dmPelsWidth = static_cast<DWORD>(largeur);
    mode.dmPelsHeight = static_cast<DWORD>(hauteur);
    // The mode is tried for this run first; only when that succeeds is it also written to the
    // registry.
    if (ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN) == DISP_CHANGE_SUCCESSFUL) {
        s.affichagechange = true;
        ChangeDisplaySettingsA(&mode, CDS_UPDATEREGISTRY);
    }
#else
    Q_UNUSED(largeur);
    Q_UNUSED(hauteur);
#endif
}
