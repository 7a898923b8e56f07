/*
 * Defines the kivora.fetch logging category, enabled from warnings upwards by default.
 */
#include "FetchLog.h"

Q_LOGGING_CATEGORY(lcFetch, "kivora.fetch", QtWarningMsg)
