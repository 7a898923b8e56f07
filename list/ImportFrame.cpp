/*
 * Carries one read into the list, between a beginBulk and one matching endBulk. Entries come
 * singly or as parts parsed elsewhere; without a merge they are appended, and in a merge each is
 * looked up by name and either updates a row or is appended. The first entries of a merge wait in
 * m_held until the read ends or proves long, which decides how the name index is built. Whatever
 * ends the read goes through endEntries, so held entries are applied before counts or rows are
 * shown.
 */
#include "ImportFrame.h"

#include <QCoreApplication>

#include "GroupFilter.h"
#include "ListLog.h"
#include "ParsedPart.h"
#include "Prompts.h"
#include "ServiceList.h"

#include <new>
#include <utility>

ImportFrame::ImportFrame(ServiceList& list, bool mergeMode, Prompts& prompts)
    : m_list(list), m_mergeMode(mergeMode), m_prompts(prompts)
{
}

// Also when a reader's stack unwinds because memory ran out: the list leaves its bulk
// change whatever happens, and what cannot be finished for want of memory is dropped.
ImportFrame::~ImportFrame()
{
    try {
        endEntries();
        if (m_recording) m_list.keepMergeRecord(std::move(m_record));
    } catch (const std::bad_alloc&) {
        // Still set only if applying the held entries threw, since endEntries clears the flag
        // before it calls endBulk. Without this the list would stay in its bulk change.
        if (m_inBulk) {
            m_inBulk = false;
            m_list.endBulk(ListKey());
        }
    }
}

void ImportFrame::start()
{
    m_list.beginBulk(ListKey());
    m_inBulk = true;
    if (!m_mergeMode) m_list.ClearRows(ListKey());
    m_recording = m_mergeMode && m_list.recordsMerges();
    // Taken after any clearing and before the first append, so rows from this number on are the
    // ones this run appended.
    m_record = {{}, m_list.RowCount()};
    m_updatedRows.clear();
    m_added = 0;
    m_updated = 0;
}

// The entry's extras do not come as a parameter: apply and takePart put them in m_entryExtras for
// the length of this call.
bool ImportFrame::SerExist(QByteArrayView sername, QByteArrayView slink, QByteArrayView ulink, bool adult)
{
    if (!m_mergeMode) return false;
    const int row = firstRowNamed(sername);
    if (row < 0) return false;
    // A service named twice in the file is updated twice: the record keeps it as it was.
    if (m_recording && row < m_record.firstAppended && m_updatedRows.insert(row).second)
        m_record.updatedBefore.add(row, m_list.texts(row));
    m_list.updateService(ListKey(), row, slink, ulink, adult,
                         m_carriesExtras ? std::optional<QByteArrayView>(m_entryExtras) : std::nullopt);
    return true;
}

// The flag has to be set before the held entries are applied: each of them comes back here through
// firstRowNamed, and would build the index again.
void ImportFrame::buildIndexOnce()
{
    if (m_indexBuilt) return;
    m_firstRowByName.build(m_list);
    m_indexBuilt = true;
    takeHeldEntries();
}

// Fit only for the end of a read: the index then knows just the held names, and the flag keeps
// buildIndexOnce from building the full one. The names are views into m_held, so the index is
// built before that is emptied.
void ImportFrame::takeFewEntries()
{
    if (m_indexBuilt || m_held.empty()) return;
    std::vector<QByteArrayView> names;
    for (size_t i = 0; i < m_held.size(); ++i)
        names.push_back(m_held.texts(i).name);
    m_firstRowByName.buildFor(m_list, names);
    m_indexBuilt = true;
    takeHeldEntries();
}

void ImportFrame::takeHeldEntries()
{
    const StoredServices held = std::exchange(m_held, {});
    for (size_t i = 0; i < held.size(); ++i)
        apply(held.texts(i));
}

int ImportFrame::firstRowNamed(QByteArrayView name)
{
    buildIndexOnce();
    int row = rowAfterLastFound(name);
    if (row < 0) row = m_firstRowByName.find(name, NameIndex::hashOf(name), m_list);
    if (row >= 0) m_lastFound = row;
    return row;
}

// m_lastFound starts at -1, so the first try is row 0. With repeated names the shortcut could miss
// the first match: in rows A, B, A, after B was found, an entry A would take row 2 instead of row
// 0.
int ImportFrame::rowAfterLastFound(QByteArrayView name) const
{
    const int next = m_lastFound + 1;
    if (!m_firstRowByName.namesAreUnique() || next >= m_list.RowCount()) return -1;
    return m_list.texts(next).name == name ? next : -1;
}

// A name that comes twice in a merged file thus finds the row its first entry appended and updates
// it.
void ImportFrame::indexLastRow()
{
    if (m_indexBuilt) // new names only reach here
        m_firstRowByName.add(m_list.RowCount() - 1, m_list);
}

// Entries of other groups are dropped before they can count towards the 64 held. The 65th kept
// entry builds the full index, which applies the held ones first, so the order of the file is
// kept.
void ImportFrame::take(const ServiceTexts& entry)
{
    if (m_groups && !m_groups->keeps(entry)) return;
    if (m_mergeMode && !m_indexBuilt) {
        if (m_held.size() < kFewEntries) {
            m_held.add(0, entry);
            return;
        }
        buildIndexOnce();
    }
    apply(entry);
}

void ImportFrame::apply(const ServiceTexts& entry)
{
    m_entryExtras = entry.extras;
    const bool updated = SerExist(entry.name, entry.url, entry.picon, entry.adult);
    m_entryExtras = {};
    if (updated) {
        ++m_updated;
        return;
    }
    m_list.appendService(ListKey(), entry);
    indexLastRow();
    ++m_added;
}

void ImportFrame::takePart(ParsedPart& part)
{
    m_list.adoptBlocks(ListKey(), part.blocks);
    if (!m_mergeMode) {
        m_list.appendStored(ListKey(), part.rows);
        m_added += int(part.rows.size());
        part.rows.clear();
        return;
    }
    // Also applies entries held from earlier take calls, so that they come before this part's.
    buildIndexOnce();
    for (const ServiceRecord record : part.rows) {
        const ServiceTexts entry = ServiceTexts::of(record);
        m_entryExtras = entry.extras;
        const bool updated = SerExist(entry.name, entry.url, entry.picon, entry.adult);
        m_entryExtras = {};
        if (updated) {
            m_list.dropStored(ListKey(), record);
            ++m_updated;
            continue;
        }
        m_list.appendStored(ListKey(), {record});
        indexLastRow();
        ++m_added;
    }
    part.rows.clear();
}

// May be called repeatedly: once the bulk change is closed, later calls do nothing.
void ImportFrame::endEntries()
{
    if (m_inBulk) {
        takeFewEntries();
        m_inBulk = false;
        m_list.endBulk(ListKey());
    }
}

void ImportFrame::showError(const QString& text)
{
    qCInfo(lcList).noquote() << "list read with an error:" << text;
    endEntries();
    m_prompts.error(text);
}

void ImportFrame::report()
{
    endEntries();
    m_prompts.information(importReportText(m_added, m_updated));
}

void ImportFrame::selectFirst()
{
    endEntries();
    m_list.setSelectedRow(0);
}

QString importReportText(int added, int updated)
{
    return QCoreApplication::translate("ImportFrame", "Service added   : %1\r\nService updated : %2")
        .arg(added)
        .arg(updated);
}
