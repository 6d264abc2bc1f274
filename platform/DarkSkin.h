#pragma once
// The program's dark look: Fusion with a dark palette (window #2F2F2F, text #D5D5D5)
// and the font every window is laid out with.

#include <QFont>

class QApplication;

void ApplyDarkSkin(QApplication& Application);

// The windows' font; named, so that text widths do not depend on
// whatever font a machine happens to pick.
QFont SkinFont();
