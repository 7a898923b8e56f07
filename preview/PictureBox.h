#pragma once

#include <QImage>
#include <QWidget>

// An image control: the picture scaled to fit inside a frame and a margin, keeping its
// aspect ratio and centred along the axis with room to spare.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    PictureBox(int frame, int margin, QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }
    // Where the picture is drawn, in the widget's coordinates.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_frame;
    int m_margin;
    QImage m_picture;
};
