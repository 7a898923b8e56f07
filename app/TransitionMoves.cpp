#include "TransitionFamilies.h"

#include <QPainter>
#include <iterator>

namespace Transitions::Families {
namespace {

// The way a layer travels: right, left, down, up and the four diagonals.
constexpr QPoint kDirections[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
static_assert(std::size(kDirections) == kDirectionVariants);

// Where a layer grows from, as fractions of the control: the centre, the corners, the edges' middles.
constexpr QPointF kAnchors[] = {{0.5, 0.5}, {0, 0},   {1, 0},   {0, 1},  {1, 1},
                                {0.5, 0},   {0.5, 1}, {0, 0.5}, {1, 0.5}};
static_assert(std::size(kAnchors) == kZoomVariants);

// How far a layer moving the whole control's length in `direction` has gone at `progress`.
QPoint travelled(QPoint direction, QSize s, int progress)
{
    return {direction.x() * s.width() * progress / 100, direction.y() * s.height() * progress / 100};
}

QPoint fullLength(QPoint direction, QSize s)
{
    return travelled(direction, s, 100);
}

// The rectangle of `percentX` x `percentY` of the control placed at `anchor`.
QRect grown(QPointF anchor, QSize s, int percentX, int percentY)
{
    const int w = s.width() * percentX / 100;
    const int h = s.height() * percentY / 100;
    return QRect(qRound(anchor.x() * (s.width() - w)), qRound(anchor.y() * (s.height() - h)), w, h);
}

// `base` with each layer drawn over it in turn, scaled into its target rectangle.
struct Layer
{
    const QImage& image;
    QRect target;
    QRect source;
};

QImage layered(const QImage& base, std::initializer_list<Layer> layers)
{
    QImage out = base.copy();
    QPainter painter(&out);
    for (const Layer& layer : layers)
        if (!layer.target.isEmpty())
            painter.drawImage(layer.target, layer.image,
                              layer.source.isNull() ? layer.image.rect() : layer.source);
    return out;
}

} // namespace

// The picture slides in over the background.
QImage slide(const Effect& e, const QImage& from, const QImage& to, int progress)
{
    const QPoint d = kDirections[e.variant];
    const QPoint at = travelled(d, to.size(), progress) - fullLength(d, to.size());
    return layered(from, {{to, to.rect().translated(at), {}}});
}

// The picture pushes the background out.
QImage push(const Effect& e, const QImage& from, const QImage& to, int progress)
{
    const QPoint d = kDirections[e.variant];
    const QPoint gone = travelled(d, to.size(), progress);
    return layered(from, {{from, from.rect().translated(gone), {}},
                          {to, to.rect().translated(gone - fullLength(d, to.size())), {}}});
}

// The background slides away off the picture.
QImage uncover(const Effect& e, const QImage& from, const QImage& to, int progress)
{
    const QPoint gone = travelled(kDirections[e.variant], from.size(), progress);
    return layered(to, {{from, from.rect().translated(gone), {}}});
}

// The whole picture grows out of an anchor.
QImage zoomIn(const Effect& e, const QImage& from, const QImage& to, int progress)
{
    return layered(from, {{to, grown(kAnchors[e.variant], to.size(), progress, progress), {}}});
}

// The whole background shrinks into an anchor.
QImage zoomOut(const Effect& e, const QImage& from, const QImage& to, int progress)
{
    const int left = 100 - progress;
    return layered(to, {{from, grown(kAnchors[e.variant], from.size(), left, left), {}}});
}

// The whole picture is drawn out from an edge or the middle, across or down.
QImage stretch(const Effect& e, const QImage& from, const QImage& to, int progress)
{
    struct Way
    {
        QPointF anchor;
        bool across;
    };
    constexpr Way kWays[] = {{{0, 0.5}, true},  {{1, 0.5}, true},   {{0.5, 0}, false},
                             {{0.5, 1}, false}, {{0.5, 0.5}, true}, {{0.5, 0.5}, false}};
    static_assert(std::size(kWays) == kStretchVariants);
    const Way w = kWays[e.variant];
    return layered(
        from, {{to, grown(w.anchor, to.size(), w.across ? progress : 100, w.across ? 100 : progress), {}}});
}

// The picture is drawn out from an edge while the background is squeezed into what is left.
QImage squeeze(const Effect& e, const QImage& from, const QImage& to, int progress)
{
    const QPointF anchor = kAnchors[e.variant + 5]; // the edges' middles
    static_assert(std::size(kAnchors) - 5 == kSqueezeVariants);
    const bool across = anchor.y() == 0.5;
    const QSize s = to.size();
    const QRect in = grown(anchor, s, across ? progress : 100, across ? 100 : progress);
    const QRect rest = across ? QRect(in.x() == 0 ? in.width() : 0, 0, s.width() - in.width(), s.height())
                              : QRect(0, in.y() == 0 ? in.height() : 0, s.width(), s.height() - in.height());
    return layered(from, {{to, in, {}}, {from, rest, {}}});
}

// The two halves of the picture close over the background (variants 0, 1), or the two halves
// of the background open off the picture (2, 3); side by side or one above the other.
QImage doors(const Effect& e, const QImage& from, const QImage& to, int progress)
{
    static_assert(kDoorsVariants == 2 * 2);
    const bool vertical = e.variant % 2;
    const bool opening = e.variant >= 2;
    const QSize s = from.size();
    const int length = vertical ? s.height() : s.width();
    const int first = length / 2;
    const int second = length - first;
    const int shiftFirst = opening ? -first * progress / 100 : first * progress / 100 - first;
    const int shiftSecond = opening ? second * progress / 100 : second - second * progress / 100;
    const QImage& moving = opening ? from : to;
    const auto half = [&](int start, int size, int shift) {
        const QRect source = vertical ? QRect(0, start, s.width(), size) : QRect(start, 0, size, s.height());
        return Layer{moving, source.translated(vertical ? QPoint(0, shift) : QPoint(shift, 0)), source};
    };
    return layered(opening ? to : from, {half(0, first, shiftFirst), half(first, second, shiftSecond)});
}

} // namespace Transitions::Families
