#pragma once

#include "GroupFilter.h"
#include "ImportFrame.h"
#include "ReadNotes.h"
#include "ServiceArena.h"
#include "ServiceRecord.h"

#include <QString>
#include <vector>

// What a reader made of one part of a text file, away from the list: its entries, stored as
// the list stores services, so the list takes their blocks over instead of copying them; how
// the part ended; and what it noted. A reader treats it as it treats the import frame.
struct ParsedPart
{
    ServiceArena blocks;
    std::vector<ServiceRecord> rows;
    ReadNotes notes;
    ReadOutcome outcome = ReadOutcome::Completed;
    QString error;        // the reader's error box, shown once the entries before it are taken
    qint64 errorLine = 0; // in the part, from 1
    qint64 lines = 0;     // the part's lines, blank ones included
    qint64 entries = 0;   // the reader offered, kept or not
    bool firstEntryKept = false;
    const GroupFilter* groups = nullptr; // the groups kept; all without
    qint64 begin = 0;                    // where the part starts in the file
    qint64 end = 0;
    bool endsText = false;
    bool reachesEnd = false;      // no part after it holds any of the text
    bool endedInLongLine = false; // within a line longer than the bound: the list would take too much
    qint64 nulLine = 0;           // in the part, from 1: the NUL that ended the text
    bool multiByte = false;
    bool invalid = false;
    QString readFailure; // the file could not be read here

    void take(const ServiceTexts& entry)
    {
        const bool kept = !groups || groups->keeps(entry);
        if (entries++ == 0) firstEntryKept = kept;
        if (kept) rows.push_back(blocks.store(entry));
    }
    void showError(const QString& text) { error = text; }
    // What the part costs the list: its blocks and their rows.
    qint64 heldBytes() const { return qint64(blocks.usedBytes() + rows.size() * sizeof(ServiceRecord)); }
};
