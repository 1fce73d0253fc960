#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Home/HomeNew/HomeNewPresenter.hpp"
#include "Classes/UI/Home/HomeNew/HomeNewViewController.hpp"
#include "Classes/UI/Home/Lineup/CellSliderStory.hpp"
#include "Classes/UI/Home/Lineup/CellSliderStorySectionController.hpp"
#include "Classes/UI/Home/Lineup/SliderStory.hpp"
#include "Classes/UI/Story/IGStoryPreviewController.hpp"
#include "GraphQL/GraphQLNetwork.hpp"

#include "demo_service/Response.hpp"
#include "support/AppServiceFixture.hpp"

#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo {
namespace {

// The home page (or a category page) with its story strip, against the demo service.
class StoryStripTest : public support::AppServiceFixture {
protected:
    void open(bool isSubCategory = false, std::int64_t categoryId = 0) {
        home = ModuleBuilder::createHomeNewModule(isSubCategory, categoryId, isSubCategory ? "Drama" : "",
                                                  false);
        navigation = std::make_shared<platform::UINavigationController>(home);
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        platform::CATransaction::flush();
    }
    void TearDown() override {
        if (window) {
            window->setRootViewController(nullptr);
        }
        window.reset();
        navigation.reset();
        home.reset();
        AppServiceFixture::TearDown();
    }

    CellSliderStorySectionController* storySection() {
        if (!home || !home->presenter) {
            return nullptr;
        }
        for (int s = 0; s < static_cast<int>(home->presenter->sections.size()); ++s) {
            if (auto* found = dynamic_cast<CellSliderStorySectionController*>(
                    home->adapter().sectionControllerForSection(s))) {
                return found;
            }
        }
        return nullptr;
    }
    SliderStory* strip() {
        auto* section = storySection();
        auto* cell = section
                         ? dynamic_cast<CellSliderStory*>(section->presenter->cellSliderStoryDelegate.get())
                         : nullptr;
        return cell ? cell->sliderStory.get() : nullptr;
    }
    double storyHeight() {
        auto* section = storySection();
        return section ? section->sizeForItem(0).height : -1;
    }
    bool settle(const std::function<bool()>& done) {
        return loop().runUntil(
            [&] {
                home->view()->layoutIfNeeded();
                home->collectionView()->layoutIfNeeded();
                return done();
            },
            10);
    }
    std::vector<demo_service::RecordedRequest> storyRequests() {
        std::vector<demo_service::RecordedRequest> found;
        for (const auto& request : demo().requests()) {
            if (request.body.find("\"story") != std::string::npos ||
                request.body.find("StoryCategory") != std::string::npos) {
                found.push_back(request);
            }
        }
        return found;
    }
    std::vector<std::string> titles() {
        std::vector<std::string> shown;
        for (const auto& entry : strip()->storyData.value_or(std::vector<StoryListModel>{})) {
            shown.push_back(entry.story->title().value_or("") + (entry.isOpened ? "*" : ""));
        }
        return shown;
    }

    std::shared_ptr<HomeNewViewController> home;
    std::shared_ptr<platform::UINavigationController> navigation;
    std::shared_ptr<platform::UIWindow> window;
};

TEST_F(StoryStripTest, RequestTablesForTheHomeAndCategoryPages) {
    const struct {
        bool isSubCategory;
        std::int64_t categoryId;
        const char* operation;
        const char* variables;
    } cases[] = {
        {false, 0, "story", nullptr},
        {true, 2, "StoryCategory", R"({"category_id":2,"page":0,"page_size":0})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        demo().clearRequests();
        open(c.isSubCategory, c.categoryId);
        ASSERT_TRUE(settle([&] { return !storyRequests().empty(); }));
        const auto body = boost::json::parse(storyRequests().front().body).as_object();
        EXPECT_EQ(body.at("operationName"), c.operation);
        if (c.variables == nullptr) {
            EXPECT_TRUE(!body.contains("variables") || body.at("variables").is_null() ||
                        body.at("variables").as_object().empty());
        } else {
            EXPECT_EQ(body.at("variables"), boost::json::parse(c.variables));
        }
        window->setRootViewController(nullptr);
        settleAnswers(0.05);
    }
}

TEST_F(StoryStripTest, TheHomeStripShowsTheFixtureGroupsAndGreysExactlyTheWatchedOne) {
    open();
    ASSERT_TRUE(settle([&] { return strip() != nullptr && strip()->storyData.has_value(); }));
    EXPECT_DOUBLE_EQ(storyHeight(), 170);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Harbour Lights", "Kitchen Duel", "The Long Road"}));
    EXPECT_EQ(strip()->collectionView->numberOfItems(0), 3);

    auto viewer = strip()->openStory(1);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->handPickedStoryIndex, 1);
    ASSERT_EQ(viewer->stories->count, 3);
    // The viewer reports the group that ended by its own index; the strip moves exactly that one.
    strip()->updateStory(1);
    strip()->reorderOpenedStories();
    EXPECT_EQ(titles(), (std::vector<std::string>{"Harbour Lights", "The Long Road", "Kitchen Duel*"}));
    // Index 2 is still "The Long Road" for the open viewer, wherever the strip has moved it.
    strip()->updateStory(2);
    strip()->reorderOpenedStories();
    EXPECT_EQ(titles(), (std::vector<std::string>{"Harbour Lights", "The Long Road*", "Kitchen Duel*"}));
    strip()->updateStory(7); // outside the list: nothing changes
    EXPECT_EQ(titles(), (std::vector<std::string>{"Harbour Lights", "The Long Road*", "Kitchen Duel*"}));
}

TEST_F(StoryStripTest, RefusedOrFailedAnswersShrinkTheSectionToOnePointAndAskNoMore) {
    const struct {
        const char* name;
        demo_service::Response response;
    } cases[] = {
        {"status 1", demo_service::Response::jsonText(
                         R"({"data":{"stories":{"__typename":"Stories","data":[],"meta":null,
                         "status":{"__typename":"Status","code":1,"message_client":"no","message_server":"no"}}}})")},
        {"no status",
         demo_service::Response::jsonText(
             R"({"data":{"stories":{"__typename":"Stories","data":null,"meta":null,"status":null}}})")},
        {"server error", demo_service::Response::text("<html>down</html>", 500, "text/html")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        demo().clearRoutes();
        GraphQLNetwork::resetShared();
        demo().addGraphQLRoute("story", c.response);
        demo().clearRequests();
        open();
        ASSERT_TRUE(settle([&] { return storySection() != nullptr && storyHeight() == 1; }));
        const auto asked = storyRequests().size();
        home->collectionView()->reloadData();
        home->collectionView()->layoutIfNeeded();
        settleAnswers(0.1);
        EXPECT_EQ(storyRequests().size(), asked) << "no further request once unavailable";
        window->setRootViewController(nullptr);
    }
}

TEST_F(StoryStripTest, NullGroupsAreLeftOutAndAnEmptyListChangesNothing) {
    const auto picture = [] { return demo_service::Response::text("not a picture", 404); };
    demo().addRoute("GET", "/images/*", picture());
    demo().addGraphQLRoute("story", demo_service::Response::jsonText(
                                        R"({"data":{"stories":{"__typename":"Stories","data":[null,
        {"__typename":"StoryData","title":"G1","program_id":1,"program_img":"a.jpg","story":[]},null,
        {"__typename":"StoryData","title":"G2","program_id":2,"program_img":"b.jpg","story":[]}],
        "meta":{"__typename":"Meta","image_path":"https://static.orvo.example/images/"},
        "status":{"__typename":"Status","code":0,"message_client":"","message_server":""}}}})"));
    open();
    ASSERT_TRUE(settle([&] { return strip() != nullptr && strip()->storyData.has_value(); }));
    EXPECT_EQ(titles(), (std::vector<std::string>{"G1", "G2"}));

    demo().clearRoutes();
    demo().addRoute("GET", "/images/*", picture());
    GraphQLNetwork::resetShared(); // a new launch: no answer kept in the client's cache
    demo().addGraphQLRoute("story", demo_service::Response::jsonText(
                                        R"({"data":{"stories":{"__typename":"Stories","data":[],"meta":null,
        "status":{"__typename":"Status","code":0,"message_client":"","message_server":""}}}})"));
    window->setRootViewController(nullptr);
    open();
    ASSERT_TRUE(settle([&] { return !storyRequests().empty() && strip() != nullptr; }));
    settleAnswers(0.1);
    EXPECT_FALSE(strip()->storyData.has_value());
    EXPECT_DOUBLE_EQ(storyHeight(), 170);
}

TEST(StoryStripReorder, WatchedGroupsMoveBackInOrder) {
    const struct {
        std::vector<std::pair<char, bool>> before;
        std::string after;
    } cases[] = {
        {{{'A', true}, {'B', false}, {'C', false}}, "BCA"},
        {{{'A', true}, {'B', true}, {'C', false}}, "CAB"},
        {{{'A', false}, {'B', true}, {'C', false}}, "ACB"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        auto entries = c.before;
        reorderOpened(entries, [](const std::pair<char, bool>& e) { return e.second; });
        std::string order;
        for (const auto& e : entries) {
            order.push_back(e.first);
        }
        EXPECT_EQ(order, c.after);
    }
}

} // namespace
} // namespace orvo
