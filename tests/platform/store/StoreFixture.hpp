/*
 * Gives the store tests a shared model, a folder of their own and small helpers for rows and
 * files. A test calls open() to get a context, inserts and saves, then calls open() again to read
 * back what reached the file. The container is owned by the fixture, so each open() ends the
 * context returned by the one before.
 */
#pragma once

#include "platform/foundation/Sandbox.hpp"
#include "platform/store/PersistentContainer.hpp"
#include "support/TestSandbox.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace store_test {

// A model with one attribute of every type, and a second entity.
inline platform::ManagedObjectModel sampleModel() {
    using platform::AttributeType;
    auto model = platform::ManagedObjectModel::make({
        platform::EntityDescription("Item", {{"name", AttributeType::string},
                                             {"count", AttributeType::integer32},
                                             {"small", AttributeType::integer16},
                                             {"big", AttributeType::integer64},
                                             {"ratio", AttributeType::doubleType},
                                             {"flag", AttributeType::boolean},
                                             {"created", AttributeType::date}}),
        platform::EntityDescription("Note", {{"text", AttributeType::string}}),
    });
    // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(model.ok());
    return std::move(model).value();
}

// Each test gets its own folder and a container over "<folder>/Sample.sqlite".
class StoreTest : public ::testing::Test {
protected:
    // Points the sandbox at this test's folder, so paths derived from it, such as application
    // support, also land there.
    void SetUp() override { platform::Sandbox::setRoot(folder_); }
    void TearDown() override { container_.reset(); }

    std::filesystem::path storeFile() const { return folder_ / "Sample.sqlite"; }

    // Opens (or reopens, after dropping the previous one) the container.
    platform::ManagedObjectContext& open() {
        // The old container goes before the new one is built, so two of them never hold the same
        // file. Unsaved changes go with it.
        container_.reset();
        container_ = std::make_unique<platform::PersistentContainer>("Sample", sampleModel());
        container_->setStoreDescription({storeFile()});
        auto failure = container_->loadPersistentStores();
        // The message is evaluated only when the expectation fails, which is when failure holds a
        // value to read.
        EXPECT_FALSE(failure.has_value()) << failure->description;
        return container_->viewContext();
    }

    // Sets name and count and leaves the other attributes absent. The row stays pending until the
    // caller saves.
    platform::ManagedObjectPtr insert(platform::ManagedObjectContext& context, const std::string& name,
                                      std::int64_t count) {
        auto object = context.insertNewObject("Item");
        EXPECT_TRUE(object.ok());
        EXPECT_FALSE(object.value()->setValue("name", name));
        EXPECT_FALSE(object.value()->setValue("count", count));
        return object.value();
    }

    static std::vector<std::string> names(const std::vector<platform::ManagedObjectPtr>& objects) {
        std::vector<std::string> result;
        for (const auto& object : objects) {
            // A placeholder keeps the result as long as the input, so a missing name shows up in a
            // comparison instead of shortening the list.
            result.push_back(object->stringValue("name").value_or("<none>"));
        }
        return result;
    }

    static void writeFile(const std::filesystem::path& path, const std::string& bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before the caller goes on.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::string readFile(const std::filesystem::path& path) {
        // A file that cannot be opened reads as an empty string, so a missing journal passes a
        // check that it differs from some text.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Order matters here: folder_ refers to the path inside sandbox_, so sandbox_ must be built
    // first, and container_ comes last so that it is destroyed before the folder's owner.
    support::TestSandbox sandbox_;
    const std::filesystem::path& folder_ = sandbox_.path();
    std::unique_ptr<platform::PersistentContainer> container_;
};

} // namespace store_test
