#pragma once

#include "Service.h"

#include <QHash>
#include <QString>

class ServiceList;
class Prompts;

// How a reader's run ended: it reached its report, stopped at a format error (and still
// reported), or was abandoned before the report (a missing line).
enum class ReadOutcome { Completed, FormatError, Abandoned };

// The procedure every list reader runs: clear unless merging, offer each entry to the
// merge rule, append what it does not take, report the counts, select the first row.
class ImportFrame
{
public:
    ImportFrame(ServiceList& list, bool mergeMode, Prompts& prompts);
    ~ImportFrame();

    // Clears the list unless merging and zeroes the counters; the views see one reset for
    // the whole import.
    void start();

    // The merge rule: updates the first service named sername and returns true, or returns
    // false when the entry is to be added. Always false while not merging.
    bool SerExist(const QString& sername, const QString& slink, const QString& ulink, const QString& adult);

    // One entry: the merge rule updates a service of the same name, or the entry is appended.
    void take(Service&& entry);

    // The reader's own error box (a format error, or a failure that abandons the read);
    // the reader decides whether the report follows.
    void showError(const QString& text);

    // The counts of added and updated services, in an information box.
    void report();
    // The first row, so the grid shows where the list begins.
    void selectFirst();

    int added() const { return m_added; }
    int updated() const { return m_updated; }
    Prompts& prompts() { return m_prompts; }

private:
    void endEntries();

    ServiceList& m_list;
    bool m_mergeMode;
    Prompts& m_prompts;
    int m_added = 0;
    int m_updated = 0;
    // Name -> first row holding it, built once per merging import and kept up to date as
    // rows are appended, so the merge rule costs O(1) per entry.
    // The keys view the names held by the list: names are never rewritten during an import
    // and a moved QString keeps its characters where they are.
    QHash<QStringView, int> m_firstRowByName;
    bool m_indexBuilt = false;
    bool m_inBulk = false;
};

// The text of the report box.
QString importReportText(int added, int updated);
