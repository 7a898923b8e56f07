#pragma once

#include <QImage>
#include <QSize>

// The splash's transition effects. Each one is a pure function of the two pictures and the
// progress: at 0 it draws the background alone, at 100 the picture alone.
namespace Transitions {

inline constexpr int Count = 176;

enum class Family {
    Wipe,
    SoftWipe,
    Blinds,
    Checkerboard,
    Shapes,
    AnchoredShapes,
    Clock,
    Fan,
    Dissolve,
    Blocks,
    Slide,
    Push,
    Uncover,
    ZoomIn,
    ZoomOut,
    Stretch,
    Squeeze,
    Doors,
    Fade,
};

// One effect: a family, one of its directions (variant) and its count (stripes, cells,
// blades, block size ... as the family reads it).
struct Effect
{
    Family family;
    int variant;
    int count;
};

// The effect numbered `style`, 1 to Count.
const Effect& effect(int style);
const char* familyName(Family family);

// The two layers an effect blends, both of the control's size: the background drawn from the
// top-left corner and repeated, the picture stretched to fill. White where a picture is missing.
QImage tiledBackground(const QImage& background, QSize size);
QImage stretchedPicture(const QImage& picture, QSize size);

// The frame of effect `style` at `progress` (0 to 100) between two layers of the same size.
QImage render(int style, const QImage& from, const QImage& to, int progress);

// The same from the pictures as given, for a control of `size`.
QImage frame(int style, const QImage& background, const QImage& picture, int progress, QSize size);

} // namespace Transitions
