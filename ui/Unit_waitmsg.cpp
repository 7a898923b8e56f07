/*
 * Shows a single wait window while work goes on, and locks one control for that time. ShowWaitMsg
 * sets WaitBusy in Global and creates or reuses the window. The work ends the wait by clearing
 * that flag, not by calling the window: a timer polls it, then gives back the cursor, enables the
 * control and deletes the window.
 */
#include "Unit_waitmsg.h"

#include "Global.h"
#include "HeaderPanel.h"
#include "WindowFit.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace {

// Becomes null by itself if the window is destroyed in some other way, so a deleted window is not
// reused.
QPointer<TForm_WaitMsg> waitWindow;

// A seated figure beside a clock, white on black.
QPixmap waitPictogram()
{
    QPixmap pix(50, 50);
    pix.fill(Qt::black);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawEllipse(QPointF(35, 15), 10, 10); // the clock
    // One hand goes 6 up and the other 5 to the right of the centre: three o'clock.
    p.drawLine(QPointF(35, 15), QPointF(35, 9));
    p.drawLine(QPointF(35, 15), QPointF(40, 15));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(12, 17), 3.5, 3.5); // the head
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{12, 21}, {13, 33}, {24, 33}, {24, 45}})); // back, thigh, shin
    p.drawLine(QPointF(12, 25), QPointF(21, 28));                        // arm
    p.drawLine(QPointF(6, 36), QPointF(26, 36));                         // the seat
    return pix;
}

} // namespace

TForm_WaitMsg::TForm_WaitMsg(Global& global) : QWidget(nullptr), m_global(&global)
{
    setObjectName(QStringLiteral("Form_WaitMsg"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The window appears without taking the activation from the one the user works in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(295, 87);

    NxHP_Main = new HeaderPanel(HeaderPanel::Scheme::Black, 20, 13, this);
    NxHP_Main->setObjectName(QStringLiteral("NxHP_Main"));
    NxHP_Main->setCaption(QStringLiteral("Header"));

    nxLa_message = new QLabel(QStringLiteral("Message"), NxHP_Main);
    nxLa_message->setObjectName(QStringLiteral("nxLa_message"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    font.setBold(true);
    nxLa_message->setFont(font);
    QPalette pal = nxLa_message->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    nxLa_message->setPalette(pal);
    nxLa_message->move(86, 38);
    nxLa_message->adjustSize();

    Image1 = new QLabel(NxHP_Main);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(6, 26, 53, 53);
    Image1->setPixmap(waitPictogram());

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The window can outlast the end of the work by about a tenth of a second.
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TForm_WaitMsg::Timer1Timer);
    Timer1->start();
}

TForm_WaitMsg::~TForm_WaitMsg()
{
    releaseCursor();
}

// Override cursors form a stack, so a second restore could remove one set elsewhere. The flag lets
// both the timer and the destructor call this, and the later call does nothing.
void TForm_WaitMsg::releaseCursor()
{
    if (m_cursorSet) QApplication::restoreOverrideCursor();
    m_cursorSet = false;
}

void TForm_WaitMsg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TForm_WaitMsg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The constructor calls resize() before the panel exists. Qt holds back the resize event of a
    // hidden widget until it is shown, so NxHP_Main is set by the time this runs.
    NxHP_Main->setGeometry(rect());
}

void TForm_WaitMsg::FormShow()
{
    // Shown again on every reuse: the cursor is pushed once, so one restore undoes it.
    if (m_cursorSet) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_cursorSet = true;
}

void TForm_WaitMsg::Timer1Timer()
{
    if (m_global->WaitBusy) return;
    Timer1->stop();
    releaseCursor();
    if (m_global->WaitLockedControl) m_global->WaitLockedControl->setEnabled(true);
    // Cleared at once because deleteLater() waits for the event loop; a new wait in between must
    // not pick up the dying window.
    waitWindow = nullptr;
    deleteLater();
}

void ShowWaitMsg(Global& global, int top, int left, int height, int width, const QString& caption,
                 const QString& message, QWidget* control)
{
    control->setEnabled(false);
    // Set before the window is created, as its timer would take a false flag for the end of the
    // wait.
    global.WaitBusy = true;
    if (!waitWindow) waitWindow = new TForm_WaitMsg(global);
    TForm_WaitMsg* w = waitWindow;
    w->bind(global);
    w->nxLa_message->setText(message);
    w->NxHP_Main->setCaption(caption);
    // A message wider than the screen's work area breaks into lines.
    const QRect area = control->screen()->availableGeometry();
    // Undoes the wrapping and fixed size that an earlier long message may have left on a reused
    // window.
    w->nxLa_message->setWordWrap(false);
    w->nxLa_message->setMinimumSize(0, 0);
    w->nxLa_message->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w->nxLa_message->adjustSize();
    // On a 1920 wide area, a label of 1850 would need 1950, so it is wrapped at 1820.
    if (w->nxLa_message->width() + 100 > area.width()) {
        w->nxLa_message->setWordWrap(true);
        w->nxLa_message->setFixedWidth(area.width() - 100);
        w->nxLa_message->setFixedHeight(w->nxLa_message->heightForWidth(area.width() - 100));
    }
    // The 100 covers the label's left offset of 86 and a margin of 14; the 47 is its top offset of
    // 38 and 9 below. A label of 200 x 16 gives 300 x 85, the minimum leaving room for the
    // picture, which ends at 79.
    w->resize(w->nxLa_message->width() + 100, std::max(85, w->nxLa_message->height() + 47));
    w->move(left + width / 2 - w->width() / 2, top + height / 2 - w->height() / 2);
    WindowFit::fit(*w);
    global.WaitLockedControl = control;
    // show() does nothing for a window that is already visible, so a reused one is hidden first.
    w->hide();
    w->show();
    // Paints now instead of waiting for the event loop, which the caller's work may hold up.
    w->repaint();
}

// Null while no wait is on.
TForm_WaitMsg* Form_WaitMsg()
{
    return waitWindow;
}
