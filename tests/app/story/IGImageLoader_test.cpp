#include "Classes/UI/Story/Loader/IGCache.hpp"
#include "Classes/UI/Story/Loader/IGRemoteImage.hpp"
#include "Classes/UI/Story/Loader/IGRetryLoaderButton.hpp"
#include "Classes/UI/Story/Loader/IGURLSession.hpp"

#include "TestPaths.hpp"
#include "demo_service/Response.hpp"
#include "support/AppServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

namespace orvo {
namespace {

std::string storyPictureBytes(const char* file) {
    std::ifstream in(std::string(ORVO_SOURCE_DIR "/demo-service/fixtures/images/") + file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

demo_service::Response storyPicture(const char* file, const char* type) {
    auto response = demo_service::Response::text(storyPictureBytes(file), 200, type);
    return response;
}

const std::string kStoryHost = "https://static.orvo.example";

class IGImageLoaderTest : public support::AppServiceFixture {
protected:
    IGResult<platform::UIImagePtr> fetch(const std::string& address) {
        std::optional<IGResult<platform::UIImagePtr>> result;
        IGURLSession::instance().fetchImage(address, [&](const auto& r) { result = r; });
        EXPECT_TRUE(loop().runUntil([&] { return result.has_value(); }, support::kWaitTimeoutSeconds));
        return result.value_or(IGFailure::transfer("no answer"));
    }
};

TEST_F(IGImageLoaderTest, AddressesAreEscapedOnceAndCachedUnderThatForm) {
    demo().addRoute("GET", "/images/story/a%20b.png", storyPicture("avatars/avatar-1.png", "image/png"));
    demo().addRoute("GET", "/images/story/c%23d.jpg", storyPicture("posters/poster-1.jpg", "image/jpeg"));
    const struct {
        std::string address;
        std::string path;
    } cases[] = {
        {kStoryHost + "/images/story/a b.png", "/images/story/a%20b.png"},
        {kStoryHost + "/images/story/a%20b.png", "/images/story/a%20b.png"},
        {kStoryHost + "/images/story/c#d.jpg", "/images/story/c%23d.jpg"},
    };
    for (const auto& c : cases) {
        IGCache::shared().removeAll();
        demo().clearRequests();
        const auto result = fetch(c.address);
        ASSERT_TRUE(result.isSuccess()) << c.address << ": " << result.failure()->localizedDescription;
        ASSERT_EQ(demo().requestCount(), 1u) << c.address;
        EXPECT_EQ(demo().requests()[0].path, c.path) << c.address;
        EXPECT_NE(IGCache::shared().image(IGURLSession::encodedAddress(c.address)), nullptr) << c.address;
    }
    EXPECT_EQ(IGURLSession::instance().dataTasks(), 0u) << "finished transfers leave the task list";
    EXPECT_GT(IGCache::shared().totalCost(), 0u) << "entries carry their pixel bytes";
    EXPECT_EQ(IGCache::shared().costLimit(), 100u * 1024u * 1024u);
}

TEST_F(IGImageLoaderTest, FailuresNameTheirCause) {
    demo().addRoute("GET", "/images/story/page.jpg",
                    demo_service::Response::text("<html><body>Not here</body></html>", 200, "text/html"));
    demo().addRoute("GET", "/images/story/missing.jpg", demo_service::Response::text("gone", 404));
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
    EXPECT_EQ(IGCache::shared().count(), 0u) << "nothing failed is cached";
}

TEST_F(IGImageLoaderTest, CacheHitCompletesAtOnceWithoutARequestAndShowsOnTheNextTurn) {
    demo().addRoute("GET", "/images/story/one.png", storyPicture("avatars/avatar-1.png", "image/png"));
    const std::string address = kStoryHost + "/images/story/one.png";
    platform::UIImageView first;
    std::optional<bool> loaded;
    loadRemoteImage(first, address, false, [&](const IGResult<bool>& r) { loaded = r.isSuccess(); });
    ASSERT_TRUE(loop().runUntil([&] { return loaded.has_value() && first.image() != nullptr; },
                                support::kWaitTimeoutSeconds));
    EXPECT_TRUE(*loaded);
    demo().clearRequests();

    platform::UIImageView second;
    second.setFrame({0, 0, 40, 40});
    bool completed = false;
    loadRemoteImage(second, address, true, [&](const IGResult<bool>& r) { completed = r.isSuccess(); });
    EXPECT_TRUE(completed) << "a cache hit completes at once";
    EXPECT_EQ(second.image(), nullptr) << "the picture is set on the next main-queue turn";
    EXPECT_DOUBLE_EQ(second.layer()->cornerRadius(), 20);
    loop().runUntil([&] { return second.image() != nullptr; }, support::kWaitTimeoutSeconds);
    EXPECT_NE(second.image(), nullptr);
    EXPECT_EQ(demo().requestCount(), 0u);
}

TEST_F(IGImageLoaderTest, AReusedViewEndsWithItsNewerPicture) {
    demo().addRoute(
        "GET", "/images/story/old.jpg",
        storyPicture("posters/poster-1.jpg", "image/jpeg").withFault(demo_service::Fault::trickle, 0.5));
    demo().addRoute("GET", "/images/story/new.png", storyPicture("avatars/avatar-1.png", "image/png"));
    platform::UIImageView view;
    int oldCompletions = 0;
    bool newer = false;
    setRemoteImage(view, kStoryHost + "/images/story/old.jpg", nullptr,
                   [&](const auto&) { ++oldCompletions; });
    setRemoteImage(view, kStoryHost + "/images/story/new.png", nullptr, [&](const auto&) { newer = true; });
    ASSERT_TRUE(runUntilRequests(2));
    ASSERT_TRUE(loop().runUntil([&] { return IGURLSession::instance().dataTasks() == 0; },
                                support::kWaitTimeoutSeconds));
    drain();
    EXPECT_TRUE(newer);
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
