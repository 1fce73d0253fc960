/*
 * Loads banners from the demo ad server and checks the outcome told to the delegate, the creative
 * that is shown and the query that was sent. A test builds a view with banner(), calls
 * loadRequest() and waits until the shared delegate has recorded enough outcomes. Only then does
 * it look at the view or at the service's request log.
 */
#include "support/DemoServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "platform/media/DFPBannerView.hpp"

#include <gtest/gtest.h>

namespace {

// Both results go into one list, so its length counts the answers and its last entry is the
// newest. A failure keeps its text, which lets a test compare the exact message.
class RecordingBannerDelegate : public platform::GADBannerViewDelegate {
public:
    void adViewDidReceiveAd(platform::DFPBannerView&) override { outcomes.push_back("received"); }
    void adViewDidFailToReceiveAdWithError(platform::DFPBannerView&,
                                           const platform::GADRequestError& error) override {
        outcomes.push_back("failed: " + error.localizedDescription);
    }
    std::vector<std::string> outcomes;
};

class BannerTest : public support::DemoServiceFixture {
protected:
    // The unit and the delegate are set before the view is returned, so a caller can load at once.
    // The caller holds the view and decides how long it lives.
    std::shared_ptr<platform::DFPBannerView> banner(platform::GADAdSize size, const std::string& unit) {
        auto view = std::make_shared<platform::DFPBannerView>(size);
        view->adUnitID = unit;
        view->delegate = delegate;
        return view;
    }
    // `count` is the total since the test began, not the number of new outcomes, so a test with
    // several loads must raise it each time.
    bool waitForOutcome(std::size_t count) {
        return loop().runUntil([&] { return delegate->outcomes.size() >= count; },
                               support::kWaitTimeoutSeconds);
    }
    std::shared_ptr<RecordingBannerDelegate> delegate = std::make_shared<RecordingBannerDelegate>();
};

TEST_F(BannerTest, TheAdServersAnswerDecidesTheOutcome) {
    struct Case {
        platform::GADAdSize size;
        const char* unit;
        const char* outcome;
        std::optional<platform::GADAdSize> loadedSize;
    };
    // The same unit is asked for in two sizes, to show that the loaded size follows the request.
    // The unit without an ad must leave the size empty.
    const Case cases[] = {
        {platform::kGADAdSizeBanner, "/orvo-demo/livetv-overlay", "received", platform::kGADAdSizeBanner},
        {platform::kGADAdSizeFullBanner, "/orvo-demo/livetv-overlay", "received",
         platform::kGADAdSizeFullBanner},
        {platform::kGADAdSizeBanner, "/orvo-demo/no-fill", "failed: Request Error: No ad to show.",
         std::nullopt},
    };
    std::size_t count = 0;
    for (const Case& c : cases) {
        auto view = banner(c.size, c.unit);
        view->loadRequest({});
        // Outcomes pile up over the cases, so the third case waits for three entries. Waiting for
        // one each time would accept an earlier case's answer.
        ASSERT_TRUE(waitForOutcome(++count)) << c.unit;
        EXPECT_EQ(delegate->outcomes.back(), c.outcome) << c.unit;
        EXPECT_EQ(view->hasLoadedAd(), c.loadedSize.has_value());
        EXPECT_EQ(view->loadedSize(), c.loadedSize);
        // A loaded banner shows its creative over the loaded size; a failed one shows nothing.
        const auto& shown = view->subviews();
        // The pointer is borrowed from the view's subviews. It is null both when nothing is shown
        // and when the first subview is not a label.
        auto* creative = shown.empty() ? nullptr : dynamic_cast<platform::UILabel*>(shown.front().get());
        ASSERT_EQ(creative != nullptr, c.loadedSize.has_value()) << c.unit;
        if (creative != nullptr) {
            EXPECT_EQ(creative->text(), "Orvo Plus: watch live");
            EXPECT_EQ(creative->frame().size.width, c.loadedSize->width);
            EXPECT_EQ(creative->frame().size.height, c.loadedSize->height);
            // A host slot narrower than the loaded size keeps the creative inside the banner.
            view->setFrame({0, 0, c.loadedSize->width - 28, c.loadedSize->height});
            // Forces the layout now, so that the new frame can be read at once. For the 320 wide
            // banner the creative must shrink to 292 and keep its height.
            view->layoutIfNeeded();
            EXPECT_EQ(creative->frame().size.width, c.loadedSize->width - 28);
            EXPECT_EQ(creative->frame().size.height, c.loadedSize->height);
        }
    }
}

TEST_F(BannerTest, TheRequestCarriesTheUnitSizeAndTargetingAsValues) {
    auto view = banner(platform::kGADAdSizeBanner, "/orvo-demo/livetv-overlay");
    // The value holds "&" and "=" on purpose. Unless it is escaped, it would split into further
    // query items and break the count of three below.
    view->loadRequest({{{"ta", "a&b=c"}, {"channel", "kavi"}}});
    ASSERT_TRUE(waitForOutcome(1));
    const auto request = demo().requests().back();
    EXPECT_EQ(request.path, "/ads/banner");
    EXPECT_EQ(request.queryValue("iu"), "/orvo-demo/livetv-overlay");
    EXPECT_EQ(request.queryValue("sz"), "320x50");
    // This is the decoded value. The pairs come in key order, with "channel" before "ta", although
    // they were given the other way round.
    EXPECT_EQ(request.queryValue("cust_params"), "channel=kavi&ta=a&b=c");
    EXPECT_EQ(request.queryItems.size(), 3u) << "the targeting value never adds query items";
}

TEST_F(BannerTest, AServerErrorOrABrokenAnswerIsAFailure) {
    // Replaces the normal banner answer with an HTML page and status 502, so neither the status
    // nor the body is that of an ad.
    demo().addRoute("GET", "/ads/banner",
                    demo_service::Response::text("<html>down</html>", 502, "text/html"));
    auto view = banner(platform::kGADAdSizeBanner, "/orvo-demo/livetv-overlay");
    view->loadRequest({});
    ASSERT_TRUE(waitForOutcome(1));
    EXPECT_EQ(delegate->outcomes.back(), "failed: Request Error: the ad server's answer is not valid.");
    EXPECT_FALSE(view->hasLoadedAd());
}

TEST_F(BannerTest, ABannerGoneBeforeItsAnswerTellsNobody) {
    auto view = banner(platform::kGADAdSizeBanner, "/orvo-demo/livetv-overlay");
    view->loadRequest({});
    // Drops the test's only reference while the request is still out. The delegate outlives the
    // view, so an empty list after draining means that no outcome was reported.
    view.reset();
    ASSERT_TRUE(drain());
    EXPECT_TRUE(delegate->outcomes.empty());
}

} // namespace
