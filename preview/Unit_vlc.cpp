#include "Unit_vlc.h"

#include "FullScreenFormUnit.h"
#include "HeaderPanel.h"
#include "PaletteIcon.h"
#include "PictureBox.h"
#include "Prompts.h"
#include "VideoArea.h"
#include "VlcPlayer.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

TForm_VLC::TForm_VLC(const LibVlc& vlc, bool adminMode, Prompts& prompts, QWidget* mainWindow)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), m_adminMode(adminMode), m_prompts(prompts),
      m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("Form_VLC"));
    setFixedSize(468, 508);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    NxHp_Main = new HeaderPanel(HeaderPanel::Scheme::Black, 29, 13, this);
    NxHp_Main->setObjectName(QStringLiteral("NxHp_Main"));
    outer->addWidget(NxHp_Main);

    NxImage2 = new QToolButton;
    NxImage2->setObjectName(QStringLiteral("NxImage2"));
    NxImage2->setAutoRaise(true);
    NxImage2->setFixedSize(35, 28);
    // The strip is black in every theme.
    NxImage2->setIcon(PaletteIcon::fixed(PaletteIcon::glyph(QStringLiteral("\u2715"), 12), Qt::white));
    NxHp_Main->addStripWidget(NxImage2);
    connect(NxImage2, &QToolButton::clicked, this, &TForm_VLC::NxGl_ExitClick);

    // Fixed places, as the window was laid out, below the 29-pixel header band.
    NxPanel1 = new QWidget(NxHp_Main);
    NxPanel1->setObjectName(QStringLiteral("NxPanel1"));
    NxPanel1->setGeometry(0, 29, 468, 124);
    NxIg_PIC = new PictureBox(2, 4, NxPanel1);
    NxIg_PIC->setObjectName(QStringLiteral("NxIg_PIC"));
    NxIg_PIC->setGeometry(14, 9, 121, 107);
    NxIg_PIC->setPicture(defaultPicon());
    NxImage1 = new PictureBox(0, 0, NxPanel1);
    NxImage1->setObjectName(QStringLiteral("NxImage1"));
    NxImage1->setGeometry(148, 9, 301, 107);
    NxImage1->setPicture(banner());
    VLC = new VideoArea(NxHp_Main);
    VLC->setObjectName(QStringLiteral("VLC"));
    VLC->setGeometry(7, 157, 450, 346);
    connect(VLC, &VideoArea::doubleClicked, this, &TForm_VLC::VLCDblClick);

    Timerpw = new QTimer(this);
    Timerpw->setObjectName(QStringLiteral("Timerpw"));
    Timerpw->setInterval(10000);
    Timerpw->setSingleShot(true);
    connect(Timerpw, &QTimer::timeout, this, &TForm_VLC::TimerpwTimer);

    m_player = new VlcPlayer(vlc, this);
    connect(m_player, &VlcPlayer::playing, this, &TForm_VLC::VLCMediaPlayerPlaying);
    connect(m_player, &VlcPlayer::endReached, this, &TForm_VLC::VLCMediaPlayerEndReached);
    connect(m_player, &VlcPlayer::encounteredError, this, &TForm_VLC::VLCMediaPlayerEncounteredError);

    const QRect over =
        mainWindow ? mainWindow->frameGeometry() : QGuiApplication::primaryScreen()->availableGeometry();
    move(over.center() - QPoint(width() / 2, height() / 2));
    // Not the main window's child widget: a hidden parent would stop this window's repaints
    // from reaching the screen. It stays on top of the main window as its transient, and its
    // closing never ends the program while the main window is hidden.
    setAttribute(Qt::WA_QuitOnClose, false);
    if (mainWindow) {
        winId();
        windowHandle()->setTransientParent(mainWindow->windowHandle());
    }
}

TForm_VLC::~TForm_VLC()
{
    // The player ends before the windows it draws into.
    delete m_player;
    setHourglass(false);
}

QImage TForm_VLC::defaultPicon()
{
    return QImage(QStringLiteral(":/preview/picon_default.png"));
}

QImage TForm_VLC::banner()
{
    return QImage(QStringLiteral(":/preview/banner.png"));
}

QString TForm_VLC::title() const
{
    return NxHp_Main->caption();
}

void TForm_VLC::setHourglass(bool on)
{
    if (on == m_hourglass) return;
    m_hourglass = on;
    if (on)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void TForm_VLC::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_started) return;
    m_started = true;
    // After the show has ended, so the window is on screen while the picon loads.
    QMetaObject::invokeMethod(this, &TForm_VLC::FormShow, Qt::QueuedConnection);
}

void TForm_VLC::FormShow()
{
    PlayRetryCount = 0;
    setHourglass(true);
    // The window stays live while the picon comes; closing it cancels the fetch.
    m_piconDownload.DownloadImage(IPTV_PIC, std::nullopt, [this](const QImage& picture) {
        if (!picture.isNull()) NxIg_PIC->setPicture(picture);
        startPlaying();
    });
}

void TForm_VLC::startPlaying()
{
    if (m_adminMode) {
        NxHp_Main->setCaption(IPTV_NAME);
    } else {
        NxHp_Main->setCaption(IPTV_NAME + tr(" (10 sec Preview)"));
        Timerpw->start();
    }
    setWindowTitle(NxHp_Main->caption());
    if (m_mainWindow) m_mainWindow->hide();
    m_player->setVideoWindow(VLC->videoWindow());
    m_player->Play(IPTV_URL);
}

void TForm_VLC::TimerpwTimer()
{
    NxGl_ExitClick();
}

void TForm_VLC::NxGl_ExitClick()
{
    m_piconDownload.cancel();
    Timerpw->stop();
    m_player->Stop();
    setHourglass(false);
    QDialog::done(QDialog::Rejected);
}

void TForm_VLC::reject()
{
    NxGl_ExitClick();
}

void TForm_VLC::keyPressEvent(QKeyEvent* event)
{
    // Escape does not end a preview: only the close image, the timer and errors do.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm_VLC::VLCMediaPlayerPlaying()
{
    setHourglass(false);
}

void TForm_VLC::VLCMediaPlayerEndReached()
{
    m_player->Continue();
}

void TForm_VLC::VLCMediaPlayerEncounteredError()
{
    if (!isVisible()) return; // an error still queued when the preview ended
    if (PlayRetryCount >= 3) {
        // The full-screen window stays on top: end it first, so the message can be seen.
        if (m_fullScreen) m_fullScreen->reject();
        m_prompts.error(tr("Error occours : please retry"));
        NxGl_ExitClick();
        return;
    }
    ++PlayRetryCount;
    m_player->Stop();
    m_player->Play(IPTV_URL);
}

void TForm_VLC::VLCDblClick()
{
    // A double-click while the view is already full screen, or before the stream has been
    // started, changes nothing.
    if (!m_adminMode || m_fullScreen || m_piconDownload.fetching()) return;
    m_prompts.information(tr("Press any key, to leave full screen mode"));
    TFullScreenForm form(this);
    m_fullScreen = &form;
    form.setGeometry(TFullScreenForm::screenFor(frameGeometry())->geometry());
    form.borrow(VLC);
    form.exec();
    m_fullScreen = nullptr;
}
