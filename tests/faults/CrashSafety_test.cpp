#include "support/CrashLoop.hpp"

#include "support/TestSandbox.hpp"

#include "platform/foundation/Keychain.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/store/PersistentContainer.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace faults {
namespace {

constexpr int kDefaultRounds = 15;
constexpr int kSlots = 8;

// Write n puts value(n) under slot n % kSlots; a large value makes a long write to be killed in.
std::string slotKey(int slot) {
    return "slot" + std::to_string(slot);
}
std::string valueFor(int n) {
    static const std::string padding(16 * 1024, 'x');
    return std::to_string(n) + ":" + padding;
}
// The newest write of `slot` among writes 1..m, if any.
std::optional<int> newestOf(int slot, int m) {
    int n = m - ((m % kSlots) - slot + kSlots) % kSlots;
    return n >= 1 ? std::optional<int>(n) : std::nullopt;
}

// Checks a key-value store after a kill: it holds every acknowledged write, and the write in flight
// either whole or not at all, in every key. Returns the newest write it holds.
int checkSlots(const std::function<std::optional<std::string>(const std::string&)>& read, int acknowledged) {
    const int inFlight = acknowledged + 1;
    const int holds = read(slotKey(inFlight % kSlots)) == valueFor(inFlight) ? inFlight : acknowledged;
    for (int slot = 0; slot < kSlots; ++slot) {
        const std::optional<int> newest = newestOf(slot, holds);
        const std::optional<std::string> value = read(slotKey(slot));
        EXPECT_EQ(value.has_value(), newest.has_value())
            << "slot " << slot << ", acknowledged " << acknowledged;
        if (value && newest) {
            EXPECT_EQ(value->substr(0, value->find(':')), std::to_string(*newest))
                << "slot " << slot << ", acknowledged " << acknowledged;
            EXPECT_EQ(*value, valueFor(*newest)) << "slot " << slot << " torn";
        }
    }
    return holds;
}

double secondsOf(const std::function<void()>& work) {
    const auto started = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

class CrashSafetyTest : public ::testing::Test {
protected:
    support::TestSandbox sandbox_;
    const std::filesystem::path& folder_ = sandbox_.path();
};

TEST_F(CrashSafetyTest, UserDefaultsKeepEveryAcknowledgedWriteThroughKills) {
    const auto path = folder_ / "Library/Preferences/crash.json";
    CrashLoop loop;
    loop.rounds = crashLoops(kDefaultRounds);
    loop.writeSeconds = secondsOf([&] { platform::UserDefaults(path).setString(slotKey(0), valueFor(0)); });
    std::filesystem::remove(path);
    loop.write = [&](int n) {
        static platform::UserDefaults writer(path);
        writer.setString(slotKey(n % kSlots), valueFor(n));
    };
    loop.check = [&](int acknowledged) {
        platform::UserDefaults reloaded(path);
        auto aside = path;
        aside += ".corrupt";
        EXPECT_FALSE(std::filesystem::exists(aside)) << "the store was found torn";
        return checkSlots([&](const std::string& key) { return reloaded.string(key); }, acknowledged);
    };
    loop.run();
}

TEST_F(CrashSafetyTest, KeychainKeepsEveryAcknowledgedWriteThroughKills) {
    const auto path = folder_ / "Library/Keychain/crash.json";
    CrashLoop loop;
    loop.rounds = crashLoops(kDefaultRounds);
    loop.writeSeconds =
        secondsOf([&] { EXPECT_TRUE(platform::Keychain(path).set(slotKey(0), valueFor(0))); });
    std::filesystem::remove(path);
    loop.write = [&](int n) {
        static platform::Keychain writer(path);
        if (!writer.set(slotKey(n % kSlots), valueFor(n))) {
            std::_Exit(2); // not saved: never acknowledge it
        }
    };
    loop.check = [&](int acknowledged) {
        platform::Keychain reloaded(path);
        return checkSlots([&](const std::string& key) { return reloaded.get(key); }, acknowledged);
    };
    loop.run();
}

// One answer row of a query on the database file, as a new launch would open it (recovering the
// WAL); "cannot open" when the file does not open or the query fails.
std::string firstRowOf(const std::filesystem::path& file, const char* query) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, query, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            result.clear();
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                const auto* text = sqlite3_column_text(statement, column);
                result +=
                    (column > 0 ? " " : "") + std::string(text ? reinterpret_cast<const char*>(text) : "-");
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

platform::ManagedObjectModel entryModel() {
    auto model = platform::ManagedObjectModel::make({platform::EntityDescription(
        "Entry", {{"n", platform::AttributeType::integer64}, {"text", platform::AttributeType::string}})});
    EXPECT_TRUE(model.ok());
    return std::move(model).value();
}

std::unique_ptr<platform::PersistentContainer> openCache(const std::filesystem::path& file) {
    auto container = std::make_unique<platform::PersistentContainer>("Crash", entryModel());
    container->setStoreDescription({file});
    auto failure = container->loadPersistentStores();
    EXPECT_FALSE(failure.has_value()) << failure->description;
    return container;
}

// Each save inserts one row; after a kill the rows are exactly 1..m, m the last acknowledged save
// or the one in flight. The check counts in SQL, so that a round costs about the same however many
// rows the earlier rounds left (1,000 rounds stay within minutes).
TEST_F(CrashSafetyTest, CacheDatabaseStaysWholeThroughKills) {
    const auto file = folder_ / "Library/Application Support/Crash.sqlite";
    std::filesystem::create_directories(file.parent_path());
    CrashLoop loop;
    loop.rounds = crashLoops(kDefaultRounds);
    auto insert = [](platform::ManagedObjectContext& context, int n) {
        auto row = context.insertNewObject("Entry");
        if (!row.ok() || row.value()->setValue("n", static_cast<std::int64_t>(n)) ||
            row.value()->setValue("text", "entry " + std::to_string(n)) || context.save()) {
            std::_Exit(2);
        }
    };
    // A round's child opens the database the earlier rounds made, then saves: timed on a database
    // made beforehand (making one costs far more, and would stretch every round).
    const auto timing = folder_ / "timing.sqlite";
    insert(openCache(timing)->viewContext(), 1);
    loop.writeSeconds = secondsOf([&] { insert(openCache(timing)->viewContext(), 2); });
    loop.write = [&](int n) {
        static std::unique_ptr<platform::PersistentContainer> writer = openCache(file);
        insert(writer->viewContext(), n);
    };
    loop.check = [&](int acknowledged) {
        if (!std::filesystem::exists(file)) { // killed before its first save made the file
            EXPECT_EQ(acknowledged, 0);
            return 0;
        }
        EXPECT_EQ(firstRowOf(file, "PRAGMA integrity_check"), "ok");
        openCache(file); // the app's store opens it
        // Rows 1..m, each once: as many rows as distinct numbers, the least 1 and the greatest m.
        const std::string summary =
            firstRowOf(file, "SELECT COUNT(*), COUNT(DISTINCT n), MIN(n), MAX(n) FROM \"Entry\"");
        int holds = -1, distinct = -1, least = -1, greatest = -1;
        std::sscanf(summary.c_str(), "%d %d %d %d", &holds, &distinct, &least, &greatest);
        if (summary.starts_with("0 ")) {
            least = greatest = holds = distinct = 0;
        }
        EXPECT_TRUE(holds == acknowledged || holds == acknowledged + 1)
            << summary << ": " << acknowledged << " saves acknowledged";
        EXPECT_EQ(distinct, holds) << summary;
        EXPECT_EQ(greatest, holds) << summary;
        EXPECT_EQ(least, holds > 0 ? 1 : 0) << summary;
        return holds;
    };
    loop.run();
}

} // namespace
} // namespace faults
