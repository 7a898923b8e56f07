#pragma once

#include <QImage>
#include <QWidget>
#include <chrono>
#include <functional>

// The transition control: shows the background, then plays one of the effects of Transitions
// step by step towards the picture (or back), serving events between the steps.
class PicShow : public QWidget
{
    Q_OBJECT
public:
    explicit PicShow(QWidget* parent = nullptr);

    int Style() const { return m_style; }
    // A number out of 1 to Transitions::Count, or the one in force, is ignored.
    void setStyle(int style);

    // The picture is stretched over the control; the background is drawn from the control's
    // top-left corner, repeated when it is smaller.
    const QImage& Picture() const { return m_picture; }
    void setPicture(const QImage& picture);
    const QImage& BgPicture() const { return m_bgPicture; }
    void setBgPicture(const QImage& background);

    bool Reverse() const { return m_reverse; }
    void setReverse(bool reverse) { m_reverse = reverse; }
    int Progress() const { return m_progress; }

    // Plays the run and returns when it ends. Does nothing without a picture or during a run.
    void Execute();

    // Called after every step; the test whether the run goes on comes after it.
    std::function<void(PicShow& sender)> OnProgress;

    int step = 4;                        // progress gained or lost per step
    std::chrono::milliseconds delay{40}; // events are served this long after each step

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showProgress(int progress);
    void refreshLayers();

    int m_style = 1;
    QImage m_picture;
    QImage m_bgPicture;
    bool m_reverse = false;
    int m_progress = 0;
    bool m_running = false;
    // The layers at the control's size, and the frame drawn from them at m_progress.
    QImage m_from, m_to, m_frame;
};
