#pragma once

#include "FileChooser.h"
#include "RecentFiles.h"

#include <QObject>
#include <functional>
#include <memory>

class QMenu;
struct ReadSource;
class UrlCommands;
struct ListFormat;
struct Session;

// Open, Sync and Save: the user's choice of a file and format, handed to the list document,
// which reads and writes it off the window's thread (FileWork).
class FileCommands : public QObject
{
    Q_OBJECT
public:
    explicit FileCommands(Session& session);
    ~FileCommands() override;

    // Tests pick files from a script; the chooser must outlive its use.
    void setFileChooser(FileChooser& chooser) { m_chooser = &chooser; }

    // Open URL and Sync URL.
    UrlCommands& urls() { return *m_urls; }

    // Reads the source off the window's thread, then tells the lines passed over and a NUL's
    // end; whenRead runs after a read that reached its report.
    void readList(ReadSource source, const ListFormat& format, std::function<void()> whenRead);

    // A file dropped on the window: opened as Open does, with the entry of its extension.
    void openDropped(const QString& path);
    // A menu of the files last opened or synced; the one chosen is opened as a dropped one.
    void showRecentFiles();

public slots:
    void NxBu_openClick();
    void btnsyncClick();
    void NxBu_SaveClick();
    void pop_veltaClick();
    void pop_210Click();
    void pop_260Click();

private:
    void OpenFile();
    // Reads the file off the window's thread, then tells what the read passed over and shows
    // the path, unless it failed, was cancelled or the reader gave up before its report.
    void readListFile(const QString& path, const ListFormat& format);
    void saveAs(const ListFormat& format);

    Session& m_session;
    std::unique_ptr<FileChooser> m_widgetChooser;
    FileChooser* m_chooser;
    RecentFiles m_recent;
    OpenDialog OpenDialog1;
    SaveDialog SaveDialog1;
    QMenu* Popup_Save;
    UrlCommands* m_urls;
};
