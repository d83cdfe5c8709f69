#pragma once
// The Help menu every tool offers: online help, the home page, the update
// check and the about box, in that order with separators between groups.

#include <QString>

class QAction;
class QMenu;

struct HelpMenuItems {
    QAction *online;
    QAction *visit;
    QAction *update;
    QAction *about;
};

// Fills menu; the captions of the update and about items differ by window.
HelpMenuItems fillHelpMenu(QMenu *menu,
                           const QString &updateCaption = QStringLiteral("Check for Software &Update"),
                           const QString &aboutCaption = QStringLiteral("&About Software"));
