#pragma once

#include "PiconDownload.h"

#include <QDialog>
#include <QPointer>
#include <optional>

class HeaderPanel;
class PictureBox;
class Prompts;
class QTimer;
class QToolButton;
class TFullScreenForm;
class VideoArea;
class VlcPlayer;
struct LibVlc;

// The preview window: the service's title and picon above its stream, played through
// libvlc. Outside admin mode a preview ends by itself after ten seconds.
class TForm_VLC : public QDialog
{
    Q_OBJECT
public:
    // mainWindow is hidden while the preview plays; the Play command shows it again.
    TForm_VLC(const LibVlc& vlc, bool adminMode, Prompts& prompts, QWidget* mainWindow);
    ~TForm_VLC() override;

    // Filled before the window is shown.
    QString IPTV_NAME; // "<row number>-<name>"
    QString IPTV_URL;  // the stream
    QString IPTV_PIC;  // the picon

    int PlayRetryCount = 0; // stream errors already retried in this preview

    HeaderPanel* NxHp_Main;
    QToolButton* NxImage2; // the close image
    QWidget* NxPanel1;
    PictureBox* NxIg_PIC;
    PictureBox* NxImage1;
    VideoArea* VLC;
    QTimer* Timerpw; // ends a preview outside admin mode, 10 s after the picon step

    VlcPlayer& player() { return *m_player; }
    PiconDownload& piconDownload() { return m_piconDownload; }
    // The full-screen window while the full-screen view is shown.
    TFullScreenForm* fullScreenForm() const { return m_fullScreen; }
    QString title() const;

    static QImage defaultPicon();
    static QImage banner();

public slots:
    void FormShow();
    void TimerpwTimer();
    void NxGl_ExitClick();
    void VLCMediaPlayerPlaying();
    void VLCMediaPlayerEndReached();
    void VLCMediaPlayerEncounteredError();
    void VLCDblClick();

public:
protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A close from outside (the window manager) ends the preview as the close image does.
    void reject() override;

private:
    void setHourglass(bool on);
    // The rest of the show once the picon step has ended: the caption, the timer, the play.
    void startPlaying();

    bool m_adminMode;
    Prompts& m_prompts;
    QPointer<QWidget> m_mainWindow;
    VlcPlayer* m_player;
    PiconDownload m_piconDownload;
    TFullScreenForm* m_fullScreen = nullptr;
    bool m_started = false;
    bool m_hourglass = false;
};
