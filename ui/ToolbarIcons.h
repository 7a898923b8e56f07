#pragma once

#include <QIcon>

class QStyle;

// The toolbar's image list: 18 icons of 16 x 16, addressed by index.
namespace ToolbarIcons {
constexpr int Count = 18;
QIcon icon(int index, const QStyle* style);
} // namespace ToolbarIcons
