/*
 * Gives card list tests an owner that records callbacks, a builder for list answers and a fixture
 * that shows a list in a window against the demo service. A test adds its routes, calls open(),
 * lets the loop run, then reads rows and cards through the fixture and callbacks through owner.
 * Time is virtual, so delayed steps happen when the test advances the loop. The list keeps a plain
 * pointer to the owner, so the owner has to outlive it.
 */
#pragma once

#include "Classes/CustomView/RectangleMediumCardCell.hpp"
#include "Classes/UI/Explore/RectangleMedium/CardListBookmarks.hpp"
#include "Classes/UI/Explore/RectangleMedium/RectangleMediumViewController.hpp"

#include "demo_service/Response.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UIWindow.hpp"
#include "support/AnalyticsEvents.hpp"
#include "support/AppServiceFixture.hpp"
#include "support/UIKitFixture.hpp"
#include "support/WaitTimeout.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo::testing {

// An owner of a card list that writes down what the list tells it.
class CardListOwner : public RectangleMediumDelegate {
public:
    std::vector<double> heights;
    std::vector<RectangleMediumContent> opened;
    std::vector<std::int64_t> seasons;
    // One entry per reload, holding the kind reported; tests wait on it to know that a list has
    // loaded.
    std::vector<int> loaded;
    int loginRequests = 0;

    void updateContentHeight(double height) override { heights.push_back(height); }
    void openContent(const RectangleMediumContent& content) override { opened.push_back(content); }
    void showLoginRequired() override { ++loginRequests; }
    void didSelectSeason(std::int64_t season) override { seasons.push_back(season); }
    void didReloadList(int kind) override { loaded.push_back(kind); }
};

// A list answer of `count` items numbered from `first`, with a meta block (its pagination total
// when given) and status code 0.
inline std::string itemsBody(int first, int count, std::optional<int> total = std::nullopt,
                             std::int64_t season = 1, const std::string& titlePrefix = "Item") {
    // The id also sets the episode number, title, picture, summary and link. itemsBody(1, 2) gives
    // "Item 1" with l1.jpg and "Item 2" with l2.jpg; a count of 0 gives an empty data array.
    boost::json::array data;
    for (int id = first; id < first + count; ++id) {
        data.push_back(
            boost::json::object{{"id", id},
                                {"program_id", 7},
                                {"program_title", "Harbour Lights"},
                                {"title", titlePrefix + " " + std::to_string(id)},
                                {"landscape_image", "l" + std::to_string(id) + ".jpg"},
                                {"summary", "About " + std::to_string(id)},
                                {"season", season},
                                {"episode", id},
                                {"share_link", "https://www.orvo.example/s/" + std::to_string(id)}});
    }
    boost::json::object meta{{"image_path", "https://images.orvo.example/"}};
    // Without a total the pagination block is left out altogether, which is not the same as a
    // total of 0.
    if (total) {
        meta["pagination"] = boost::json::object{{"total", *total}};
    }
    return boost::json::serialize(boost::json::object{
        {"data", data},
        {"meta", meta},
        {"status", boost::json::object{{"code", 0}, {"message_client", ""}, {"message_server", ""}}}});
}

// A card list shown in a window against the demo service, on the virtual clock.
class CardListTest : public support::AppServiceFixture {
protected:
    void SetUp() override {
        // The base fixture comes first, as the calls below use what it sets up; the virtual clock
        // must be on before a list is opened and starts timing.
        AppServiceFixture::SetUp();
        support::resetUIKit();
        loop().useVirtualClock();
        platform::AnalyticsService::shared().configure();
    }
    void TearDown() override {
        // The window may be null if the test never opened a list. The controller is detached
        // first, then window and list are released, and UIKit is reset before the base fixture
        // goes down.
        if (window) {
            window->setRootViewController(nullptr);
        }
        window.reset();
        list.reset();
        support::resetUIKit();
        AppServiceFixture::TearDown();
    }

    // A list of `kind` on `page`, configured as its owners do, shown (its view loads).
    std::shared_ptr<RectangleMediumViewController>
    open(RectangleMediumViewController::TypeCell kind,
         RectangleMediumViewController::TypePage page = RectangleMediumViewController::TypePage::other,
         TypeAnalytic analytics = TypeAnalytic::home) {
        CardListOpening opening;
        opening.typeCell = kind;
        opening.typePage = page;
        opening.typeAnalytic = analytics;
        // Matches the program_id and title that itemsBody() writes, and the 7 in the programme
        // routes.
        opening.programId = 7;
        opening.programTitle = "Harbour Lights";
        opening.sectionIsHidden = false;
        // A plain pointer to the fixture's member, so lists opened one after another all report to
        // the same owner, and its records add up until a test clears them.
        opening.delegate = &owner;
        // Opening again replaces the list and the window, so list, rows() and card() refer to the
        // latest one.
        list = std::make_shared<RectangleMediumViewController>(std::move(opening));
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(list);
        window->makeKeyAndVisible();
        platform::CATransaction::flush();
        return list;
    }

    // Asks the list directly as its table would, for section 0, so no scrolling or visible cell is
    // needed.
    int rows() { return list->numberOfRows(*list->tableView(), 0); }
    std::shared_ptr<platform::UITableViewCell> row(int r) {
        return list->cellForRow(*list->tableView(), platform::IndexPath::forRow(r, 0));
    }
    RectangleMediumCardCell& card(int r) {
        // The cell is kept in cards because a bare reference is returned; otherwise it could be
        // freed on return. Growing the vector moves the pointers, not the cells, so earlier
        // references stay good.
        cards.push_back(std::dynamic_pointer_cast<RectangleMediumCardCell>(row(r)));
        EXPECT_NE(cards.back(), nullptr);
        return *cards.back();
    }
    // Whether the service's interface has received `count` requests (the cards' pictures left out).
    bool asked(std::size_t count) const { return requests().size() >= count; }
    // The addresses of the requests the service received, as "METHOD path?query".
    std::vector<std::string> requests() const {
        std::vector<std::string> sent;
        // The cast lets this const method call demo(); the requests are only read.
        for (const auto& request : const_cast<CardListTest*>(this)->demo().requests()) {
            // Matches "/api/" at the start of the path alone, so a path with it further along is
            // skipped too.
            if (request.path.rfind("/api/", 0) != 0) {
                continue; // the cards' pictures
            }
            // The question mark appears only with a query, so a bookmark post reads "POST
            // /api/v1/bookmark".
            sent.push_back(request.method + " " + request.path +
                           (request.query.empty() ? "" : "?" + request.query));
        }
        return sent;
    }

    // Declared before the list so that it is destroyed after it, since the list holds a plain
    // pointer to it.
    CardListOwner owner;
    std::shared_ptr<RectangleMediumViewController> list;
    std::shared_ptr<platform::UIWindow> window;
    std::vector<std::shared_ptr<RectangleMediumCardCell>> cards;
};

} // namespace orvo::testing
