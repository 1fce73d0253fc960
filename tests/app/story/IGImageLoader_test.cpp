/*
 * Exercises the story picture loader from address to image view, against a scripted service that
 * serves fixture pictures. An address is escaped, looked up in the shared cache under its escaped
 * form, and fetched only on a miss; a good picture is then cached and set on the view. The tests
 * count requests to tell a cache hit from a download, and step the run loop to see when a picture
 * appears and whether a late answer is dropped. The last test covers the retry button on its own.
 */
#include "Classes/UI/Story/Loader/IGCache.hpp"
#include "Classes/UI/Story/Loader/IGRemoteImage.hpp"
#include "Classes/UI/Story/Loader/IGRetryLoaderButton.hpp"
#include "Classes/UI/Story/Loader/IGURLSession.hpp"

#include "TestPaths.hpp"
#include "support/ScriptedAppFixture.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

namespace orvo {
namespace {

using support::ScriptedAnswer;

// Binary mode keeps the picture's bytes unaltered. A file that cannot be opened gives an empty
// string, not an error at this point.
std::string storyPictureBytes(const char* file) {
    std::ifstream in(std::string(ORVO_SOURCE_DIR "/demo-service/fixtures/images/") + file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

ScriptedAnswer storyPicture(const char* file, const char* type) {
    return ScriptedAnswer::text(storyPictureBytes(file), 200, type);
}

const std::string kStoryHost = "https://static.orvo.example";

class IGImageLoaderTest : public support::ScriptedAppFixture {
protected:
    // Turns the callback into a return value by running the loop until the callback has stored its
    // result. If none comes in time, the expectation fails and the caller gets a transfer failure,
    // so it can go on without checking for an empty result.
    IGResult<platform::UIImagePtr> fetch(const std::string& address) {
        std::optional<IGResult<platform::UIImagePtr>> result;
        IGURLSession::instance().fetchImage(address, [&](const auto& r) { result = r; });
        EXPECT_TRUE(support::drainAfter([&] { return result.has_value(); }));
        return result.value_or(IGFailure::transfer("no answer"));
    }
    // The paths of the requests sent from the `from`th on.
    std::vector<std::string> pathsFrom(std::size_t from) {
        // Callers note the request count beforehand and pass it as the start, so earlier traffic
        // is left out; no new request gives an empty list.
        std::vector<std::string> paths;
        for (std::size_t k = from; k < service().requests().size(); ++k) {
            paths.push_back(support::ScriptedRequest::of(service().requests()[k]).path);
        }
        return paths;
    }
};

// A space becomes %20, an address already holding %20 is not escaped again into %2520, and #
// becomes %23 so that the rest of the name is not cut off as a fragment.
TEST_F(IGImageLoaderTest, AddressesAreEscapedOnceAndCachedUnderThatForm) {
    service().get("/images/story/a%20b.png", storyPicture("avatars/avatar-1.png", "image/png"));
    service().get("/images/story/c%23d.jpg", storyPicture("posters/poster-1.jpg", "image/jpeg"));
    const struct {
        std::string address;
        std::string path;
    } cases[] = {
        {kStoryHost + "/images/story/a b.png", "/images/story/a%20b.png"},
        {kStoryHost + "/images/story/a%20b.png", "/images/story/a%20b.png"},
        {kStoryHost + "/images/story/c#d.jpg", "/images/story/c%23d.jpg"},
    };
    for (const auto& c : cases) {
        // The first two addresses share one escaped form. Without emptying the cache the second
        // would be a hit, and no request would be seen.
        IGCache::shared().removeAll();
        const auto from = service().requests().size();
        const auto result = fetch(c.address);
        ASSERT_TRUE(result.isSuccess()) << c.address << ": " << result.failure()->localizedDescription;
        EXPECT_EQ(pathsFrom(from), std::vector<std::string>{c.path}) << c.address;
        EXPECT_NE(IGCache::shared().image(IGURLSession::encodedAddress(c.address)), nullptr) << c.address;
    }
    EXPECT_EQ(IGURLSession::instance().dataTasks(), 0u) << "finished transfers leave the task list";
    EXPECT_GT(IGCache::shared().totalCost(), 0u) << "entries carry their pixel bytes";
    // The limit is 100 MiB, which is 104,857,600 bytes.
    EXPECT_EQ(IGCache::shared().costLimit(), 100u * 1024u * 1024u);
}

TEST_F(IGImageLoaderTest, FailuresNameTheirCause) {
    // The status is 200, so this failure has to come from content that is not a picture; the next
    // answer fails by its status.
    service().get("/images/story/page.jpg",
                  ScriptedAnswer::text("<html><body>Not here</body></html>", 200, "text/html"));
    service().get("/images/story/missing.jpg", ScriptedAnswer::text("gone", 404));
    const struct {
        std::string address;
        std::optional<IGError> error;
    } cases[] = {
        {"", IGError::invalidImageURL},
        {"not a url", IGError::invalidImageURL},
        {kStoryHost + "/images/story/page.jpg", IGError::downloadError},
        {kStoryHost + "/images/story/missing.jpg", IGError::downloadError},
    };
    for (const auto& c : cases) {
        const auto result = fetch(c.address);
        ASSERT_FALSE(result.isSuccess()) << c.address;
        EXPECT_EQ(result.failure()->error, c.error) << c.address;
    }
    EXPECT_EQ(describe(IGError::invalidImageURL), "Invalid Image URL");
    EXPECT_EQ(describe(IGError::downloadError), "Unable to download image");
    // A cached failure would otherwise be served again on the next try.
    EXPECT_EQ(IGCache::shared().count(), 0u) << "nothing failed is cached";
}

TEST_F(IGImageLoaderTest, CacheHitCompletesAtOnceWithoutARequestAndShowsOnTheNextTurn) {
    service().get("/images/story/one.png", storyPicture("avatars/avatar-1.png", "image/png"), 1);
    const std::string address = kStoryHost + "/images/story/one.png";
    platform::UIImageView first;
    std::optional<bool> loaded;
    loadRemoteImage(first, address, false, [&](const IGResult<bool>& r) { loaded = r.isSuccess(); });
    // Completion and display can fall on different turns of the loop, so the wait covers both.
    ASSERT_TRUE(support::drainAfter([&] { return loaded.has_value() && first.image() != nullptr; }));
    EXPECT_TRUE(*loaded);
    const auto from = service().requests().size();

    platform::UIImageView second;
    // The frame is set before loading because the rounding is derived from it: a side of 40 gives
    // the radius of 20 checked below.
    second.setFrame({0, 0, 40, 40});
    bool completed = false;
    loadRemoteImage(second, address, true, [&](const IGResult<bool>& r) { completed = r.isSuccess(); });
    // The loop has not run since the call, so the completion must have been called from inside it.
    EXPECT_TRUE(completed) << "a cache hit completes at once";
    EXPECT_EQ(second.image(), nullptr) << "the picture is set on the next main-queue turn";
    EXPECT_DOUBLE_EQ(second.layer()->cornerRadius(), 20);
    loop().runUntil([&] { return second.image() != nullptr; }, support::kWaitTimeoutSeconds);
    EXPECT_NE(second.image(), nullptr);
    EXPECT_EQ(pathsFrom(from), std::vector<std::string>{});
}

TEST_F(IGImageLoaderTest, AReusedViewEndsWithItsNewerPicture) {
    // The older picture's answer comes half a second after the newer one's.
    service().get("/images/story/old.jpg", storyPicture("posters/poster-1.jpg", "image/jpeg").after(0.5), 1);
    service().get("/images/story/new.png", storyPicture("avatars/avatar-1.png", "image/png"), 1);
    platform::UIImageView view;
    int oldCompletions = 0;
    bool newer = false;
    // Both loads target the same view. The second call makes the first one outdated, though both
    // requests still reach the service.
    setRemoteImage(view, kStoryHost + "/images/story/old.jpg", nullptr,
                   [&](const auto&) { ++oldCompletions; });
    setRemoteImage(view, kStoryHost + "/images/story/new.png", nullptr, [&](const auto&) { newer = true; });
    // Only the newer picture is waited for here; the older answer is still half a second away.
    ASSERT_TRUE(loop().runUntil([&] { return newer; }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(pathsFrom(0), (std::vector<std::string>{"/images/story/old.jpg", "/images/story/new.png"}));
    // Moving the clock on lets the older answer arrive. The empty task list then shows that its
    // transfer really ended, so the missing completion means the answer was dropped and is not
    // merely late.
    loop().advance(0.5);
    ASSERT_TRUE(drain());
    EXPECT_EQ(IGURLSession::instance().dataTasks(), 0u);
    EXPECT_EQ(oldCompletions, 0) << "the older answer is dropped";
    ASSERT_NE(view.image(), nullptr);
    EXPECT_EQ(view.image()->size(),
              (IGCache::shared()
                   .image(IGURLSession::encodedAddress(kStoryHost + "/images/story/new.png"))
                   ->size()));
}

class RetryCounter : public RetryBtnDelegate {
public:
    int retries = 0;
    void retryRequested() override { ++retries; }
};

TEST(IGRetryLoaderButtonTest, TapAsksTheDelegateAndRemovalTakesOnlyDirectTaggedSubviews) {
    auto button = std::make_shared<IGRetryLoaderButton>("https://x/a.jpg");
    EXPECT_EQ(button->tag(), 100);
    EXPECT_EQ(button->frame().size, (platform::CGSize{30, 30}));
    EXPECT_EQ(button->contentURL, "https://x/a.jpg");
    {
        RetryCounter counter;
        button->delegate = &counter;
        button->sendActions(platform::touchUpInside);
        EXPECT_EQ(counter.retries, 1);
    }
    button->sendActions(platform::touchUpInside); // the delegate is gone: nothing happens

    // The host holds the button, which tags itself 100, a plain view with the same tag, and an
    // untagged view with a tagged child. The tag decides and not the type, and the search does not
    // descend, so only the untagged view remains with its child in place.
    platform::UIView host;
    auto other = std::make_shared<platform::UIView>();
    other->setTag(100);
    auto nested = std::make_shared<platform::UIView>();
    auto deep = std::make_shared<platform::UIView>();
    deep->setTag(100);
    nested->addSubview(deep);
    host.addSubview(button);
    host.addSubview(other);
    host.addSubview(nested);
    removeRetryLoaderButtons(host);
    ASSERT_EQ(host.subviews().size(), 1u);
    EXPECT_EQ(host.subviews()[0], nested);
    EXPECT_EQ(nested->subviews().size(), 1u);
}

} // namespace
} // namespace orvo
