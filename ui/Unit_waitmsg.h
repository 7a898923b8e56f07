#pragma once

#include <QWidget>

class HeaderPanel;
class QLabel;
class QTimer;
struct Global;

// The small window that covers a long wait: a caption, a bold message and a pictogram.
// It polls Global::WaitBusy and goes away by itself once the flag is cleared.
class TForm_WaitMsg : public QWidget
{
    Q_OBJECT
public:
    explicit TForm_WaitMsg(Global& global);
    ~TForm_WaitMsg() override;

    void bind(Global& global) { m_global = &global; }

    QTimer* Timer1; // the 100-ms poll; a test may shorten it
    HeaderPanel* NxHP_Main;
    QLabel* nxLa_message;
    QLabel* Image1;

    void FormShow();
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void releaseCursor();

    Global* m_global;
    bool m_cursorSet = false;
};

// Shows (or reuses) the wait window centred on the area top, left, height, width, disables
// control, and sets WaitBusy. The caller clears WaitBusy when done and keeps the event loop
// running meanwhile.
void ShowWaitMsg(Global& global, int top, int left, int height, int width, const QString& caption,
                 const QString& message, QWidget* control);

// The single wait window, null while none exists.
TForm_WaitMsg* Form_WaitMsg();
