#pragma once

#include "ReceiverTransfer.h"

// The Send to receiver command: puts the list on the receiver as its QB.uiptv, the file a
// Velta save would write, after keeping the receiver's current list as a dated backup in the
// data folder. See sendFile for the order that keeps the receiver's list whole whatever fails.
class ListSend : public ReceiverTransfer
{
    Q_OBJECT
public:
    // The wait window covers content meanwhile.
    ListSend(Session& session, QWidget& content, QObject* parent);

    void sendClick();
    // The folder the backups of the receiver's list go to.
    static QString backupFolder();

private:
    void FtpClientRequestDone(const FtpOutcome& outcome) override;
    void Timer_timeoutTimer() override;

    int m_count = 0;       // services being sent
    qsizetype m_bytes = 0; // the size of their image
    QString m_backupPath;  // where the receiver's list is being kept
};
