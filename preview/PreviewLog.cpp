/*
 * Defines the preview's log category, whose default threshold is warning.
 */
#include "PreviewLog.h"

Q_LOGGING_CATEGORY(lcPreview, "kivora.preview", QtWarningMsg)
