#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

struct LibVlc;
struct libvlc_event_t;
struct libvlc_instance_t;
struct libvlc_media_player_t;

// One libvlc instance and media player, making libvlc's calls in the order the preview
// needs. libvlc reports its events on threads of its own; they reach the signals below on
// this object's thread, in the order they arrived.
class VlcPlayer : public QObject
{
    Q_OBJECT
public:
    explicit VlcPlayer(const LibVlc& vlc, QObject* parent = nullptr);
    ~VlcPlayer() override;

    // The native window the video is drawn into; 0 lets libvlc open a window of its own.
    void setVideoWindow(WId window) { m_window = window; }
    // Plays a page of the video-sharing site through its first sub-item, anything else plainly.
    void Play(const QString& mrl);
    // A plain play: stop, hand the media over, start.
    void PlayPlain(const QString& mrl);
    void Stop();
    // Goes on with the first sub-item of the current media (a playlist or a page), if any.
    void Continue();
    bool isPlaying() const;

    // The lower-cased host is one of hosts, for http and https only.
    static bool isSitePage(const QString& mrl, const QStringList& hosts = siteHostNames());
    // The video-sharing site's two names.
    static QStringList siteHostNames();
    // Whether the text begins with a URI scheme: only such locations go to libvlc as such.
    static bool hasScheme(const QString& mrl);

    int pollMs = 10;                         // the page wait's look at the player
    int pageWaitMs = 10000;                  // how long a page may take to end before its sub-item plays
    QStringList siteHosts = siteHostNames(); // the hosts whose pages Play waits for

signals:
    void playing();
    void endReached();
    void encounteredError();

private:
    bool create();
    void setTitleDisplay();
    // One look of the page wait: a page that has ended goes on with its sub-item.
    void checkPage();
    static void onEvent(const libvlc_event_t* event, void* data);

    const LibVlc& m_vlc;
    libvlc_instance_t* m_instance = nullptr;
    libvlc_media_player_t* m_player = nullptr;
    WId m_window = 0;
    QTimer m_pageWait;
    int m_pageRemainingMs = 0;
};
