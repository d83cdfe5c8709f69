#include "shell/HelpMenu.h"
#include "shell/WebPages.h"
#include "shell/frmAbout.h"

#include <QMenu>

HelpMenuItems fillHelpMenu(QMenu *menu, const QString &updateCaption, const QString &aboutCaption)
{
    HelpMenuItems items{};
    items.online = menu->addAction(QStringLiteral("&Online Help"), menu, [] { GoToHelpWebPage(); });
    items.visit = menu->addAction(QStringLiteral("&Visit Us Online"), menu, [] { GoToHomePage(); });
    menu->addSeparator();
    items.update = menu->addAction(updateCaption, menu, [] { GoToDownloadWebPage(); });
    menu->addSeparator();
    items.about = menu->addAction(aboutCaption, menu, [] { form<frmAbout>().ShowModal(); });
    return items;
}
