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
}

TEST_F(MeasurementQueueFileTest, EmptyingKeepsTheLastEventTimeAndDropsTheJournal) {
    auto queue = open();
    append(*queue, 1, 3);
    ASSERT_TRUE(queue->replace("[]"));
    EXPECT_EQ(file("queue"), "[]");
    EXPECT_FALSE(std::filesystem::exists(sandbox / "queue.journal"));
    auto later = open();
    EXPECT_EQ(later->text(), "[]");
    EXPECT_EQ(later->lastEventTime(), "3");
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
