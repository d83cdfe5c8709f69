#pragma once
// Makes the first automatic reading of a run quick to show.  While the user
// is still on the set-up form, what the first reading would otherwise set up
// under the user's eyes is set up in the form's idle moments: the threads
// that decode the faces, the fonts of the waiting notice, of the reading
// text and of the board's position numbers (fonts that may not be installed,
// found then by a search for a substitute), and the main window's styling
// and native window, which the main window, loaded and hidden since the
// launcher's tarot button, would otherwise get when the reading first shows
// it.  Nothing is shown and no reading state is touched, so the reading
// shows and draws as it always did.  Users who never open the tarot tool
// never reach this.

class QWidget;

// Prepares once `setUpForm` has first painted, so its own showing is not
// delayed, with the fonts of `notice` (the form's hidden waiting notice),
// and keeps the decoding threads up while the form is on screen.
void PrepareReadingWhileShown(QWidget &setUpForm, QWidget &notice);

// The preparation itself, the notice aside; the threads are started again
// on every call, the rest is done once.
void PrepareReading();
