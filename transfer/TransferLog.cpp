/*
 * Defines the transfer logging category, which by default lets through warnings and worse.
 */
#include "TransferLog.h"

Q_LOGGING_CATEGORY(lcTransfer, "kivora.transfer", QtWarningMsg)
