/*
 * Takes snapshots of an installation's files and fills its stores with sample data, so that a test
 * can seed first, take a snapshot, and compare it with a later one.
 */
#include "StoredState.hpp"

#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

#include "platform/foundation/Keychain.hpp"
#include "platform/foundation/Sandbox.hpp"
#include "platform/store/PersistentContainer.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace orvo::testing {

StoredState storedState(const std::filesystem::path& root) {
    StoredState state;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            // Binary mode keeps the bytes as they are on disk, since database files are not text.
            std::ifstream in(entry.path(), std::ios::binary);
            state[std::filesystem::relative(entry.path(), root).string()] =
                std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return state;
}

void seedStores() {
    Defaults::set(DefaultsKeys::token, "seeded-session-token");
    EXPECT_TRUE(platform::Keychain::standard().set("newsToken", "seeded-news-token"));

    auto model = platform::ManagedObjectModel::make(
        {platform::EntityDescription("Cached", {{"name", platform::AttributeType::string}})});
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(model.ok());
    platform::PersistentContainer cache("Cache", std::move(model).value());
    // Set before loading, so that the store opens at this path.
    cache.setStoreDescription({platform::Sandbox::applicationSupport() / "Cache.sqlite"});
    ASSERT_FALSE(cache.loadPersistentStores().has_value());
    auto row = cache.viewContext().insertNewObject("Cached");
    ASSERT_TRUE(row.ok());
    // Setting and saving give back a failure if there is one, so false means success.
    EXPECT_FALSE(row.value()->setValue("name", std::string("seeded")));
    EXPECT_FALSE(cache.viewContext().save());
}

} // namespace orvo::testing
