// Text in a colour of the design's own, such as the red heading, on whatever background the theme
// gives: the designed colour wherever it reads at 3:1 or better (the contrast bold text needs), and
// otherwise the colour nearest to it that does. Worked out again after every change of palette, as
// when the desktop switches between light and dark while the program runs.
#pragma once

#include <QColor>

class QWidget;

namespace platform {

void KeepInkLegible(QWidget& widget, const QColor& designed);

}  // namespace platform
