#include "TransitionFamilies.h"

#include <QtMath>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <vector>

namespace Transitions::Families {
namespace {

// A pixel shows the picture once the progress (0 to 1) passes its key. Keys are held below 1 so
// that at 100 every pixel shows the picture, and at 0 none does.
using Key = std::function<float(int x, int y)>;
constexpr float kBelowOne = 0.99999f;

// Blends two colours by alpha 0 (all a) to 256 (all b), exact at both ends.
QRgb mix(QRgb a, QRgb b, int alpha)
{
    const auto channel = [&](int shift) {
        const int ca = int(a >> shift) & 0xff;
        const int cb = int(b >> shift) & 0xff;
        return quint32(ca + (((cb - ca) * alpha) >> 8)) << shift;
    };
    return 0xff000000u | channel(16) | channel(8) | channel(0);
}

template <class Pixel> QImage perPixel(const QImage& from, const QImage& to, Pixel pixel)
{
    QImage out(from.size(), QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(from.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(to.constScanLine(y));
        auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            o[x] = pixel(a[x], b[x], x, y);
    }
    return out;
}

// `soft` turns the hard edge into a blend band of that width (as a fraction of the keys).
QImage reveal(const QImage& from, const QImage& to, int progress, const Key& key, float soft = 0.f)
{
    const float t = progress / 100.f;
    return perPixel(from, to, [&](QRgb a, QRgb b, int x, int y) {
        const float k = std::clamp(key(x, y), 0.f, kBelowOne);
        if (soft <= 0.f) return k < t ? b : a;
        const float f = std::clamp((t * (1.f + soft) - k) / soft, 0.f, 1.f);
        return mix(a, b, qRound(f * 256));
    });
}

float fraction(float f)
{
    return f - std::floor(f);
}

// Where a pixel's centre lies across a length of n pixels, in (0, 1).
float across(int p, int n)
{
    return (p + 0.5f) / n;
}

// How a key rises along one axis: not at all, forward, backward, from the middle out, from
// both ends in.
enum class Ramp { Flat, Up, Down, Out, In };

float ramp(Ramp r, float u)
{
    switch (r) {
    case Ramp::Flat:
        return 0.f;
    case Ramp::Up:
        return u;
    case Ramp::Down:
        return 1.f - u;
    case Ramp::Out:
        return std::abs(2.f * u - 1.f);
    case Ramp::In:
        return 1.f - std::abs(2.f * u - 1.f);
    }
    return 0.f;
}

struct Ramps
{
    Ramp u, v;
};

// From the left, right, top, bottom; from the four corners; out of the middle and in from the
// edges, across and down. The first four are the soft wipes too.
constexpr Ramps kWipes[] = {
    {Ramp::Up, Ramp::Flat},  {Ramp::Down, Ramp::Flat}, {Ramp::Flat, Ramp::Up}, {Ramp::Flat, Ramp::Down},
    {Ramp::Up, Ramp::Up},    {Ramp::Down, Ramp::Up},   {Ramp::Up, Ramp::Down}, {Ramp::Down, Ramp::Down},
    {Ramp::Out, Ramp::Flat}, {Ramp::Flat, Ramp::Out},  {Ramp::In, Ramp::Flat}, {Ramp::Flat, Ramp::In},
};
static_assert(std::size(kWipes) == kWipeVariants && kSoftWipeVariants <= kWipeVariants);

float wipeKey(Ramps r, float u, float v)
{
    const int axes = (r.u != Ramp::Flat) + (r.v != Ramp::Flat);
    return (ramp(r.u, u) + ramp(r.v, v)) / axes;
}

Key wipeKeyFor(const Effect& e, QSize s)
{
    return [r = kWipes[e.variant], s](int x, int y) {
        return wipeKey(r, across(x, s.width()), across(y, s.height()));
    };
}

// A pixel's cell in a grid of nx x ny cells over the control, and where it lies in the cell.
struct Cell
{
    int cx, cy;
    float u, v;
};

Cell cellAt(int x, int y, int nx, int ny, QSize s)
{
    const float gx = across(x, s.width()) * nx;
    const float gy = across(y, s.height()) * ny;
    const int cx = int(gx);
    const int cy = int(gy);
    return {cx, cy, gx - cx, gy - cy};
}

// Rows that make the cells of `columns` columns nearly square; odd, so that no effect made of
// cells ever splits the control exactly in half at mid-run, as a plain wipe does.
int rowsFor(int columns, QSize s)
{
    return std::max(1, qRound(float(columns) * s.height() / s.width())) | 1;
}

enum class Shape { Box, Circle, Diamond };

// Distance of (dx, dy) pixels from a shape's centre, 1 at (ex, ey): the farthest corner.
float shapeDistance(Shape shape, float dx, float dy, float ex, float ey)
{
    switch (shape) {
    case Shape::Box:
        return std::max(std::abs(dx) / ex, std::abs(dy) / ey);
    case Shape::Circle:
        return std::hypot(dx, dy) / std::hypot(ex, ey);
    case Shape::Diamond:
        return (std::abs(dx) + std::abs(dy)) / (ex + ey);
    }
    return 0.f;
}

struct Anchored
{
    Shape shape;
    float ax, ay; // where the shape grows from, as fractions of the control
};

constexpr Anchored kAnchored[] = {
    {Shape::Box, 0, 0},     {Shape::Box, 1, 0},     {Shape::Box, 0, 1},     {Shape::Box, 1, 1},
    {Shape::Box, 0.5f, 0},  {Shape::Box, 0.5f, 1},  {Shape::Box, 0, 0.5f},  {Shape::Box, 1, 0.5f},
    {Shape::Circle, 0, 0},  {Shape::Circle, 1, 0},  {Shape::Circle, 0, 1},  {Shape::Circle, 1, 1},
    {Shape::Diamond, 0, 0}, {Shape::Diamond, 1, 0}, {Shape::Diamond, 0, 1}, {Shape::Diamond, 1, 1},
};
static_assert(std::size(kAnchored) == kAnchoredShapesVariants);

// An integer hash spreading neighbouring cells far apart.
quint32 scramble(quint32 h)
{
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// The order in which the blocks of an nx x ny grid appear: by rows, by columns, by rows
// back and forth, by columns up and down, spiralling in from the corner, spiralling out.
std::vector<int> blockOrder(int order, int nx, int ny)
{
    const int n = nx * ny;
    std::vector<int> rank(n);
    if (order < 4) {
        for (int cy = 0; cy < ny; ++cy)
            for (int cx = 0; cx < nx; ++cx) {
                const int snakeX = cy % 2 ? nx - 1 - cx : cx;
                const int snakeY = cx % 2 ? ny - 1 - cy : cy;
                const int ranks[] = {cy * nx + cx, cx * ny + cy, cy * nx + snakeX, cx * ny + snakeY};
                rank[cy * nx + cx] = ranks[order];
            }
        return rank;
    }
    int left = 0, top = 0, right = nx - 1, bottom = ny - 1, next = 0;
    const auto take = [&](int cx, int cy) { rank[cy * nx + cx] = order == 4 ? next++ : n - 1 - next++; };
    while (left <= right && top <= bottom) {
        for (int cx = left; cx <= right; ++cx)
            take(cx, top);
        for (int cy = top + 1; cy <= bottom; ++cy)
            take(right, cy);
        if (top < bottom)
            for (int cx = right - 1; cx >= left; --cx)
                take(cx, bottom);
        if (left < right)
            for (int cy = bottom - 1; cy > top; --cy)
                take(left, cy);
        ++left, ++top, --right, --bottom;
    }
    return rank;
}

} // namespace

QImage wipe(const Effect& e, const QImage& from, const QImage& to, int progress)
{
    return reveal(from, to, progress, wipeKeyFor(e, from.size()));
}

QImage softWipe(const Effect& e, const QImage& from, const QImage& to, int progress)
{
    return reveal(from, to, progress, wipeKeyFor(e, from.size()), 0.25f);
}

// Stripes across (variants 0-2) or down (3-5), each opening forward, backward or from its middle.
QImage blinds(const Effect& e, const QImage& from, const QImage& to, int progress)
{
    constexpr Ramp kRamps[] = {Ramp::Up, Ramp::Down, Ramp::Out};
    static_assert(std::size(kRamps) * 2 == kBlindsVariants);
    const bool down = e.variant >= 3;
    const Ramp r = kRamps[e.variant % 3];
    const QSize s = from.size();
    return reveal(from, to, progress, [&](int x, int y) {
        const float along = down ? across(x, s.width()) : across(y, s.height());
        return ramp(r, fraction(along * e.count));
    });
}

// Alternate cells start half a cell late, each wiping right, left, down or up.
QImage checkerboard(const Effect& e, const QImage& from, const QImage& to, int progress)
{
    constexpr Ramps kRamps[] = {
        {Ramp::Up, Ramp::Flat}, {Ramp::Down, Ramp::Flat}, {Ramp::Flat, Ramp::Up}, {Ramp::Flat, Ramp::Down}};
    static_assert(std::size(kRamps) == kCheckerboardVariants);
    const QSize s = from.size();
    const int ny = rowsFor(e.count, s);
    return reveal(from, to, progress, [&](int x, int y) {
        const Cell c = cellAt(x, y, e.count, ny, s);
        return (wipeKey(kRamps[e.variant], c.u, c.v) + 0.5f * ((c.cx + c.cy) % 2)) / 1.5f;
    });
}

// A box, circle or diamond in every cell, growing out of its centre (even variants) or
// closing in on it (odd).
QImage shapes(const Effect& e, const QImage& from, const QImage& to, int progress)
{
    static_assert(kShapesVariants == 3 * 2);
    const Shape shape = Shape(e.variant / 2);
    const bool inward = e.variant % 2;
    const QSize s = from.size();
    const int ny = rowsFor(e.count, s);
    const float ex = 0.5f * s.width() / e.count;
    const float ey = 0.5f * s.height() / ny;
    return reveal(from, to, progress, [&](int x, int y) {
        const Cell c = cellAt(x, y, e.count, ny, s);
        const float d = shapeDistance(shape, (2 * c.u - 1) * ex, (2 * c.v - 1) * ey, ex, ey);
        return inward ? 1.f - d : d;
    });
}

// A box growing from a corner or an edge's middle, or a circle or a diamond from a corner.
QImage anchoredShapes(const Effect& e, const QImage& from, const QImage& to, int progress)
{
    const Anchored a = kAnchored[e.variant];
    const QSize s = from.size();
    const float ex = std::max(a.ax, 1 - a.ax) * s.width();
    const float ey = std::max(a.ay, 1 - a.ay) * s.height();
    return reveal(from, to, progress, [&](int x, int y) {
        return shapeDistance(a.shape, x + 0.5f - a.ax * s.width(), y + 0.5f - a.ay * s.height(), ex, ey);
    });
}

// `count` hands sweep round the centre from twelve o'clock, clockwise or counter-clockwise.
QImage clock(const Effect& e, const QImage& from, const QImage& to, int progress)
{
    static_assert(kClockVariants == 2);
    const QSize s = from.size();
    const bool counter = e.variant == 1;
    return reveal(from, to, progress, [&](int x, int y) {
        const float dx = x + 0.5f - s.width() / 2.f;
        const float dy = y + 0.5f - s.height() / 2.f;
        const float turn = fraction(std::atan2(dx, -dy) / float(2 * M_PI));
        return fraction((counter ? 1.f - turn : turn) * e.count);
    });
}

// One hand sweeps a quarter turn round a corner (variant / 2), one way or the other.
QImage fan(const Effect& e, const QImage& from, const QImage& to, int progress)
{
    static_assert(kFanVariants == 4 * 2);
    const int corner = e.variant / 2;
    const bool back = e.variant % 2;
    const QSize s = from.size();
    return reveal(from, to, progress, [&](int x, int y) {
        const float px = corner % 2 ? s.width() - x - 0.5f : x + 0.5f;
        const float py = corner / 2 ? s.height() - y - 0.5f : y + 0.5f;
        const float quarter = std::atan2(py, px) / float(M_PI_2);
        return back ? 1.f - quarter : quarter;
    });
}

// Squares (variant 0), whole rows (1) or whole columns (2) of `count` pixels appear at random.
QImage dissolve(const Effect& e, const QImage& from, const QImage& to, int progress)
{
    static_assert(kDissolveVariants == 3);
    return reveal(from, to, progress, [&](int x, int y) {
        const quint32 bx = e.variant == 1 ? 0 : quint32(x / e.count);
        const quint32 by = e.variant == 2 ? 0 : quint32(y / e.count);
        const quint32 h = scramble(bx * 0x9e3779b1u ^ scramble(by + 0x632be5abu * quint32(e.variant + 1)));
        return (h >> 8) / 16777216.f;
    });
}

QImage blocks(const Effect& e, const QImage& from, const QImage& to, int progress)
{
    const QSize s = from.size();
    const int ny = rowsFor(e.count, s);
    static_assert(kBlocksVariants == 6);
    const std::vector<int> rank = blockOrder(e.variant, e.count, ny);
    const float n = float(rank.size());
    return reveal(from, to, progress, [&](int x, int y) {
        const Cell c = cellAt(x, y, e.count, ny, s);
        return rank[c.cy * e.count + c.cx] / n;
    });
}

// A cross-fade (variant 0), or a fade through black (1) or white (2) at mid-run.
QImage fade(const Effect& e, const QImage& from, const QImage& to, int progress)
{
    static_assert(kFadeVariants == 3);
    if (e.variant == 0)
        return perPixel(from, to, [&](QRgb a, QRgb b, int, int) { return mix(a, b, progress * 256 / 100); });
    const QRgb middle = e.variant == 1 ? 0xff000000u : 0xffffffffu;
    return perPixel(from, to, [&](QRgb a, QRgb b, int, int) {
        return progress <= 50 ? mix(a, middle, progress * 256 / 50)
                              : mix(middle, b, (progress - 50) * 256 / 50);
    });
}

} // namespace Transitions::Families
