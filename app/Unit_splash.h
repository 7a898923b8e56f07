#pragma once

#include <QRandomGenerator>
#include <QWidget>
#include <chrono>
#include <functional>

class PicShow;
class QLabel;
struct Global;

// The splash window shown at start and by the Info button: the title above a picture that
// rises out of an image of the desktop with a random effect, holds, and sinks back with another.
// A run samples Shift into AdminMode before anything is shown.
class TForm_Splash : public QWidget
{
    Q_OBJECT
public:
    // Centred over `owner` when there is one (the Info case), else over the screen.
    explicit TForm_Splash(QWidget* owner = nullptr);

    // Answers whether a Shift key is down; tests replace it.
    std::function<bool()> shiftDown;
    // Draws an effect number from 1 to Transitions::Count; tests script it.
    std::function<int()> randomStyle;
    // The hold at the full picture, during which no events are served.
    std::chrono::milliseconds turnPause{500};

    void Splash(Global& global);
    void CreateBackground();
    void PicShowProgress(PicShow& sender);

    QLabel* label() const { return m_label; }
    PicShow* picShow() const { return m_picShow; }

    // The top-left corner that centres a window of `size` over `owner` (halves truncated toward
    // zero), kept right of and below `desktopTopLeft`.
    static QPoint placement(const QRect& owner, QSize size, QPoint desktopTopLeft);

private:
    QLabel* m_label;
    PicShow* m_picShow;
    QRandomGenerator m_random;
};
