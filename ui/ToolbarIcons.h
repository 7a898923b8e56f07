#pragma once

#include <QIcon>

// The toolbar's image list: 18 icons of 16 x 16, addressed by index, drawn in the colours of
// the palette in force whenever they are shown.
namespace ToolbarIcons {
constexpr int Count = 18;
QIcon icon(int index);
} // namespace ToolbarIcons
