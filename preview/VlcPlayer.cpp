#include "VlcPlayer.h"

#include "LibVlc.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <vector>

namespace {

constexpr int kFirstPlayerEvent = libvlc_MediaPlayerMediaChanged; // 0x100
constexpr int kLastPlayerEvent = 0x113;

} // namespace

VlcPlayer::VlcPlayer(const LibVlc& vlc, QObject* parent) : QObject(parent), m_vlc(vlc)
{
    connect(&m_pageWait, &QTimer::timeout, this, &VlcPlayer::checkPage);
}

VlcPlayer::~VlcPlayer()
{
    if (m_player) {
        // After the detach no callback runs any more, so none can reach a destroyed object.
        libvlc_event_manager_t* events = m_vlc.libvlc_media_player_event_manager(m_player);
        for (int type = kFirstPlayerEvent; type <= kLastPlayerEvent; ++type)
            m_vlc.libvlc_event_detach(events, type, &VlcPlayer::onEvent, this);
        m_vlc.libvlc_media_player_stop(m_player);
        m_vlc.libvlc_media_player_release(m_player);
    }
    if (m_instance) m_vlc.libvlc_release(m_instance);
}

bool VlcPlayer::create()
{
    if (!m_instance) {
        std::vector<const char*> args{"--ignore-config",
                                      "--no-one-instance",
                                      "--intf=dummy",
                                      "--quiet",
                                      "--drop-late-frames",
                                      "--spu",
                                      "--osd",
                                      "--no-video-on-top",
                                      "--no-overlay",
                                      "--no-snapshot-preview"};
        if (m_vlc.version < LibVlc::versionOf(2, 1, 0)) args.push_back("--no-video-title-show");
        if (m_vlc.version >= LibVlc::versionOf(2, 0, 0)) args.push_back("--sub-source=marq");
        if (m_vlc.version >= LibVlc::versionOf(1, 1, 0)) args.push_back("--sub-filter=logo:marq");
        m_instance = m_vlc.libvlc_new(int(args.size()), args.data());
        if (!m_instance) return false;
    }
    m_player = m_vlc.libvlc_media_player_new(m_instance);
    if (!m_player) return false;
    m_vlc.libvlc_video_set_mouse_input(m_player, 1);
    m_vlc.libvlc_video_set_key_input(m_player, 1);
    libvlc_event_manager_t* events = m_vlc.libvlc_media_player_event_manager(m_player);
    for (int type = kFirstPlayerEvent; type <= kLastPlayerEvent; ++type)
        m_vlc.libvlc_event_attach(events, type, &VlcPlayer::onEvent, this);
    setTitleDisplay();
    return true;
}

void VlcPlayer::setTitleDisplay()
{
    if (m_vlc.version >= LibVlc::versionOf(2, 1, 0))
        m_vlc.libvlc_media_player_set_video_title_display(m_player, libvlc_position_disable, 2000);
}

void VlcPlayer::onEvent(const libvlc_event_t* event, void* data)
{
    // Runs on a libvlc thread. The other player events are received and dropped here.
    auto* self = static_cast<VlcPlayer*>(data);
    void (VlcPlayer::*signal)() = nullptr;
    switch (event->type) {
    case libvlc_MediaPlayerPlaying:
        signal = &VlcPlayer::playing;
        break;
    case libvlc_MediaPlayerEndReached:
        signal = &VlcPlayer::endReached;
        break;
    case libvlc_MediaPlayerEncounteredError:
        signal = &VlcPlayer::encounteredError;
        break;
    default:
        return;
    }
    // Queued events to one receiver are delivered in the order they were posted.
    QMetaObject::invokeMethod(
        self, [self, signal] { emit(self->*signal)(); }, Qt::QueuedConnection);
}

QStringList VlcPlayer::siteHostNames()
{
    return {QStringLiteral("youtube.com"), QStringLiteral("www.youtube.com")};
}

bool VlcPlayer::isSitePage(const QString& mrl, const QStringList& hosts)
{
    const QString copy = mrl.trimmed().toLower();
    const qsizetype sep = copy.indexOf(QLatin1String("://"));
    const QString scheme = sep < 0 ? copy : copy.left(sep);
    if (sep < 0 || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) return false;
    const qsizetype hostStart = sep + 3;
    const qsizetype slash = copy.indexOf(QLatin1Char('/'), hostStart);
    return hosts.contains(copy.mid(hostStart, slash < 0 ? -1 : slash - hostStart));
}

bool VlcPlayer::hasScheme(const QString& mrl)
{
    // "scheme:" as URIs begin; one letter before the colon is a drive, not a scheme.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(mrl).hasMatch();
}

void VlcPlayer::Play(const QString& mrl)
{
    PlayPlain(mrl);
    if (!m_player || !isSitePage(mrl, siteHosts)) return;
    // The page ends once its script has listed the video as a sub-item. The window is served
    // meanwhile: the state is looked at on a timer.
    m_pageRemainingMs = pageWaitMs;
    m_pageWait.start(pollMs);
}

void VlcPlayer::checkPage()
{
    m_pageRemainingMs -= pollMs;
    const bool ended = m_vlc.libvlc_media_player_get_state(m_player) == libvlc_Ended;
    if (ended || m_pageRemainingMs <= 0) m_pageWait.stop();
    if (ended) Continue();
}

void VlcPlayer::PlayPlain(const QString& mrl)
{
    if (!m_player && !create()) return;
    Stop();
    const QByteArray utf8 = mrl.toUtf8();
    const QFileInfo local(mrl);
    const bool file = !mrl.isEmpty() && local.exists() && local.isFile();
    // libvlc's input thread crashes on a location without a scheme (an empty cell, a path
    // to a missing file): such a stream fails the way an unreachable one does.
    libvlc_media_t* media = nullptr;
    if (file)
        media = m_vlc.libvlc_media_new_path(m_instance, utf8.constData());
    else if (hasScheme(mrl))
        media = m_vlc.libvlc_media_new_location(m_instance, utf8.constData());
    if (!media) {
        QMetaObject::invokeMethod(this, &VlcPlayer::encounteredError, Qt::QueuedConnection);
        return;
    }
    m_vlc.libvlc_media_add_option(media, "deinterlace=0");
    m_vlc.libvlc_media_add_option(media, "deinterlace-mode=discard");
    m_vlc.libvlc_media_player_set_media(m_player, media);
    m_vlc.libvlc_media_release(media);
#ifdef Q_OS_WIN
    m_vlc.libvlc_media_player_set_hwnd(m_player, reinterpret_cast<void*>(m_window));
#else
    if (m_window) m_vlc.libvlc_media_player_set_xwindow(m_player, uint32_t(m_window));
#endif
    setTitleDisplay();
    m_vlc.libvlc_media_player_play(m_player);
}

void VlcPlayer::Stop()
{
    // A new play or a stop ends the wait for an earlier page.
    m_pageWait.stop();
    if (!m_player) return;
    // libvlc 3 returns once the input has ended: there is nothing left to poll for.
    m_vlc.libvlc_media_player_stop(m_player);
}

void VlcPlayer::Continue()
{
    if (!m_player) return;
    libvlc_media_t* media = m_vlc.libvlc_media_player_get_media(m_player);
    if (!media) return;
    QString next;
    if (libvlc_media_list_t* items = m_vlc.libvlc_media_subitems(media)) {
        m_vlc.libvlc_media_list_lock(items);
        if (m_vlc.libvlc_media_list_count(items) > 0) {
            if (libvlc_media_t* first = m_vlc.libvlc_media_list_item_at_index(items, 0)) {
                if (char* mrl = m_vlc.libvlc_media_get_mrl(first)) {
                    next = QString::fromUtf8(mrl);
                    m_vlc.libvlc_free(mrl);
                }
                m_vlc.libvlc_media_release(first);
            }
        }
        m_vlc.libvlc_media_list_unlock(items);
        m_vlc.libvlc_media_list_release(items);
    }
    m_vlc.libvlc_media_release(media);
    if (!next.isEmpty()) PlayPlain(next);
}

bool VlcPlayer::isPlaying() const
{
    return m_player && m_vlc.libvlc_media_player_is_playing(m_player);
}
