#pragma once

#include <optional>

enum class StandardOutput { Open, Closed };

// Opens /dev/null onto each of descriptors 0 to 2 that is closed, so that no file, socket or
// eventfd opened later takes one of them and gets the program's messages or is read as its
// input. Called first in main, before Qt opens anything. Tells whether standard output was
// closed; nothing when /dev/null cannot be opened.
std::optional<StandardOutput> openStandardStreams();
