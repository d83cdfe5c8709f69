#pragma once
// Finds a page viewer for a result window: the browser module in the
// program's module folder, loaded once, on the first request.  Tests install a viewer of
// their own instead.

#include "dictionary/BrowserEngine.h"

#include <functional>
#include <memory>

namespace browsermodule {

// The module's file name, in the program's module folder.
inline const QString kFileName = QStringLiteral("orvellebrowser.so");

// A new viewer, a child of parent; null when there is none (the module is
// missing or does not load), with the reason in unavailableReason().
std::unique_ptr<BrowserEngine> create(QWidget *parent);
QString unavailableReason();

// Whether the module has been loaded into this process.
bool loaded();
// Loads the module unless it is loaded; whether it is now.
bool load();

using Factory = std::function<std::unique_ptr<BrowserEngine>(QWidget *parent)>;
// Replaces where viewers come from; returns the previous factory.  An empty
// factory restores the module.
Factory install(Factory factory);

} // namespace browsermodule
