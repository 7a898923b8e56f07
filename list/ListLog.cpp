/*
 * Defines the lcList logging category, with debug and info messages off by default.
 */
#include "ListLog.h"

Q_LOGGING_CATEGORY(lcList, "kivora.list", QtWarningMsg)
