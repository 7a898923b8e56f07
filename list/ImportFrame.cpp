#include "ImportFrame.h"

#include "ListLog.h"
#include "Prompts.h"
#include "ServiceList.h"

ImportFrame::ImportFrame(ServiceList& list, bool mergeMode, Prompts& prompts)
    : m_list(list), m_mergeMode(mergeMode), m_prompts(prompts)
{
}

ImportFrame::~ImportFrame()
{
    endEntries();
}

void ImportFrame::start()
{
    m_list.beginBulk();
    m_inBulk = true;
    if (!m_mergeMode) m_list.ClearRows();
    m_added = 0;
    m_updated = 0;
}

bool ImportFrame::SerExist(const QString& sername, const QString& slink, const QString& ulink,
                           const QString& adult)
{
    if (!m_mergeMode) return false;
    if (!m_indexBuilt) {
        m_firstRowByName.reserve(m_list.RowCount());
        for (int r = m_list.RowCount() - 1; r >= 0; --r)
            m_firstRowByName.insert(m_list.at(r).name, r); // lower rows win
        m_indexBuilt = true;
    }
    const auto it = m_firstRowByName.constFind(sername);
    if (it == m_firstRowByName.constEnd()) return false;
    m_list.updateService(it.value(), slink, ulink, adult == QLatin1String("1"));
    return true;
}

void ImportFrame::take(Service&& entry)
{
    if (SerExist(entry.name, entry.url, entry.picon,
                 entry.adult ? QStringLiteral("1") : QStringLiteral("0"))) {
        ++m_updated;
        return;
    }
    m_list.appendService(std::move(entry));
    if (m_indexBuilt) // new names only reach here
        m_firstRowByName.insert(m_list.at(m_list.RowCount() - 1).name, m_list.RowCount() - 1);
    ++m_added;
}

void ImportFrame::endEntries()
{
    if (m_inBulk) {
        m_inBulk = false;
        m_list.endBulk();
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
    return QStringLiteral("Service added   : %1\r\nService updated : %2").arg(added).arg(updated);
}
