#pragma once
// A message shown as a line across the top of a window instead of a box: it
// takes no focus, no key and no click, so a pupil who is typing goes on
// typing. It stays until it is hidden, the window closes or another line
// takes its place.

#include <QString>

class QLabel;
class QWidget;

namespace NoticeLine {

// The line's object name, by which tests find it.
inline constexpr const char *ObjectName = "Meddelanderad";

// Shows text as the line of window (a top-level window); returns the line.
QLabel *show(QWidget *window, const QString &text);

// Hides the line of window, if it has one.
void hide(QWidget *window);

} // namespace NoticeLine
