#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QSettings;

// The process-wide state, one instance for the running program (each test makes its own).
// The open list's state lives in its ListDocument.
struct Global
{
    QString AppDir;         // the program's folder, with a trailing separator
    bool AdminMode = false; // Shift was down when the splash last ran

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
