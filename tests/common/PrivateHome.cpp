// Every test program runs in a home of its own, made fresh for the run and
// removed after it: what Qt and the program write there (the file dialogs'
// history in QtProject.conf, the settings store, caches) never reaches the
// user's home, nor comes back to a later run.  Qt's test mode is no help:
// it moves the standard folders to ~/.qttest, in the user's home still, and
// QSettings, which keeps the dialogs' history, follows them there.
// Linked into each test program and set up before main(), so before Qt
// reads any of these.

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

class PrivateHome
{
public:
    PrivateHome()
    {
        // A test that starts a copy of itself in a home it has set up.
        if (const char *keep = std::getenv("ORVELLE_TEST_KEEP_HOME"); keep && std::string(keep) == "1")
            return;
        std::filesystem::create_directories(ORVELLE_TEST_HOMES);
        removeLeftHomes();
        std::string pattern = ORVELLE_TEST_HOMES "/home-" + std::to_string(::getpid()) + "-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            std::abort();   // better no run than one in the user's home
        m_home = pattern;
        ::setenv("HOME", m_home.c_str(), 1);
        for (const auto &[variable, folder] : {std::pair{"XDG_CONFIG_HOME", "/.config"},
                                               std::pair{"XDG_DATA_HOME", "/.local/share"},
                                               std::pair{"XDG_STATE_HOME", "/.local/state"},
                                               std::pair{"XDG_CACHE_HOME", "/.cache"}})
            ::setenv(variable, (m_home + folder).c_str(), 1);
    }
    ~PrivateHome()
    {
        if (m_home.empty())
            return;
        std::error_code ignored;
        std::filesystem::remove_all(m_home, ignored);
    }

private:
    // The homes of runs that ended without removing theirs: killed, or run
    // as another user after they started.
    static void removeLeftHomes()
    {
        std::error_code ignored;
        for (const auto &entry : std::filesystem::directory_iterator(ORVELLE_TEST_HOMES, ignored)) {
            const std::string name = entry.path().filename().string();
            if (!name.starts_with("home-"))
                continue;
            const pid_t owner = std::atoi(name.c_str() + std::strlen("home-"));
            if (owner > 0 && ::kill(owner, 0) != 0 && errno == ESRCH)
                std::filesystem::remove_all(entry.path(), ignored);
        }
    }

    std::string m_home;
};

const PrivateHome home;

} // namespace
