#pragma once

#include "Analytics/Measurement/DocumentsTextStore.hpp"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace orvo {

// The measurement SDK's event queue on disk, with the time of the last queued event.
//
// The queue entry holds the queue text (a JSON array) as it stood at the last rewrite; each event
// queued since is appended as one line to a journal beside it ("<entry>.journal"), so queuing costs
// one small append however long the queue is. Emptying the queue into a batch appends one
// "emptied" line to the journal ("emptied" or "emptied []", the text the queue then reads as): the
// records before it are gone. The journal starts with the MD5 of the queue text it extends: when
// the queue entry has been rewritten since (a process stopped between rewriting it and starting
// the next journal), the journal is stale and is ignored, so no record counts twice. Once the
// journal has as many lines as the queue has records (at least 64), both are folded into a new
// queue entry: the work per event stays constant on average.
//
// A process killed at any moment keeps every record whose append returned, and every emptying
// that returned stays done: the appends are plain writes, the rewrites go through a temporary
// file and a rename. A journal line cut short (a power loss) is left out when the queue is read.
// Nothing here waits for the disk.
//
// The queue is read once, on first use; main thread only.
class MeasurementQueueFile {
public:
    static constexpr std::size_t minimumJournalRecords = 64;

    // `queueEntry` and `lastEventEntry` name the two entries in `store`'s folder; the queue keeps
    // at most `limit` records, the newest.
    MeasurementQueueFile(DocumentsTextStore store, std::string queueEntry, std::string lastEventEntry,
                         std::size_t limit);
    ~MeasurementQueueFile();
    MeasurementQueueFile(const MeasurementQueueFile&) = delete;
    MeasurementQueueFile& operator=(const MeasurementQueueFile&) = delete;

    // False when the stored queue text is not a JSON array; it then takes no record.
    bool readable();
    std::size_t count();
    // The queue text: as stored while nothing was queued or dropped since it was written, else
    // the records as a compact JSON array. Empty when nothing was ever stored.
    std::string text();
    // The time text of the last queued event (empty when none is known).
    std::string lastEventTime();

    // Appends one record (compact JSON object text) queued at `timeText`; when more than the limit
    // are then queued, the oldest go and their number is returned. None when the record could not
    // be written (nothing changes then).
    std::optional<std::size_t> append(const std::string& record, const std::string& timeText);
    // Replaces the queue with `text` (an empty queue: "" or "[]"); false when it could not be
    // written.
    bool replace(const std::string& text);

    std::string journalEntry() const { return queueEntry_ + ".journal"; }

private:
    void load();
    void loadJournal();
    bool openJournal();
    bool startJournal();
    bool storeLastEventTime();
    bool appendLine(const std::string& line);
    bool compact();
    void compactWhenLong();
    bool rewrite(const std::string& text);
    void closeJournal();
    std::string recordsText() const;
    std::size_t trim();

    DocumentsTextStore store_;
    std::string queueEntry_;
    std::string lastEventEntry_;
    std::size_t limit_;

    bool loaded_ = false;
    bool readable_ = true;
    std::string storedText_; // the queue entry as read or last written
    std::string
        baseText_; // text() while nothing was queued or dropped since the queue entry or the last emptying
    bool baseTextCurrent_ = true;     // text() is baseText_
    std::deque<std::string> records_; // every queued record, oldest first
    std::size_t journalLines_ = 0;    // lines in the journal after its header
    std::string lastEventTime_;
    std::string storedLastEventTime_; // as the last-event entry holds it
    bool journalUsable_ = false;      // the journal on disk extends the queue entry and ends cleanly
    int journal_ = -1;                // open for appending while usable
};

} // namespace orvo
