/*
 * Keeps one slot per platform service, each filled on first use from the factory that
 * setDefaultServices stored, or directly by install. Each getter goes through its slot, which ends
 * the program with a message naming the service when neither a factory nor an installed object
 * gives one. The shorthands at the end (msgBox, rnd, randomIndex, randomize, doEvents) call
 * through those getters.
 */
#include "platform/Platform.h"

#include <QtGlobal>

#include <cmath>

namespace platform {

namespace {

// Read only when a slot is empty, so calling setDefaultServices after a service has been built
// leaves that built service in use.
ServiceFactories g_factories;

template <class Service>
struct Slot {
    const char *name;
    // Member pointer choosing this service's factory out of g_factories; name only feeds the fatal
    // message.
    std::function<std::unique_ptr<Service>()> ServiceFactories::*factory;
    std::unique_ptr<Service> current;

    Service &get()
    {
        // Built lazily: an unset factory, or one that returns null, ends the program with qFatal
        // naming the service.
        if (!current) {
            const auto &make = g_factories.*factory;
            if (make)
                current = make();
            if (!current)
                qFatal("The %s service is used before any is installed", name);
        }
        return *current;
    }
    // Returns the previous object to the caller; installing null empties the slot, so the next get
    // builds the default from the factory again.
    std::unique_ptr<Service> swap(std::unique_ptr<Service> s)
    {
        std::unique_ptr<Service> old = std::move(current);
        current = std::move(s);
        return old;
    }
};

Slot<MessageBoxes> g_messages{"message box", &ServiceFactories::messages, {}};
Slot<WebOpener> g_web{"web opener", &ServiceFactories::web, {}};
Slot<Clock> g_clock{"clock", &ServiceFactories::clock, {}};
Slot<Random> g_random{"random generator", &ServiceFactories::random, {}};
Slot<Pauses> g_pauses{"pauses", &ServiceFactories::pauses, {}};
Slot<SettingsStore> g_settings{"settings store", &ServiceFactories::settings, {}};
Slot<Application> g_app{"application", &ServiceFactories::app, {}};
Slot<FileDialogs> g_fileDialogs{"file dialog", &ServiceFactories::fileDialogs, {}};
Slot<Printer> g_printer{"printer", &ServiceFactories::printer, {}};
Slot<Internet> g_internet{"internet check", &ServiceFactories::internet, {}};
Slot<WebSearch> g_webSearch{"web search", &ServiceFactories::webSearch, {}};

} // namespace

void setDefaultServices(ServiceFactories factories) { g_factories = std::move(factories); }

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
    // An empty title gets the application title.
    return messages().show(text, buttons, icon, title.isEmpty() ? kAppTitle : title);
}

float rnd() { return random().next(); }

int randomIndex(int n)
{
    // No draw is made here, so the random sequence is not advanced for n of 0 or below.
    if (n <= 0)
        return 0;
    // In double precision: in single precision n times a draw just below 1
    // can round up to n.
    const int i = int(std::floor(double(n) * double(rnd())));
    // A draw is below 1; keep a stray value from naming one past the end.
    return qBound(0, i, n - 1);
}

void randomize() { random().randomize(); }
void doEvents() { pauses().doEvents(); }

} // namespace platform
