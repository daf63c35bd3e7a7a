#pragma once
// A panel laid over others by hand (a help panel, a result panel): while it
// shows, the widgets that it covers whole are disabled, so that a covered
// button takes no mnemonic, Tab or Enter; they are enabled again when it goes.
// Only widgets this disabled are enabled again: one disabled for a reason of
// its own stays disabled.

class QWidget;

void tackUnder(QWidget *panel, bool tackt);
