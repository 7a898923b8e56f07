#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

class ServiceList;

// Looks for the rows that contain a text on a thread of its own, from one list row on, and
// hands what it finds to the window's thread a block at a time, in list order: the first
// rows are there long before a search of ten million has ended. The list must not change
// while it runs; whoever changes it stops it first.
class BackgroundMatch : public QObject
{
    Q_OBJECT
public:
    // rows: the rows found in the block, ascending; scannedTo: every list row below it has now
    // been tested; done: the last block.
    using Found = std::function<void(const std::vector<int>& rows, int scannedTo, bool done)>;

    explicit BackgroundMatch(QObject* parent = nullptr);
    ~BackgroundMatch() override;

    // Tests the rows from list row from on, or only those of candidates (list rows, ascending)
    // when given; with group, only that playlist group's rows match. found runs on this
    // object's thread.
    void start(const ServiceList& list, const QString& text, const std::optional<QByteArray>& group,
               std::shared_ptr<const std::vector<int>> candidates, int from, Found found);
    // Returns once the search has ended; nothing it found is handed out after it.
    void stop();
    bool isRunning() const { return m_thread.joinable(); }

private:
    void run(const ServiceList& list, const QString& text, const std::optional<QByteArray>& group,
             std::shared_ptr<const std::vector<int>> candidates, int from, int rowCount, quint64 round);

    std::atomic<bool> m_cancelled = false;
    std::jthread m_thread;
    quint64 m_round = 0; // blocks of an earlier search that were still on their way are dropped
    Found m_found;
};
