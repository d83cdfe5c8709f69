#pragma once
// A check of where the program finds what it needs, for a packager and the
// tests: started with ORVELLE_CHECK_INSTALL set in its environment, the
// program reports on standard output the folders it uses and how many of its
// card faces, spread pictures and dictionary pages it finds there, and ends
// without showing a window.

namespace installcheck {

inline constexpr char kVariable[] = "ORVELLE_CHECK_INSTALL";

// Writes the report; the exit code is 0 when every picture, dictionary and
// page was found.  The page viewer is reported but may be missing (a build
// without Qt WebEngine).
int run();

} // namespace installcheck
