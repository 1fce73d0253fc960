// The measurement queue's files: the queue entry, the journal of records appended since, and what a
// process started later reads from them.
#include "Analytics/Measurement/MeasurementQueueFile.hpp"

#include "support/TestSandbox.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace analytics_test {
namespace {

using orvo::MeasurementQueueFile;

constexpr std::size_t limit = 100;

class MeasurementQueueFileTest : public ::testing::Test {
protected:
    std::unique_ptr<MeasurementQueueFile> open() const {
        return std::make_unique<MeasurementQueueFile>(orvo::DocumentsTextStore(sandbox.path()), "queue",
                                                      "last", limit);
    }
    static std::string record(int n) {
        return R"({"tsclient":)" + std::to_string(n) + R"(,"label":"pause"})";
    }
    static std::string queueOf(int first, int last) {
        std::string text = "[";
        for (int n = first; n <= last; ++n) {
            text += (n > first ? "," : "") + record(n);
        }
        return text + "]";
    }
    std::string file(const std::string& name) const {
        std::ifstream in(sandbox / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void writeFile(const std::string& name, const std::string& text) const {
        std::ofstream(sandbox / name, std::ios::binary | std::ios::trunc) << text;
    }
    // Appends records first..last, each queued at its own number.
    static void append(MeasurementQueueFile& queue, int first, int last) {
        for (int n = first; n <= last; ++n) {
            ASSERT_TRUE(queue.append(record(n), std::to_string(n)));
        }
    }

    support::TestSandbox sandbox;
};

TEST_F(MeasurementQueueFileTest, ALaterProcessReadsEveryAppendedRecordOnce) {
    struct Case {
        const char* name;
        int appended;
        int firstKept;
    };
    const std::vector<Case> cases{
        {"a few, all in the journal", 5, 1},
        {"enough to fold the journal into the queue entry", 70, 1},
        {"more than the limit: the newest stay", 250, 151},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(sandbox / "queue");
        std::filesystem::remove_all(sandbox / "queue.journal");
        {
            auto queue = open();
            append(*queue, 1, c.appended);
            EXPECT_EQ(queue->text(), queueOf(c.firstKept, c.appended));
        }
        auto later = open();
        EXPECT_EQ(later->text(), queueOf(c.firstKept, c.appended));
        EXPECT_EQ(later->count(), static_cast<std::size_t>(c.appended - c.firstKept + 1));
        EXPECT_EQ(later->lastEventTime(), std::to_string(c.appended));
        // And it goes on appending where the earlier one stopped.
        append(*later, c.appended + 1, c.appended + 1);
        EXPECT_EQ(open()->text(),
                  queueOf(std::max(c.firstKept, c.appended + 2 - static_cast<int>(limit)), c.appended + 1));
    }
}

TEST_F(MeasurementQueueFileTest, DamagedJournalLinesAreLeftOutAndTheOthersKept) {
    struct Case {
        const char* name;
        std::string damage; // appended to a journal holding records 1 and 2
        std::string expected;
    };
    const std::vector<Case> cases{
        {"a last line cut short", R"(3 {"tsclient":3,"lab)", queueOf(1, 2)},
        {"a line that is not a record", "3 not json\n" + std::string("4 ") + record(4) + "\n",
         "[" + record(1) + "," + record(2) + "," + record(4) + "]"},
        {"a line with no time", record(3) + "\n", queueOf(1, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(sandbox / "queue");
        std::filesystem::remove_all(sandbox / "queue.journal");
        append(*open(), 1, 2);
        writeFile("queue.journal", file("queue.journal") + c.damage);

        auto later = open();
        EXPECT_EQ(later->text(), c.expected);
        // The next record does not join a damaged line.
        append(*later, 9, 9);
        EXPECT_EQ(open()->text(), c.expected.substr(0, c.expected.size() - 1) + "," + record(9) + "]");
    }
}

TEST_F(MeasurementQueueFileTest, AJournalTheQueueEntryAlreadyTookInIsIgnored) {
    append(*open(), 1, 3);
    const std::string journal = file("queue.journal");
    // A process stopped after folding the journal into the queue entry, before starting a new one.
    writeFile("queue", queueOf(1, 3));
    writeFile("queue.journal", journal);
    EXPECT_EQ(open()->text(), queueOf(1, 3)) << "no record counts twice";

    // The same after an emptying: the queue entry was rewritten as "[]" with the journal still
    // holding the records and the emptying.
    auto queue = open();
    append(*queue, 4, 5);
    ASSERT_TRUE(queue->replace("[]"));
    append(*queue, 6, 6);
    queue.reset();
    const std::string emptiedJournal = file("queue.journal");
    writeFile("queue", queueOf(6, 6));
    writeFile("queue.journal", emptiedJournal);
    EXPECT_EQ(open()->text(), queueOf(6, 6)) << "no record counts twice";
}

TEST_F(MeasurementQueueFileTest, EmptyingHoldsForALaterProcessAndKeepsTheLastEventTime) {
    struct Case {
        const char* name;
        int rounds;          // each appends three records and empties the queue
        std::string emptied; // what the queue is emptied to
        int appendedAfter;   // records appended after the last emptying
        std::string expected;
    };
    const std::vector<Case> cases{
        {"emptied", 1, "", 0, ""},
        {"emptied to an empty array", 1, "[]", 0, "[]"},
        {"emptied, then appended to", 1, "", 2, queueOf(100, 101)},
        {"emptied often enough to fold the journal", 40, "[]", 0, "[]"},
        {"emptied often, then appended to", 40, "", 2, queueOf(100, 101)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* name : {"queue", "queue.journal", "last"}) {
            std::filesystem::remove_all(sandbox / name);
        }
        {
            auto queue = open();
            for (int round = 0; round < c.rounds; ++round) {
                append(*queue, round * 3 + 1, round * 3 + 3);
                ASSERT_TRUE(queue->replace(c.emptied));
                EXPECT_EQ(queue->text(), c.emptied);
                EXPECT_EQ(queue->count(), 0u);
            }
            append(*queue, 100, 99 + c.appendedAfter);
            EXPECT_EQ(queue->text(), c.expected);
        }
        auto later = open();
        EXPECT_EQ(later->text(), c.expected);
        EXPECT_EQ(later->lastEventTime(),
                  std::to_string(c.appendedAfter > 0 ? 99 + c.appendedAfter : c.rounds * 3));
        // An emptying cut short by a power loss brings the records back: sent twice, never lost.
        append(*later, 200, 200);
        const std::string before = later->text();
        later.reset();
        writeFile("queue.journal", file("queue.journal") + "empt");
        EXPECT_EQ(open()->text(), before);
    }
}

TEST_F(MeasurementQueueFileTest, AQueueEntryThatIsNotAJsonArrayTakesNoRecordAndIsKeptAsItIs) {
    writeFile("queue", "[{\"tsclient\":1");
    auto queue = open();
    EXPECT_FALSE(queue->readable());
    EXPECT_FALSE(queue->append(record(2), "2"));
    EXPECT_EQ(queue->text(), "[{\"tsclient\":1");
    ASSERT_TRUE(queue->replace(""));
    EXPECT_TRUE(queue->readable());
    append(*queue, 3, 3);
    EXPECT_EQ(open()->text(), queueOf(3, 3));
}

} // namespace
} // namespace analytics_test
