#include "dictionary/BrowserModule.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QOpenGLContext>

// QtGui's setter of the global share context.  Qt WebEngine reads that
// context as it starts; it exists only when the program asked for shared
// contexts before the application object was made, which would cost every
// tool its memory.  Made here, just before the module loads, it serves the
// same purpose; a context that fails to create still does.  With no window
// system (the install check's plain QCoreApplication) there is nothing to
// share and no context can be made.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();

namespace browsermodule {
namespace {

browsermodule::Factory g_installed;
BrowserCreateFunction g_create = nullptr;
QString g_triedPath;
QString g_reason;

void shareContextForWebEngine()
{
    if (qt_gl_global_share_context() || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    auto *context = new QOpenGLContext(QCoreApplication::instance());
    context->create();
    qt_gl_set_global_share_context(context);
}

// Loads the module once; later calls give what the first one found, unless
// it was looked for in another folder.
BrowserCreateFunction moduleCreate()
{
    const QString path = platform::app().moduleFolder() + QLatin1Char('/') + kFileName;
    if (g_create || g_triedPath == path)
        return g_create;
    g_triedPath = path;
    if (!QFileInfo(path).isFile()) {
        g_reason = QStringLiteral("The page viewer (%1) is not installed.").arg(path);
        return nullptr;
    }
    shareContextForWebEngine();
    // Kept loaded for the life of the process: its viewers may live that long.
    auto *library = new QLibrary(path, QCoreApplication::instance());
    library->setLoadHints(QLibrary::PreventUnloadHint);
    if (!library->load()) {
        g_reason = QStringLiteral("The page viewer (%1) could not be loaded: %2").arg(path, library->errorString());
        return nullptr;
    }
    const auto abi = reinterpret_cast<BrowserAbiFunction>(library->resolve(kBrowserAbiSymbol));
    const auto create = reinterpret_cast<BrowserCreateFunction>(library->resolve(kBrowserCreateSymbol));
    if (!abi || !create || abi() != ORVELLE_BROWSER_ABI) {
        g_reason = QStringLiteral("The page viewer (%1) belongs to another version of the program.").arg(path);
        return nullptr;
    }
    g_create = create;
    return g_create;
}

} // namespace

std::unique_ptr<BrowserEngine> create(QWidget *parent)
{
    if (g_installed)
        return g_installed(parent);
    if (BrowserCreateFunction make = moduleCreate())
        return std::unique_ptr<BrowserEngine>(make(parent));
    return nullptr;
}

QString unavailableReason()
{
    return g_reason;
}

bool loaded()
{
    return g_create != nullptr;
}

bool load()
{
    return moduleCreate() != nullptr;
}

Factory install(Factory factory)
{
    std::swap(g_installed, factory);
    return factory;
}

} // namespace browsermodule
