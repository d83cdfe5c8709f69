#pragma once
// A check of where the program finds what it needs, for a packager and the
// tests: started with ORVELLE_CHECK_INSTALL=1 in its environment, the
// program reports on standard output the folders it uses and how many of its
// card faces, spread pictures and dictionary pages it finds there (or which
// dictionary it cannot read, and why), and ends.
// It runs before anything of the desktop starts: it needs no display or
// window system, shows no window, and writes nothing (no single-copy lock,
// no settings, no dictionary opened for writing: a journal or write-ahead
// log beside a dictionary is reported and left as it lies).  Any other value
// starts the program as usual.

namespace installcheck {

inline constexpr char kVariable[] = "ORVELLE_CHECK_INSTALL";

// Whether the environment asks for the check.
bool requested();

// Runs the check under an application object with no window system of its
// own (argc and argv as main got them), before any other is made.  Writes
// the report; the exit code is 0 when every picture, dictionary and page was
// found.  The page viewer is reported but may be missing (a build without
// Qt WebEngine).
int run(int &argc, char **argv);

} // namespace installcheck
