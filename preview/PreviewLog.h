#pragma once

#include <QLoggingCategory>

// Failures go out at info level: silent unless QT_LOGGING_RULES turns them on
// (for example "kivora.*=true").
Q_DECLARE_LOGGING_CATEGORY(lcPreview)
