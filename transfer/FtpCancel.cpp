/*
 * Puts cancelling and the final rename under one lock, so the first decides.
 */
#include "FtpCancel.h"

#include <QSaveFile>

void FtpCancel::cancel()
{
    const std::lock_guard<std::mutex> hold(m_lock);
    m_cancelled = true;
}

bool FtpCancel::commit(QSaveFile& file)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    return !m_cancelled && file.commit();
}
