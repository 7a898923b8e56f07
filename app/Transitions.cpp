/*
 * Turns an effect number into a drawn frame. One compile-time table gives each family its draw
 * function, its variants and its counts, and the flat list of effects is built from it on first
 * use. render looks the number up in that list, finds the family's row again and calls the row's
 * draw function. frame is the way in for pictures of other sizes: it first makes both layers as
 * large as the control, which gives render the equal sizes it asserts.
 */
#include "Transitions.h"

#include "TransitionFamilies.h"

#include <QPainter>
#include <array>
#include <vector>

namespace Transitions {
namespace {

namespace F = Families;

// The families, in the order their effects are numbered: every count of a family times all its
// variants (a zero ends a family's counts).
struct FamilyRow
{
    Family family;
    const char* name;
    F::Draw draw;
    int variants;
    std::array<int, 4> counts;
};

// Row order fixes the effect numbers, so a row added or moved renumbers the effects after it.
// Within a row the count changes slowest: blinds runs through its variants with 4, then with 8,
// then with 16. Counts left out, as in {1}, are filled with zeros.
constexpr FamilyRow kFamilies[] = {
    {Family::Wipe, "wipe", F::wipe, F::kWipeVariants, {1}},
    {Family::SoftWipe, "soft wipe", F::softWipe, F::kSoftWipeVariants, {1}},
    {Family::Blinds, "blinds", F::blinds, F::kBlindsVariants, {4, 8, 16}},
    {Family::Checkerboard, "checkerboard", F::checkerboard, F::kCheckerboardVariants, {6, 10, 16}},
    {Family::Shapes, "shapes", F::shapes, F::kShapesVariants, {1, 4, 8}},
    {Family::AnchoredShapes, "anchored shapes", F::anchoredShapes, F::kAnchoredShapesVariants, {1}},
    {Family::Clock, "clock", F::clock, F::kClockVariants, {2, 3, 4, 6}},
    {Family::Fan, "fan", F::fan, F::kFanVariants, {1}},
    {Family::Dissolve, "dissolve", F::dissolve, F::kDissolveVariants, {1, 3, 8}},
    {Family::Blocks, "blocks", F::blocks, F::kBlocksVariants, {7, 15}},
    {Family::Slide, "slide", F::slide, F::kDirectionVariants, {1}},
    {Family::Push, "push", F::push, F::kDirectionVariants, {1}},
    {Family::Uncover, "uncover", F::uncover, F::kDirectionVariants, {1}},
    {Family::ZoomIn, "zoom in", F::zoomIn, F::kZoomVariants, {1}},
    {Family::ZoomOut, "zoom out", F::zoomOut, F::kZoomVariants, {1}},
    {Family::Stretch, "stretch", F::stretch, F::kStretchVariants, {1}},
    {Family::Squeeze, "squeeze", F::squeeze, F::kSqueezeVariants, {1}},
    {Family::Doors, "doors", F::doors, F::kDoorsVariants, {1}},
    {Family::Fade, "fade", F::fade, F::kFadeVariants, {1}},
};

constexpr int effectsInTable()
{
    int n = 0;
    for (const FamilyRow& row : kFamilies)
        for (int count : row.counts)
            n += count > 0 ? row.variants : 0;
    return n;
}
// Styles up to Count are accepted, so a table of another size must not build: a shorter one would
// let effect() index past the end of the list.
static_assert(effectsInTable() == Count);

const FamilyRow& rowOf(Family family)
{
    for (const FamilyRow& row : kFamilies)
        if (row.family == family) return row;
    // Reached only by a family without a row, which is undefined behaviour, so a new enumerator
    // needs its row too.
    Q_UNREACHABLE();
}

const std::vector<Effect>& effects()
{
    // Built once, on the first call, and not changed afterwards, so the references effect() hands
    // out stay valid.
    static const std::vector<Effect> all = [] {
        std::vector<Effect> list;
        for (const FamilyRow& row : kFamilies)
            for (int count : row.counts)
                for (int variant = 0; count > 0 && variant < row.variants; ++variant)
                    list.push_back({row.family, variant, count});
        return list;
    }();
    return all;
}

QImage whiteImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

const Effect& effect(int style)
{
    Q_ASSERT(style >= 1 && style <= Count);
    // Styles count from 1: style 1 is element 0, style 176 is element 175.
    return effects()[style - 1];
}

const char* familyName(Family family)
{
    return rowOf(family).name;
}

QImage tiledBackground(const QImage& background, QSize size)
{
    QImage layer = whiteImage(size);
    if (!background.isNull()) {
        QPainter painter(&layer);
        // The brush repeats the picture from the corner: one 100 pixels wide covers a width of 250
        // with two whole tiles and half a third.
        painter.fillRect(layer.rect(), QBrush(background));
    }
    return layer;
}

QImage stretchedPicture(const QImage& picture, QSize size)
{
    if (picture.isNull()) return whiteImage(size);
    // Converted after scaling, since smooth scaling may return another format than it was given.
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

QImage render(int style, const QImage& from, const QImage& to, int progress)
{
    Q_ASSERT(from.size() == to.size());
    const Effect& e = effect(style);
    // The draw functions get both layers in one pixel format and a progress within range: 130
    // arrives as 100, -5 as 0.
    return rowOf(e.family).draw(e, from.convertToFormat(QImage::Format_RGB32),
                                to.convertToFormat(QImage::Format_RGB32), qBound(0, progress, 100));
}

QImage frame(int style, const QImage& background, const QImage& picture, int progress, QSize size)
{
    return render(style, tiledBackground(background, size), stretchedPicture(picture, size), progress);
}

} // namespace Transitions
