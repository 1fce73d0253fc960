/*
 * Drives BookmarkManager's fetch of all bookmarks against scripted answers and checks the five
 * stored lists together with the success notification. Both tests go through fetch(), which
 * scripts one answer, starts the request and drains the work. The observer added in SetUp counts
 * posts and copies the lists at the moment of posting, so the tests can tell what was already
 * written by then.
 */
#include "Core/Storage/BookmarkManager.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

#include "platform/foundation/NotificationCenter.hpp"
#include "support/ScriptedAppFixture.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using support::ScriptedAnswer;
using Ids = std::vector<std::int64_t>;

const std::string kOk = R"("status":{"code":0,"message_client":"","message_server":""})";

// The five lists as stored, in the order they are written.
struct StoredLists {
    // An absent list (nullopt) and a stored empty list compare as different, and the tests rely on
    // that.
    std::optional<Ids> program, episode, extra, clip, photo;
    bool operator==(const StoredLists&) const = default;
};

// The values fill StoredLists by position, so this order must follow the field order: program,
// episode, extra, clip, photo.
StoredLists readLists() {
    return {Defaults::get(DefaultsKeys::bookmarkProgramArray),
            Defaults::get(DefaultsKeys::bookmarkEpisodeArray),
            Defaults::get(DefaultsKeys::bookmarkExtraArray), Defaults::get(DefaultsKeys::bookmarkClipArray),
            Defaults::get(DefaultsKeys::bookmarkPhotoArray)};
}

class BookmarkManagerTest : public support::ScriptedAppFixture {
protected:
    void SetUp() override {
        ScriptedAppFixture::SetUp();
        observer = platform::NotificationCenter::defaultCenter().addObserver(
            BookmarkManager::kRequestAllBookmarkSuccessNotification, [this](const platform::Notification&) {
                ++posts;
                // Read inside the callback: a list written only after the post would be missing or
                // stale here, though a later readLists() would find it.
                listsWhenPosted = readLists();
            });
    }

    // One fetch against `answer`; true when the fetch posted.
    bool fetch(const ScriptedAnswer& answer) {
        // Drops earlier requests and scripts, so the count of one below covers this fetch alone.
        service().clear();
        service().get("/api/v1/bookmarks", answer);
        const int before = posts;
        BookmarkManager::shared().requestAllBookmark();
        EXPECT_TRUE(drain());
        EXPECT_EQ(service().requests().size(), 1u);
        return posts > before;
    }

    platform::ObserverToken observer;
    int posts = 0;
    StoredLists listsWhenPosted;
};

TEST_F(BookmarkManagerTest, ASuccessfulFetchWritesAllFiveListsThenPostsOnce) {
    // An empty list, not nullopt: a kind the answer leaves out is expected to be written as empty.
    const Ids none;
    const struct {
        const char* name;
        std::string body;
        StoredLists lists;
    } cases[] = {
        {"every kind",
         R"({"data":{"bookmark":{"program":[7],"extra":[21],"clip":[31],"episode":[2,4],"photo":[9]},"history":{}},)" +
             kOk + "}",
         {Ids{7}, Ids{2, 4}, Ids{21}, Ids{31}, Ids{9}}},
        {"only episodes",
         R"({"data":{"bookmark":{"episode":[3]},"history":{}},)" + kOk + "}",
         {none, Ids{3}, none, none, none}},
        {"no data", "{" + kOk + "}", {none, none, none, none, none}},
        {"data without bookmark", R"({"data":{"history":{}},)" + kOk + "}", {none, none, none, none, none}},
    };
    // The cases share one store, so their order matters. After "every kind" has stored program 7,
    // "only episodes" must replace it with an empty list.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = posts;
        ASSERT_TRUE(fetch(ScriptedAnswer::jsonText(c.body)));
        EXPECT_EQ(posts, before + 1);
        EXPECT_EQ(listsWhenPosted, c.lists);
        EXPECT_EQ(readLists(), c.lists);
    }
}

TEST_F(BookmarkManagerTest, AFailedFetchChangesNothingAndPostsNothing) {
    // Five different non-empty lists, so that clearing, overwriting or swapping any one of them
    // breaks the comparison.
    const StoredLists earlier{Ids{1}, Ids{2}, Ids{3}, Ids{4}, Ids{5}};
    Defaults::set(DefaultsKeys::bookmarkProgramArray, *earlier.program);
    Defaults::set(DefaultsKeys::bookmarkEpisodeArray, *earlier.episode);
    Defaults::set(DefaultsKeys::bookmarkExtraArray, *earlier.extra);
    Defaults::set(DefaultsKeys::bookmarkClipArray, *earlier.clip);
    Defaults::set(DefaultsKeys::bookmarkPhotoArray, *earlier.photo);
    const struct {
        const char* name;
        ScriptedAnswer answer;
    } cases[] = {
        {"a refusal", ScriptedAnswer::statusBlock(200, 5, "No bookmark", "")},
        {"data without history",
         ScriptedAnswer::jsonText(R"({"data":{"bookmark":{"episode":[9]}},)" + kOk + "}")},
        {"not JSON", ScriptedAnswer::jsonText("<html>")},
        {"a reset connection", ScriptedAnswer::failed(kits::http::ErrorKind::networkConnectionLost)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(fetch(c.answer));
        EXPECT_EQ(readLists(), earlier);
    }
    EXPECT_EQ(posts, 0);
}

} // namespace
} // namespace orvo::testing
