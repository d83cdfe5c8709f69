#pragma once
// The hidden red notice "Please Wait ..." that the set-up form and the
// manual form show while they make the reading.

class QFrame;
class QLabel;
class QWidget;

// The notice at left, top (twips) in parent; its two labels come back
// through title and text.
QFrame *WaitingNotice(QWidget *parent, double left, double top, QLabel *&title, QLabel *&text);
