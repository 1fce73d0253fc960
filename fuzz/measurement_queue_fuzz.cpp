// The measurement queue's files written and read again: records appended (folded into the queue
// entry now and then), the queue emptied, the process restarted, and the journal's last line cut
// short as a power loss would. After each restart the queue holds exactly the records appended
// since it was last emptied (the newest up to its limit), less at most the line that was cut; when
// that line was an emptying, the records it emptied may come back instead.
#include "Analytics/Measurement/MeasurementQueueFile.hpp"
#include "ScratchFolder.hpp"
#include "platform/foundation/UTF8.hpp"

#include <boost/json/object.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <fuzzer/FuzzedDataProvider.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    std::error_code ignored;
    std::filesystem::remove_all(storeFolder(), ignored);
    std::filesystem::create_directories(storeFolder());

    std::deque<std::string> model;
    // The records before the last emptying, while it is the journal's last line.
    std::optional<std::deque<std::string>> beforeEmptying;
    auto queue = open();
    std::int64_t time = 1700000000000;
    while (input.remaining_bytes() > 0) {
        const int operation = input.ConsumeIntegralInRange(0, 9);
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
            beforeEmptying.reset();
            while (model.size() > limit) {
                model.pop_front();
            }
        } else if (operation == 7) {
            queue->replace(input.ConsumeBool() ? "" : "[]");
            beforeEmptying = model;
            model.clear();
        } else {
            const bool cut = operation == 9;
            queue.reset();
            const auto journal = storeFolder() / "queue.journal";
            if (cut && std::filesystem::exists(journal) && std::filesystem::file_size(journal) > 0) {
                std::filesystem::resize_file(journal, std::filesystem::file_size(journal) - 1);
            }
            queue = open();
            const std::deque<std::string> found = recordsOf(*queue);
            std::deque<std::string> shorter = model;
            if (!shorter.empty()) {
                shorter.pop_back();
            }
            const bool emptyingCut = cut && beforeEmptying && found == *beforeEmptying;
            if (found != model && !(cut && found == shorter) && !emptyingCut) {
                std::abort();
            }
            model = found;
            if (cut) {
                beforeEmptying.reset(); // the emptying, if last, is cut short now: it no longer counts
            }
        }
        if (asText(model) != asText(recordsOf(*queue))) {
            std::abort();
        }
    }
    return 0;
}
