/*
 * Defines the check's log category; info messages are off by default.
 */
#include "CheckLog.h"

Q_LOGGING_CATEGORY(lcCheck, "kivora.check", QtWarningMsg)
