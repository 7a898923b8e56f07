#pragma once

class QWidget;

// Keeps a window within the work area of its screen: no larger than it, frame included, and
// placed inside it, whatever the scale or the screen. What the window then cannot show of its
// content is its own to scroll.
namespace WindowFit {

// Bounds and places the window now, by the frame the window manager has given it so far.
void fit(QWidget& window);
// Fits the window each time it is shown, and once more when its frame becomes known.
void keep(QWidget& window);

} // namespace WindowFit
