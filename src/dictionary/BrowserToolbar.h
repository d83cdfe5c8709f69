#pragma once
// The main window's browser toolbar: six buttons with a picture and their
// caption under it ("Back", "Forward", "Stop", "Refresh", "Home",
// "Search"); each sends its command to frmIstrelleMain's browser.

#include <QIcon>
#include <QList>

class QAction;
class QToolBar;

namespace browsertoolbar {

inline const QStringList kKeys{QStringLiteral("Back"),    QStringLiteral("Forward"), QStringLiteral("Stop"),
                               QStringLiteral("Refresh"), QStringLiteral("Home"),    QStringLiteral("Search")};

// Adds the buttons to the toolbar (tall enough for their captions) and
// connects them; returns them in the order above.
QList<QAction *> addButtons(QToolBar *TB);

// A button's picture, drawn for its key.
QIcon picture(const QString &key);

// The click of a button: its key, compared exactly, picks the command.
void TB_ButtonClick(QAction *Button);

} // namespace browsertoolbar
