#pragma once

#include <QLoggingCategory>

// Failures go out at info level: silent unless QT_LOGGING_RULES turns them on
// (for example "kivora.*=true"). A URL goes out masked (UrlCredentials), never as written.
Q_DECLARE_LOGGING_CATEGORY(lcFetch)
