/*
 * Tests the life of a store file: where it is placed, that rows survive reopening, what happens
 * with no store loaded, and how an unusable file is replaced. A container is built, given a store
 * description and then loaded; until loading succeeds its context answers with noStore. For
 * unusable files the expected path is that the old file is renamed with a suffix, one line goes to
 * stderr, and an empty store takes its place.
 */
#include "StoreFixture.hpp"

#include "platform/foundation/Sandbox.hpp"

#include <sqlite3.h>

namespace store_test {
namespace {

using platform::FetchRequest;
using platform::StoreError;

using ContainerTest = StoreTest;

TEST_F(ContainerTest, DefaultStoreIsNamedAfterTheModelInApplicationSupport) {
    platform::PersistentContainer container("OrvoTVModel", sampleModel());
    EXPECT_EQ(container.storeDescription().url,
              platform::Sandbox::applicationSupport() / "OrvoTVModel.sqlite");
    // Building a container just works out the path; the store is opened by loadPersistentStores().
    EXPECT_FALSE(container.isLoaded());
}

TEST_F(ContainerTest, RowsSurviveARestartAndTheJournalIsWal) {
    auto& context = open();
    for (int i = 0; i < 50; ++i) {
        insert(context, "row " + std::to_string(i), i);
    }
    ASSERT_FALSE(context.save());
    auto& reopened = open();
    EXPECT_EQ(reopened.fetch(FetchRequest::forEntity("Item")).value().size(), 50u);

    sqlite3* db = nullptr;
    // A second, plain connection to the file that the container still has open. WAL mode is
    // recorded in the database file itself, so this connection sees it without setting it.
    ASSERT_EQ(sqlite3_open(storeFile().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    // The statement has to go first: sqlite3_close refuses with SQLITE_BUSY while a prepared
    // statement is left.
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

TEST_F(ContainerTest, WithoutAStoreEveryOperationFails) {
    platform::PersistentContainer container("Sample", sampleModel());
    // This reference is taken before loading and used again after the failed load, where it must
    // still answer noStore.
    auto& context = container.viewContext();
    EXPECT_EQ(context.insertNewObject("Item").error().code, StoreError::Code::noStore);
    EXPECT_EQ(context.fetch(FetchRequest::forEntity("Item")).error().code, StoreError::Code::noStore);

    // A folder that cannot be made (a file stands in its place) is an error value, not a crash.
    writeFile(folder_ / "blocked", "a file, not a folder");
    container.setStoreDescription({folder_ / "blocked" / "Sample.sqlite"});
    auto failure = container.loadPersistentStores();
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->code, StoreError::Code::io);
    EXPECT_FALSE(container.isLoaded());
    EXPECT_EQ(context.insertNewObject("Item").error().code, StoreError::Code::noStore);
}

// Writes a store of the sample model with enough rows to span many pages, and closes it.
std::string makeFullStore(StoreTest& test, std::unique_ptr<platform::PersistentContainer>& container,
                          const std::filesystem::path& file) {
    // Uses the caller's container and leaves it empty on return. The checks are EXPECT and not
    // ASSERT because ASSERT needs a function that returns void.
    container = std::make_unique<platform::PersistentContainer>("Sample", sampleModel());
    container->setStoreDescription({file});
    EXPECT_FALSE(container->loadPersistentStores());
    for (int i = 0; i < 400; ++i) {
        auto object = container->viewContext().insertNewObject("Item").value();
        // 400 names of 200 characters make 80,000 bytes of text, well above the 40,000 that the
        // truncation case asks for. The letter cycles with i, so row 27 is filled with b.
        EXPECT_FALSE(object->setValue("name", std::string(200, static_cast<char>('a' + i % 26))));
    }
    EXPECT_FALSE(container->viewContext().save());
    // Closing comes before reading: when the last connection closes, SQLite moves the journal's
    // pages into the main file, and an earlier read could miss rows.
    container.reset();
    (void)test;
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(ContainerTest, AnUnusableFileIsSetAsideAndTheStoreMadeAnew) {
    // Keeps the entity name Item and changes the type of name to an integer, so a check of entity
    // names alone would not notice the difference.
    auto otherModel = [] {
        return platform::ManagedObjectModel::make(
                   {platform::EntityDescription("Item", {{"name", platform::AttributeType::integer64}})})
            .value();
    };
    struct Case {
        const char* label;
        std::function<void()> damage;
        const char* suffix;
    };
    // The suffix tells the two outcomes apart: .corrupt for files that cannot be read as a
    // database, .incompatible for readable databases whose tables do not fit the model.
    const Case cases[] = {
        {"garbage bytes",
         [&] {
             std::string garbage;
             // Whole sentences of 31 characters are added until the size reaches 8192, which takes
             // 265 of them and gives 8215 bytes.
             while (garbage.size() < 8192) {
                 garbage += "this is not a database at all. ";
             }
             writeFile(storeFile(), garbage);
             writeFile(storeFile().string() + "-wal", "stale journal");
         },
         ".corrupt"},
        {"a valid header over garbage",
         [&] { writeFile(storeFile(), std::string("SQLite format 3\0", 16) + std::string(4080, '\x7f')); },
         ".corrupt"},
        {"a truncated database",
         [&] {
             auto bytes = makeFullStore(*this, container_, storeFile());
             ASSERT_GT(bytes.size(), 40000u);
             // Half the file keeps an intact header and first pages, so the damage shows only by
             // looking past the start.
             writeFile(storeFile(), bytes.substr(0, bytes.size() / 2));
         },
         ".corrupt"},
        {"a store of another model",
         [&] {
             // A local container, so the file is closed again when the lambda ends and before its
             // bytes are read.
             platform::PersistentContainer other("Sample", otherModel());
             other.setStoreDescription({storeFile()});
             ASSERT_FALSE(other.loadPersistentStores());
         },
         ".incompatible"},
        {"a database of some other program",
         [&] {
             sqlite3* db = nullptr;
             sqlite3_open(storeFile().c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE accounts (id INTEGER)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         },
         ".incompatible"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The previous case leaves its container open. It has to close before its folder is
        // deleted, and the fresh folder keeps an earlier set-aside file from satisfying this case.
        container_.reset();
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        c.damage();
        // Read before open(), which moves this file away and puts a new one at the same path.
        auto damaged = readFile(storeFile());

        ::testing::internal::CaptureStderr();
        auto& context = open();
        auto diagnostics = ::testing::internal::GetCapturedStderr();

        std::filesystem::path setAside = storeFile().string() + c.suffix;
        EXPECT_TRUE(readFile(setAside) == damaged); // binary: no dump on failure
        EXPECT_NE(readFile(storeFile().string() + "-wal"),
                  "stale journal"); // never replayed into the new store
        EXPECT_NE(diagnostics.find("set aside as Sample.sqlite" + std::string(c.suffix)), std::string::npos)
            << diagnostics;
        // One newline means one line of diagnostics per replaced file.
        EXPECT_EQ(std::count(diagnostics.begin(), diagnostics.end(), '\n'), 1);
        EXPECT_TRUE(context.fetch(FetchRequest::forEntity("Item")).value().empty());
        // The replacement must be a working store, so a row is written and read back after another
        // reopening.
        insert(context, "fresh", 1);
        ASSERT_FALSE(context.save());
        EXPECT_EQ(names(open().fetch(FetchRequest::forEntity("Item")).value()),
                  std::vector<std::string>{"fresh"});
    }
}

TEST_F(ContainerTest, AnEmptyFileIsAnEmptyStore) {
    writeFile(storeFile(), "");
    ::testing::internal::CaptureStderr();
    auto& context = open();
    // SQLite takes a file of zero bytes as an empty database, so nothing is reported and nothing
    // is set aside.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    insert(context, "first", 1);
    EXPECT_FALSE(context.save());
    EXPECT_FALSE(std::filesystem::exists(storeFile().string() + ".corrupt"));
}

} // namespace
} // namespace store_test
