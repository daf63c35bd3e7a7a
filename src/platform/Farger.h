#pragma once
// The named colours of the palette that the windows are drawn in: one
// definition each, for every window. The designs give them as BGR numbers
// (navy 0x800000, maroon 0x000080 …); here they stand as red, green, blue.

#include <QColor>

inline const QColor kNavy(0, 0, 128);
inline const QColor kMaroon(128, 0, 0);
inline const QColor kYellow(255, 255, 0);
inline const QColor kLime(0, 255, 0);
inline const QColor kRed(255, 0, 0);
inline const QColor kGreen(0, 128, 0);
inline const QColor kBlue(0, 0, 255);
inline const QColor kAqua(0, 255, 255);
inline const QColor kTeal(0, 128, 128);
inline const QColor kOlive(128, 128, 0);
inline const QColor kSilver(192, 192, 192);
inline const QColor kGray(128, 128, 128);
// The light green of the option panels of the choice windows and the race.
inline const QColor kPanelFarg(128, 255, 0);
