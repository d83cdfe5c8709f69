#pragma once
// The Help menu every tool offers: online help, the home page, the update
// check and the about box, in that order with separators between groups.

#include <QString>

class QAction;
class QMenu;
class QObject;
class QWidget;

struct HelpMenuItems {
    QAction *online;
    QAction *visit;
    QAction *update;
    QAction *about;
};

// The "Make Money Online" item the windows carry.  It is never offered:
// made hidden, it would open the full-brand page.  It goes into `container`
// when one is given and is a menu; on a menu bar it would claim Alt+O.
QAction *makeMoneyItem(QObject *owner, QWidget *container = nullptr);

// Fills menu; the captions of the items differ by window, the update and
// about items' most.
HelpMenuItems fillHelpMenu(QMenu *menu,
                           const QString &updateCaption = QStringLiteral("Check for Software &Update"),
                           const QString &aboutCaption = QStringLiteral("&About Software"),
                           const QString &onlineCaption = QStringLiteral("&Online Help"),
                           const QString &visitCaption = QStringLiteral("&Visit Us Online"));
