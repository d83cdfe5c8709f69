#include "platform/Platform.h"
#include "platform/RealPlatform.h"

namespace platform {

namespace {

template <class Service, class Real>
struct Slot {
    std::unique_ptr<Service> current;
    Service &get()
    {
        if (!current)
            current = std::make_unique<Real>();
        return *current;
    }
    std::unique_ptr<Service> swap(std::unique_ptr<Service> s)
    {
        std::unique_ptr<Service> old = std::move(current);
        current = std::move(s);
        return old;
    }
};

Slot<MessageBoxes, QtMessageBoxes> g_messages;
Slot<WebOpener, DesktopWebOpener> g_web;
Slot<Clock, SystemClock> g_clock;
Slot<Random, MersenneRandom> g_random;
Slot<Pauses, EventLoopPauses> g_pauses;
Slot<SettingsStore, IniSettingsStore> g_settings;
Slot<Application, QtApplication> g_app;
Slot<FileDialogs, QtFileDialogs> g_fileDialogs;
Slot<Printer, DefaultPrinter> g_printer;
Slot<Internet, RouteAndNameCheck> g_internet;
Slot<WebSearch, BrowserWebSearch> g_webSearch;

} // namespace

MessageBoxes &messages() { return g_messages.get(); }
WebOpener &web() { return g_web.get(); }
Clock &clock() { return g_clock.get(); }
Random &random() { return g_random.get(); }
Pauses &pauses() { return g_pauses.get(); }
SettingsStore &settings() { return g_settings.get(); }
Application &app() { return g_app.get(); }
FileDialogs &fileDialogs() { return g_fileDialogs.get(); }
Printer &printer() { return g_printer.get(); }
Internet &internet() { return g_internet.get(); }
WebSearch &webSearch() { return g_webSearch.get(); }

std::unique_ptr<MessageBoxes> install(std::unique_ptr<MessageBoxes> s) { return g_messages.swap(std::move(s)); }
std::unique_ptr<WebOpener> install(std::unique_ptr<WebOpener> s) { return g_web.swap(std::move(s)); }
std::unique_ptr<Clock> install(std::unique_ptr<Clock> s) { return g_clock.swap(std::move(s)); }
std::unique_ptr<Random> install(std::unique_ptr<Random> s) { return g_random.swap(std::move(s)); }
std::unique_ptr<Pauses> install(std::unique_ptr<Pauses> s) { return g_pauses.swap(std::move(s)); }
std::unique_ptr<SettingsStore> install(std::unique_ptr<SettingsStore> s) { return g_settings.swap(std::move(s)); }
std::unique_ptr<Application> install(std::unique_ptr<Application> s) { return g_app.swap(std::move(s)); }
std::unique_ptr<FileDialogs> install(std::unique_ptr<FileDialogs> s) { return g_fileDialogs.swap(std::move(s)); }
std::unique_ptr<Printer> install(std::unique_ptr<Printer> s) { return g_printer.swap(std::move(s)); }
std::unique_ptr<Internet> install(std::unique_ptr<Internet> s) { return g_internet.swap(std::move(s)); }
std::unique_ptr<WebSearch> install(std::unique_ptr<WebSearch> s) { return g_webSearch.swap(std::move(s)); }

Answer msgBox(const QString &text, Buttons buttons, Icon icon, const QString &title)
{
    return messages().show(text, buttons, icon, title.isEmpty() ? kAppTitle : title);
}

float rnd() { return random().next(); }
void randomize() { random().randomize(); }
void doEvents() { pauses().doEvents(); }

} // namespace platform
