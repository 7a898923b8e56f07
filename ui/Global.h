#pragma once

#include "TextLines.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>

class QSettings;

// The process-wide state, one instance for the running program (each test makes its own).
struct Global
{
    QString AppDir;           // the program's folder, with a trailing separator
    bool ListModified = false; // the list has changes no save has written
    bool MergeMode = false;    // the next list read merges instead of replacing
    bool AdminMode = false;    // Shift was down when the splash last ran
    int ExportLimit = 0;       // the most services the last writer stored
    QByteArray RawBuffer;      // the image of one .uiptv file being read or written
    TextLines LineList;        // a text file being read, or a .cfg file being built

    QString FtpHost, FtpPort, FtpUser, FtpPassword, FtpPassive;
    QSettings* SettingsRegistry = nullptr; // opened at window creation, kept open

    bool WaitBusy = false;
    QPointer<QWidget> WaitLockedControl;
};

// Settings value names.
inline constexpr char kFtpHost[] = "FTP_HOST";
inline constexpr char kFtpPort[] = "FTP_PORT";
inline constexpr char kFtpUser[] = "FTP_USER";
inline constexpr char kFtpPwd[] = "FTP_PWD";
inline constexpr char kFtpPassive[] = "FTP_PASSIVE";
