#pragma once

#include <QIcon>
#include <QWidget>

class QLabel;
class QVBoxLayout;

// A panel with a caption strip on top, for borderless windows: pressing a mouse button on
// the strip (or any part of the panel that no child covers) moves the window, as dragging
// a title bar does: by the pointer's movement since the press.
class HeaderPanel : public QWidget
{
    Q_OBJECT
public:
    enum class Scheme { Silver, Black };

    HeaderPanel(Scheme scheme, int stripHeight, int captionPixelSize, QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const;
    // Drawn anew whenever the palette changes.
    void setIcon(const QIcon& icon);
    // Where the panel's own controls go, below the strip.
    QVBoxLayout* body() const { return m_body; }
    // A widget placed at the right end of the strip (a close image, for example).
    void addStripWidget(QWidget* widget);
    int stripHeight() const { return m_stripHeight; }

protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Scheme m_scheme;
    int m_stripHeight;
    QWidget* m_strip;
    QLabel* m_icon;
    QIcon m_iconImage;
    QLabel* m_caption;
    QVBoxLayout* m_body;
    bool m_dragging = false;
    QPoint m_pressedAt;     // the pointer, on the screen
    QPoint m_windowAtPress; // the window's place then
};
