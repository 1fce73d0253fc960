// The measurement queue's files written and read again: records appended (folded into the queue
// entry now and then), the queue emptied, the process restarted, and the journal's last byte cut
// as a power loss would. After each restart the queue holds exactly the records appended since it
// was last emptied (the newest up to its limit); a cut takes back the journal's last whole line.
// Cuts go on eating the same journal while nothing is written, line after line, so the model keeps
// the state each journal line led to (an append or an emptying), back to the state the journal
// started from (the queue entry it extends), then one state per whole line.
#include "Analytics/Measurement/MeasurementQueueFile.hpp"
#include "ScratchFolder.hpp"
#include "platform/foundation/UTF8.hpp"

#include <boost/json/object.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <fuzzer/FuzzedDataProvider.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t limit = 50;

const std::filesystem::path& storeFolder() {
    return scratchFolder("orvo-measurement-queue-fuzz");
}

std::unique_ptr<orvo::MeasurementQueueFile> open() {
    return std::make_unique<orvo::MeasurementQueueFile>(orvo::DocumentsTextStore(storeFolder()), "queue",
                                                        "last", limit);
}

std::string asText(const std::deque<std::string>& records) {
    std::string text = "[";
    for (const auto& record : records) {
        text += (text.size() > 1 ? "," : "") + record;
    }
    return text + "]";
}

// The queue's records as a list of record texts.
std::deque<std::string> recordsOf(orvo::MeasurementQueueFile& queue) {
    std::deque<std::string> records;
    const std::string text = queue.text();
    if (text.empty()) {
        return records;
    }
    const boost::json::value parsed = boost::json::parse(text);
    for (const auto& record : parsed.as_array()) {
        records.push_back(boost::json::serialize(record));
    }
    return records;
}

// The journal's text ("" when there is none).
std::string journalText() {
    std::ifstream in(storeFolder() / "queue.journal", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Whole lines after the journal's header line.
std::size_t wholeLines(const std::string& journal) {
    const auto count = static_cast<std::size_t>(std::count(journal.begin(), journal.end(), '\n'));
    return count > 0 ? count - 1 : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    std::error_code ignored;
    std::filesystem::remove_all(storeFolder(), ignored);
    std::filesystem::create_directories(storeFolder());

    // The state each journal line led to, oldest first, after the state the journal started from;
    // the last is the queue as it stands.
    std::vector<std::deque<std::string>> states{{}};
    std::string journal;
    // After a write: the journal grew by the write's line, or it was started again (folded into
    // the queue entry) holding the write's line or nothing.
    auto written = [&](const std::deque<std::string>& before, const std::deque<std::string>& after) {
        const std::string now = journalText();
        if (now.size() > journal.size() && now.starts_with(journal)) {
            states.push_back(after);
        } else if (wholeLines(now) == 1) {
            states = {before, after};
        } else {
            states = {after};
        }
        journal = now;
    };
    auto queue = open();
    std::int64_t time = 1700000000000;
    while (input.remaining_bytes() > 0) {
        const int operation = input.ConsumeIntegralInRange(0, 9);
        std::deque<std::string> model = states.back();
        if (operation <= 6) {
            boost::json::object record{{"tsclient", ++time}, {"label", input.ConsumeRandomLengthString(24)}};
            const std::string text = boost::json::serialize(record);
            if (!platform::isValidUTF8(text)) {
                continue; // the SDK never appends such a record: it could not be read back
            }
            if (!queue->append(text, std::to_string(time))) {
                std::abort();
            }
            model.push_back(text);
            while (model.size() > limit) {
                model.pop_front();
            }
            written(states.back(), model);
        } else if (operation == 7) {
            queue->replace(input.ConsumeBool() ? "" : "[]");
            written(states.back(), {});
        } else {
            const bool cut = operation == 9;
            queue.reset();
            const auto file = storeFolder() / "queue.journal";
            if (cut && std::filesystem::exists(file) && std::filesystem::file_size(file) > 0) {
                std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1);
            }
            queue = open();
            const std::deque<std::string> found = recordsOf(*queue);
            // A cut that reaches a whole line takes back the state it led to (and keeps eating that
            // line while nothing is written); into the header, the journal no longer counts at all.
            const std::size_t lines = cut ? wholeLines(journalText()) : states.size() - 1;
            while (states.size() > lines + 1) {
                states.pop_back();
            }
            if (found != states.back()) {
                std::abort();
            }
            journal = journalText();
        }
        if (asText(states.back()) != asText(recordsOf(*queue))) {
            std::abort();
        }
    }
    return 0;
}
