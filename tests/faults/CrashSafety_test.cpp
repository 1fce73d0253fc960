#include "CrashLoop.hpp"

#include "support/TestSandbox.hpp"

#include "platform/foundation/Keychain.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/store/PersistentContainer.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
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

// PRAGMA integrity_check on the database file, as a new launch would open it (recovering the WAL).
std::string integrityOf(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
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

// Each save inserts one row (small, so that checking the whole table stays quick over many rounds);
// after a kill the rows are exactly 1..m, m the last acknowledged save or the one in flight.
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
    loop.writeSeconds = secondsOf([&] {
        auto cache = openCache(folder_ / "timing.sqlite");
        insert(cache->viewContext(), 1);
    });
    loop.write = [&](int n) {
        static std::unique_ptr<platform::PersistentContainer> writer = openCache(file);
        insert(writer->viewContext(), n);
    };
    loop.check = [&](int acknowledged) {
        if (!std::filesystem::exists(file)) { // killed before its first save made the file
            EXPECT_EQ(acknowledged, 0);
            return 0;
        }
        EXPECT_EQ(integrityOf(file), "ok");
        auto cache = openCache(file);
        auto request = platform::FetchRequest::forEntity("Entry");
        request.sortDescriptors = {{"n", true}};
        auto rows = cache->viewContext().fetch(request);
        EXPECT_TRUE(rows.ok());
        const int holds = static_cast<int>(rows.value().size());
        EXPECT_TRUE(holds == acknowledged || holds == acknowledged + 1)
            << holds << " rows, " << acknowledged << " saves acknowledged";
        for (int i = 0; i < holds; ++i) {
            EXPECT_EQ(rows.value()[static_cast<std::size_t>(i)]->integerValue("n"), i + 1) << "row " << i;
        }
        return holds;
    };
    loop.run();
}

} // namespace
} // namespace faults
