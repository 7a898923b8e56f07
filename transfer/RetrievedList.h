#pragma once

#include <QString>

struct ListContext;

// Opens the retrieved copy of the receiver's list with the Velta reader, replacing or merging
// as ctx says. False, with nothing read, when the file cannot be read.
bool openRetrievedList(const QString& path, ListContext& ctx);
