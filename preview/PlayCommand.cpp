/*
 * Checks that libvlc loads and a row is selected, then fills a TForm_VLC from that row's cells and
 * runs it modally.
 */
#include "PlayCommand.h"

#include <QCoreApplication>

#include "LibVlc.h"
#include "Prompts.h"
#include "ServiceList.h"
#include "Unit_vlc.h"

void btnplayClick(const ServiceList& services, bool adminMode, Prompts& prompts, QWidget* mainWindow)
{
    // Before the list test, so an empty list gives the same message.
    const LibVlc* vlc = LibVlc::load();
    if (!vlc) {
        prompts.error(
            QCoreApplication::translate("PlayCommand", "VLC is not installed: preview not avaiable "));
        return;
    }
    const int row = services.SelectedRow();
    if (services.RowCount() == 0 || row < 0) return;
    {
        TForm_VLC preview(*vlc, adminMode, prompts, mainWindow);
        // Rows count from 0 but the title from 1: row 0 gives "1-" and the name.
        preview.IPTV_NAME =
            QString::number(row + 1) + QLatin1Char('-') + services.cellText(ServiceList::ColName, row);
        preview.IPTV_URL = services.cellText(ServiceList::ColIptv, row);
        preview.IPTV_PIC = services.cellText(ServiceList::ColPicon, row);
        preview.exec();
    }
    // The preview hides this window when playing starts, so it is shown again here.
    if (mainWindow) mainWindow->show();
}
