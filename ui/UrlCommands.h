#pragma once

#include "HttpBounds.h"

#include <QObject>

class FileCommands;
class RecentUrls;
struct Session;

// Open URL and Sync URL: a list read straight from an http or https URL, by the rules of Open
// and Sync, off the window's thread. The status strip and the recent list show the URL with
// its credentials masked.
class UrlCommands : public QObject
{
    Q_OBJECT
public:
    UrlCommands(Session& session, FileCommands& files);

    void openUrl();
    void syncUrl();

    // Made at the first use, once the window has opened the settings.
    RecentUrls& recent();
    // Tests shorten the bounds and stand public names on 127.0.0.1.
    void setBounds(const HttpBounds& bounds) { m_bounds = bounds; }

private:
    void OpenUrl(const QString& title);
    void read(const QString& url);

    Session& m_session;
    FileCommands& m_files;
    RecentUrls* m_recent = nullptr;
    HttpBounds m_bounds;
};
