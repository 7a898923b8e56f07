/*
 * Builds a panel with a painted caption strip above a body layout, and moves the whole window when
 * it is dragged. The labels let the mouse through to the strip, and the strip ignores presses, so
 * they reach the panel's handlers. There a press either starts the compositor's move or records
 * the starting positions that later moves are measured from. The strip's look comes from
 * paintEvent, not from the strip widget.
 */
#include "HeaderPanel.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace {

// Presses on the strip pass through to the panel, which starts the system move.
class Strip : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void mousePressEvent(QMouseEvent* event) override { event->ignore(); }
};

} // namespace

HeaderPanel::HeaderPanel(Scheme scheme, int stripHeight, int captionPixelSize, QWidget* parent)
    : QWidget(parent), m_scheme(scheme), m_stripHeight(stripHeight)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    m_strip = new Strip(this);
    m_strip->setFixedHeight(stripHeight);
    m_strip->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    auto* stripLayout = new QHBoxLayout(m_strip);
    stripLayout->setContentsMargins(6, 0, 0, 0);
    stripLayout->setSpacing(6);
    m_icon = new QLabel(m_strip);
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Hidden until setIcon supplies an image, so that it takes no room in the strip.
    m_icon->hide();
    m_caption = new QLabel(m_strip);
    m_caption->setObjectName(QStringLiteral("caption"));
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(captionPixelSize);
    font.setBold(true);
    m_caption->setFont(font);
    // The black scheme is black in every theme; the silver one is the theme's own button face.
    if (scheme == Scheme::Black) {
        QPalette pal = m_caption->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        m_caption->setPalette(pal);
    } else {
        // A role, not a fixed colour, so the caption follows a later change of theme.
        m_caption->setForegroundRole(QPalette::ButtonText);
    }
    stripLayout->addWidget(m_icon);
    // The caption takes all the spare width, which pushes widgets added later to the right end.
    stripLayout->addWidget(m_caption, 1);
    // Held at the top even when the body is empty because the window places its controls at
    // fixed positions: a box layout would otherwise centre the strip in the spare height.
    outer->addWidget(m_strip, 0, Qt::AlignTop);

    m_body = new QVBoxLayout;
    m_body->setContentsMargins(0, 0, 0, 0);
    m_body->setSpacing(0);
    outer->addLayout(m_body, 1);
}

void HeaderPanel::setCaption(const QString& caption)
{
    m_caption->setText(caption);
}

QString HeaderPanel::caption() const
{
    return m_caption->text();
}

void HeaderPanel::setIcon(const QIcon& icon)
{
    // The icon is kept as well as its pixmap, so that changeEvent can render it again for a new
    // palette or style.
    m_iconImage = icon;
    m_icon->setPixmap(icon.pixmap(QSize(16, 16), devicePixelRatioF()));
    m_icon->show();
}

void HeaderPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (!m_iconImage.isNull() &&
        (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange))
        m_icon->setPixmap(m_iconImage.pixmap(QSize(16, 16), devicePixelRatioF()));
}

void HeaderPanel::addStripWidget(QWidget* widget)
{
    widget->setParent(m_strip);
    // The cast relies on the constructor having given the strip a QHBoxLayout.
    static_cast<QHBoxLayout*>(m_strip->layout())->addWidget(widget);
}

void HeaderPanel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // Where a program cannot place its windows, the compositor's own move loop does it.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // The handle is null while the window has no native window yet.
        if (QWindow* handle = window()->windowHandle()) handle->startSystemMove();
        return;
    }
    m_dragging = true;
    m_pressedAt = event->globalPosition().toPoint();
    m_windowAtPress = window()->pos();
}

void HeaderPanel::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    // Screen coordinates are used because the panel moves along with the window. A window at (100,
    // 50), pressed at (300, 60) with the pointer now at (320, 75), goes to (120, 65).
    if (m_dragging) window()->move(m_windowAtPress + event->globalPosition().toPoint() - m_pressedAt);
}

void HeaderPanel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    m_dragging = false;
}

void HeaderPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect strip(0, 0, width(), m_stripHeight);
    QLinearGradient g(strip.topLeft(), strip.bottomLeft());
    if (m_scheme == Scheme::Black) {
        g.setColorAt(0, QColor(0x30, 0x30, 0x30));
        g.setColorAt(1, Qt::black);
        // The whole panel is filled first, since the strip's gradient and the border are painted
        // over it.
        p.fillRect(rect(), Qt::black);
    } else {
        const QColor face = palette().color(QPalette::Button);
        g.setColorAt(0, face.lighter(104));
        g.setColorAt(1, face.darker(112));
        p.fillRect(rect(), palette().color(QPalette::Window));
    }
    p.fillRect(strip, g);
    p.setPen(m_scheme == Scheme::Black ? QColor(0x80, 0x80, 0x80) : palette().color(QPalette::Mid));
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height; without the
    // -1 the right and bottom edges would fall outside the panel.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
