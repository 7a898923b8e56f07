#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QRect>

class QScreen;
class QWindow;

// The borderless, black, always-on-top window the video area is lent to for the full-screen
// view. Any key that produces a character ends it.
class TFullScreenForm : public QDialog
{
    Q_OBJECT
public:
    explicit TFullScreenForm(QWidget* owner);
    ~TFullScreenForm() override;

    // Lends the area's native window to this form, over the form's whole size, until the
    // form closes; then the area gets back its parent window, place and size. The native
    // window itself is never recreated, so whatever draws into it goes on undisturbed.
    void borrow(QWidget* area);
    void done(int result) override;

    // The monitor that holds the largest part of the window, or the nearest one when none
    // holds any part of it; -1 for an empty list.
    static int monitorFor(const QList<QRect>& monitors, const QRect& window);
    static QScreen* screenFor(const QRect& window);

protected:
    void showEvent(QShowEvent* event) override;
    // Keys a child leaves unhandled come here too, which serves as the form's key preview.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();
    void FormKeyPress(QKeyEvent* event);
    void giveBack();

    QPointer<QWidget> m_area;
    QPointer<QWindow> m_areaHome;
    QRect m_areaGeometry;
};
