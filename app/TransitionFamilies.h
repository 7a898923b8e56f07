#pragma once

#include "Transitions.h"

// The drawing function of each effect family, and how many directions (variants) each has.
// Every function takes two layers of the same size and draws the frame at `progress`.
namespace Transitions::Families {

using DrawFunction = QImage(const Effect& effect, const QImage& from, const QImage& to, int progress);
using Draw = DrawFunction*;

// Masks (TransitionMasks.cpp): each pixel shows the picture once the progress passes its key.
inline constexpr int kWipeVariants = 12;
inline constexpr int kSoftWipeVariants = 4;
inline constexpr int kBlindsVariants = 6;
inline constexpr int kCheckerboardVariants = 4;
inline constexpr int kShapesVariants = 6;
inline constexpr int kAnchoredShapesVariants = 16;
inline constexpr int kClockVariants = 2;
inline constexpr int kFanVariants = 8;
inline constexpr int kDissolveVariants = 3;
inline constexpr int kBlocksVariants = 6;
inline constexpr int kFadeVariants = 3;

DrawFunction wipe, softWipe, blinds, checkerboard, shapes, anchoredShapes, clock, fan, dissolve, blocks, fade;

// Moves (TransitionMoves.cpp): whole layers, or parts of them, move or scale.
inline constexpr int kDirectionVariants = 8; // slide, push, uncover
inline constexpr int kZoomVariants = 9;
inline constexpr int kStretchVariants = 6;
inline constexpr int kSqueezeVariants = 4;
inline constexpr int kDoorsVariants = 4;

DrawFunction slide, push, uncover, zoomIn, zoomOut, stretch, squeeze, doors;

} // namespace Transitions::Families
