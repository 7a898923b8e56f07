#pragma once

#include "NameIndex.h"
#include "Service.h"
#include "ServiceList.h"
#include "ServiceRecord.h"
#include "StoredServices.h"

#include <QString>
#include <unordered_set>

class GroupFilter;
class Prompts;
struct ParsedPart;

// How a reader's run ended: it reached its report, stopped at a format error (and still
// reported), or was abandoned before the report (a missing line).
enum class ReadOutcome { Completed, FormatError, Abandoned };

// The procedure every list reader runs: clear unless merging, offer each entry to the
// merge rule, append what it does not take, report the counts, select the first row. A
// merge leaves the list a record of the rows it updated (as they were) and appended.
// Only the list document makes one, for the read it runs: a reader gets the frame, never the
// list, so every read goes through the document and is told to whoever records the list.
class ImportFrame
{
public:
    ~ImportFrame();
    ImportFrame(const ImportFrame&) = delete;
    ImportFrame& operator=(const ImportFrame&) = delete;

    // A merge holds its first entries back: a file of this many entries or fewer is looked
    // up in one pass over the list's names, and only a longer one builds the index of them all.
    // Ten new services into the generated playlist's 1,000,000 (Release `bench_editing
    // --benchmark_filter=SyncTen`, wall-time medians of three alternating runs, 2026-12-19):
    // 27 ms this way, 155 to 202 ms with the whole index built.
    static constexpr size_t kFewEntries = 64;

    // Clears the list unless merging and zeroes the counters; the views see one reset for
    // the whole import.
    void start();

    // The merge rule, on texts in the list's stored UTF-8: updates the first service named
    // sername and returns true, or returns false when the entry is to be added. Always false
    // while not merging.
    bool SerExist(QByteArrayView sername, QByteArrayView slink, QByteArrayView ulink, bool adult);

    // The reader's entries carry playlist extras: an update replaces the service's extras
    // with the entry's, none included. Other readers leave a service's extras as they are.
    void carryExtras() { m_carriesExtras = true; }
    // Only the entries of these groups reach the merge rule and the list; the others, with
    // the lines that stood before them, are dropped as they are read.
    void keepGroups(const GroupFilter* groups) { m_groups = groups; }

    // One entry, in the list's stored UTF-8 (ServiceEncoder makes it from QStrings): the
    // merge rule updates a service of the same name, or the entry is appended. A merge's
    // first entries take effect by the end of the read at the latest (report, error, or the
    // frame's end).
    void take(const ServiceTexts& entry);

    // The entries of a part of the file, read on another thread, in their order: the list
    // takes their blocks over, so an appended entry is not copied again. The part kept only
    // the groups the frame keeps.
    void takePart(ParsedPart& part);

    // The reader's own error box (a format error, or a failure that abandons the read);
    // the reader decides whether the report follows.
    void showError(const QString& text);

    // The counts of added and updated services, in an information box.
    void report();
    // The first row, so the grid shows where the list begins.
    void selectFirst();

    int added() const { return m_added; }
    int updated() const { return m_updated; }
    // The document's prompts for the read: an error names the file.
    Prompts& prompts() { return m_prompts; }

private:
    friend class ListDocument;
    friend class ListRead;
    ImportFrame(ServiceList& list, bool mergeMode, Prompts& prompts);

    void endEntries();
    void apply(const ServiceTexts& entry);
    // The first row named name, by the index, which is built on the first call of an import.
    int firstRowNamed(QByteArrayView name);
    // The index of every name, then the entries held back.
    void buildIndexOnce();
    // The entries held back, by an index of their names only.
    void takeFewEntries();
    void takeHeldEntries();
    // A file merged into a list it was made from names the rows in their order: the row
    // after the last one found is tried first, without the index, while no name repeats.
    // The 100,000-entry playlist merged into its own services (Release `bench_text
    // --benchmark_filter=BM_M3uSyncIntoSame/100000/fresh:0`, three alternating runs,
    // 2026-12-19) takes 40 to 60 ms so and 65 to 80 ms by the index alone (1.49x, median pair).
    int rowAfterLastFound(QByteArrayView name) const;
    // Puts the row just appended into the index, once there is one.
    void indexLastRow();

    ServiceList& m_list;
    bool m_mergeMode;
    Prompts& m_prompts;
    int m_added = 0;
    int m_updated = 0;
    // Built once per merging import and kept up to date as rows are appended; names are
    // never rewritten during an import.
    NameIndex m_firstRowByName;
    bool m_indexBuilt = false;
    int m_lastFound = -1;
    bool m_inBulk = false;
    bool m_carriesExtras = false;
    const GroupFilter* m_groups = nullptr;
    QByteArrayView m_entryExtras; // of the entry take() offers to SerExist
    bool m_recording = false;     // a merge into a list that records its changes
    MergeRecord m_record;
    std::unordered_set<int> m_updatedRows; // the rows m_record holds
    StoredServices m_held;                 // a merge's first entries, until it knows how many come
};

// The text of the report box.
QString importReportText(int added, int updated);
