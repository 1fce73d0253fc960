#include "Analytics/Measurement/MeasurementQueueFile.hpp"

#include "platform/foundation/MD5.hpp"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace orvo {

namespace {

constexpr std::string_view journalHeader = "zkda-journal ";
// A journal line that empties the queue; "emptied []" leaves it reading as "[]".
constexpr std::string_view emptiedMarker = "emptied";

std::string headerFor(const std::string& queueText) {
    return std::string(journalHeader) + platform::md5Hex(queueText) + "\n";
}

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = ::write(fd, text.data(), text.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

// A journal line's record, when it is a whole one: "<time text> <JSON object>".
std::optional<std::pair<std::string, std::string>> journalLine(std::string_view line) {
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos || space == 0) {
        return std::nullopt;
    }
    boost::system::error_code error;
    const boost::json::value record = boost::json::parse(line.substr(space + 1), error);
    if (error || !record.is_object()) {
        return std::nullopt;
    }
    return std::make_pair(std::string(line.substr(0, space)), boost::json::serialize(record));
}

// The text an "emptied" line leaves the queue reading as, when the line is one.
std::optional<std::string> emptiedLine(std::string_view line) {
    if (line == emptiedMarker) {
        return std::string();
    }
    if (line.starts_with(emptiedMarker) && line.substr(emptiedMarker.size()) == " []") {
        return std::string("[]");
    }
    return std::nullopt;
}

} // namespace

MeasurementQueueFile::MeasurementQueueFile(DocumentsTextStore store, std::string queueEntry,
                                           std::string lastEventEntry, std::size_t limit)
    : store_(std::move(store)), queueEntry_(std::move(queueEntry)),
      lastEventEntry_(std::move(lastEventEntry)), limit_(limit) {}

MeasurementQueueFile::~MeasurementQueueFile() {
    closeJournal();
}

void MeasurementQueueFile::load() {
    if (loaded_) {
        return;
    }
    loaded_ = true;
    storedText_ = store_.read(queueEntry_).value_or("");
    baseText_ = storedText_;
    lastEventTime_ = store_.read(lastEventEntry_).value_or("");
    storedLastEventTime_ = lastEventTime_;
    if (!storedText_.empty()) {
        boost::system::error_code error;
        const boost::json::value queue = boost::json::parse(storedText_, error);
        if (error || !queue.is_array()) {
            readable_ = false; // sent as it is by the next flush
            return;
        }
        for (const auto& record : queue.as_array()) {
            records_.push_back(boost::json::serialize(record));
        }
    }
    loadJournal();
    if (trim() > 0) {
        baseTextCurrent_ = false;
    }
}

void MeasurementQueueFile::loadJournal() {
    const std::optional<std::string> journal = store_.read(journalEntry());
    if (!journal || !journal->starts_with(headerFor(storedText_))) {
        return; // none yet, or one the queue entry already took in
    }
    std::string_view rest(*journal);
    rest.remove_prefix(headerFor(storedText_).size());
    journalUsable_ = true;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos) {
            journalUsable_ = false; // a line cut short: the next append starts a clean journal
            break;
        }
        const std::string_view text = rest.substr(0, end);
        ++journalLines_;
        if (auto emptied = emptiedLine(text)) {
            records_.clear();
            baseText_ = std::move(*emptied);
            baseTextCurrent_ = true;
        } else if (auto line = journalLine(text)) {
            lastEventTime_ = std::move(line->first);
            records_.push_back(std::move(line->second));
            baseTextCurrent_ = false;
        } else {
            journalUsable_ = false;
        }
        rest.remove_prefix(end + 1);
    }
}

bool MeasurementQueueFile::readable() {
    load();
    return readable_;
}

std::size_t MeasurementQueueFile::count() {
    load();
    return records_.size();
}

std::string MeasurementQueueFile::text() {
    load();
    return !readable_ || baseTextCurrent_ ? baseText_ : recordsText();
}

std::string MeasurementQueueFile::lastEventTime() {
    load();
    return lastEventTime_;
}

std::string MeasurementQueueFile::recordsText() const {
    std::size_t size = 2;
    for (const auto& record : records_) {
        size += record.size() + 1;
    }
    std::string text;
    text.reserve(size);
    text += '[';
    for (const auto& record : records_) {
        if (text.size() > 1) {
            text += ',';
        }
        text += record;
    }
    text += ']';
    return text;
}

std::size_t MeasurementQueueFile::trim() {
    std::size_t dropped = 0;
    while (records_.size() > limit_) {
        records_.pop_front();
        ++dropped;
    }
    return dropped;
}

void MeasurementQueueFile::closeJournal() {
    if (journal_ >= 0) {
        ::close(journal_);
        journal_ = -1;
    }
}

bool MeasurementQueueFile::openJournal() {
    closeJournal();
    if (!journalUsable_) {
        if (!baseTextCurrent_ || baseText_ != storedText_) {
            return compact(); // what the journal held goes into the queue entry first
        }
        return startJournal();
    }
    journal_ = ::open((store_.folder() / journalEntry()).c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    return journal_ >= 0;
}

bool MeasurementQueueFile::startJournal() {
    // The journal on disk, if any, no longer extends the queue entry (or is damaged), so it may go
    // first. The new one holds only its header, so one cut short is merely unusable; writing it in
    // place spares replacing a file, which costs a file system far more than creating one.
    closeJournal();
    store_.remove(journalEntry());
    std::error_code ignored;
    std::filesystem::create_directories(store_.folder(), ignored);
    journal_ = ::open((store_.folder() / journalEntry()).c_str(),
                      O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
    journalLines_ = 0;
    journalUsable_ = journal_ >= 0 && writeAll(journal_, headerFor(storedText_));
    if (!journalUsable_) {
        closeJournal();
    }
    return journalUsable_;
}

bool MeasurementQueueFile::appendLine(const std::string& line) {
    if (!writeAll(journal_, line)) {
        // Part of the line may be there: the next append starts a clean journal.
        journalUsable_ = false;
        closeJournal();
        return false;
    }
    ++journalLines_;
    return true;
}

bool MeasurementQueueFile::compact() {
    closeJournal();
    const std::string text = baseTextCurrent_ ? baseText_ : recordsText();
    if (!storeLastEventTime()) {
        return false;
    }
    if (!store_.write(queueEntry_, text)) {
        return false;
    }
    // From here the old journal no longer matches the queue entry: it is ignored even if the
    // process stops before the new one is in place.
    storedText_ = text;
    baseText_ = text;
    baseTextCurrent_ = true;
    return startJournal();
}

bool MeasurementQueueFile::storeLastEventTime() {
    // The last event's time is otherwise known only from the journal about to go.
    if (lastEventTime_.empty() || lastEventTime_ == storedLastEventTime_) {
        return true;
    }
    if (!store_.write(lastEventEntry_, lastEventTime_)) {
        return false;
    }
    storedLastEventTime_ = lastEventTime_;
    return true;
}

void MeasurementQueueFile::compactWhenLong() {
    if (journalLines_ >= std::max(minimumJournalRecords, records_.size())) {
        compact(); // on failure the journal still holds everything; it is tried again later
    }
}

std::optional<std::size_t> MeasurementQueueFile::append(const std::string& record,
                                                        const std::string& timeText) {
    load();
    if (!readable_ || ((!journalUsable_ || journal_ < 0) && !openJournal())) {
        return std::nullopt;
    }
    if (!appendLine(timeText + " " + record + "\n")) {
        return std::nullopt;
    }
    records_.push_back(record);
    lastEventTime_ = timeText;
    baseTextCurrent_ = false;
    const std::size_t dropped = trim();
    compactWhenLong();
    return dropped;
}

bool MeasurementQueueFile::replace(const std::string& text) {
    load();
    // Emptying is one more journal line; anything else rewrites the queue entry.
    const bool emptying = text.empty() || text == "[]";
    if (emptying && readable_ && ((journalUsable_ && journal_ >= 0) || openJournal()) &&
        appendLine(std::string(emptiedMarker) + (text.empty() ? "\n" : " []\n"))) {
        records_.clear();
        baseText_ = text;
        baseTextCurrent_ = true;
        compactWhenLong();
        return true;
    }
    return rewrite(text);
}

bool MeasurementQueueFile::rewrite(const std::string& text) {
    if (journalLines_ > 0 && !storeLastEventTime()) {
        return false;
    }
    closeJournal();
    store_.remove(journalEntry());
    const bool written = store_.write(queueEntry_, text);
    // A queue entry that could not be written still holds records that were handed on; they may
    // be read again by a later process (sent twice, never lost).
    storedText_ = text;
    baseText_ = text;
    baseTextCurrent_ = true;
    readable_ = true;
    records_.clear();
    journalLines_ = 0;
    journalUsable_ = false;
    return written;
}

} // namespace orvo
