#pragma once

#include <QtGlobal>

// How many bytes of a file a text reader takes at a time. The fuzz build makes it tiny
// (KIVORA_READ_WINDOW), so that inputs of a few KiB cross its seams many times over.
#ifdef KIVORA_READ_WINDOW
inline constexpr qsizetype kReadWindow = KIVORA_READ_WINDOW;
#else
inline constexpr qsizetype kReadWindow = 256 * 1024;
#endif
// How far a part of a file reads past its nominal end at first, and the least a window
// grows by for a line longer than it: well above the longest tag a boundary looks for.
inline constexpr qsizetype kPartLookAhead = kReadWindow / 4;
