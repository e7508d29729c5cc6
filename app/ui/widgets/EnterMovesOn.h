#pragma once
// Enter moves the focus to the next control of a window, as Tab does, instead of
// pressing the window's default button. A focused push button is still pressed by
// Enter, and multi-line text boxes keep Enter for a new line.

class QWidget;

// Applies to the window and every control it holds now or gets later.
void installEnterMovesOn(QWidget* window);
