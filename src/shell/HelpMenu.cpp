#include "shell/HelpMenu.h"
#include "shell/WebPages.h"
#include "shell/frmAbout.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

QAction *makeMoneyItem(QObject *owner, QWidget *container)
{
    auto *item = new QAction(QStringLiteral("Make Money &Online"), owner);
    item->setVisible(false);   // never offered
    QObject::connect(item, &QAction::triggered, item, [] { GoToFullBrandPage(); });
    // A menu bar claims the access key of every title on it, hidden ones too,
    // and Alt+O belongs to other controls: the item stays off menu bars.
    if (container && !qobject_cast<QMenuBar *>(container))
        container->addAction(item);
    return item;
}

HelpMenuItems fillHelpMenu(QMenu *menu, const QString &updateCaption, const QString &aboutCaption,
                           const QString &onlineCaption, const QString &visitCaption)
{
    HelpMenuItems items{};
    items.online = menu->addAction(onlineCaption, menu, [] { GoToHelpWebPage(); });
    items.visit = menu->addAction(visitCaption, menu, [] { GoToHomePage(); });
    menu->addSeparator();
    items.update = menu->addAction(updateCaption, menu, [] { GoToDownloadWebPage(); });
    menu->addSeparator();
    items.about = menu->addAction(aboutCaption, menu, [] { form<frmAbout>().ShowModal(); });
    return items;
}
