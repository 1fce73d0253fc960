#include "Classes/UI/Home/HomeNew/HomeNewPresenter.hpp"
#include "Classes/UI/Home/HomeNew/HomeSectionEntities.hpp"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace orvo {
namespace {

using graphql::LineupsData;
using kits::graphql::ResultList;
using kits::graphql::ResultMap;

class FakeHomePage : public HomeNewViewProtocol {
public:
    void updateList() override { ++updates; }
    void showLineupsFailure(const std::string& message) override { failures.push_back(message); }
    int updates = 0;
    std::vector<std::string> failures;
};

// A lineup of `type` whose home-page detail holds `items` entries of the default kind.
LineupsData::Datum lineup(std::int64_t id, const std::string& type, int items) {
    ResultList entries;
    for (int k = 0; k < items; ++k) {
        entries.push_back(ResultMap{{"__typename", "LineupContentData"}, {"id", k}});
    }
    ResultMap detail{{"__typename", "LineupTypeDefault"},
                     {"detail", ResultMap{{"__typename", "LineupContents"}, {"data", entries}}}};
    LineupsData::Datum::Args args;
    args.id = id;
    args.lineup_type = type;
    args.title = "Lineup " + std::to_string(id);
    args.lineup_type_detail = LineupsData::Datum::LineupTypeDetail(detail);
    return LineupsData::Datum::make(args);
}

std::string kindOf(const kits::listdiff::ListDiffablePtr& section) {
    if (dynamic_cast<const HomeHeaderCellEntity*>(section.get()))
        return "HEADER";
    if (dynamic_cast<const CellSliderStoryEntity*>(section.get()))
        return "SLIDER_STORY";
    if (dynamic_cast<const CellStickyEntity*>(section.get()))
        return "STICKY";
    if (const auto* portrait = dynamic_cast<const VideoPortraitCellEntity*>(section.get()))
        return "portrait " + std::to_string(portrait->id.value_or(-1)) + " #" +
               std::to_string(portrait->identifier);
    return "?";
}

std::vector<std::string> kinds(const HomeNewPresenter& presenter) {
    std::vector<std::string> all;
    for (const auto& section : presenter.sections) {
        all.push_back(kindOf(section));
    }
    return all;
}

TEST(HomeNewPresenter, FixedSectionsFirstThenOnlyShownTypesWithDeliveredItems) {
    HomeNewPresenter presenter;
    presenter.appendLineups({lineup(78, "portrait", 2), lineup(79, "portrait", 0),
                             lineup(80, "portrait_disc", 3), lineup(81, "portrait", 1)},
                            std::nullopt);
    EXPECT_EQ(kinds(presenter), (std::vector<std::string>{"HEADER", "SLIDER_STORY", "STICKY",
                                                          "portrait 78 #3", "portrait 81 #4"}));
    const auto* first = dynamic_cast<const VideoPortraitCellEntity*>(presenter.sections[3].get());
    EXPECT_EQ(first->countFilled, 1);
    EXPECT_EQ(first->header->title, "Lineup 78");

    presenter.appendLineups({lineup(82, "portrait", 5)}, std::nullopt);
    EXPECT_EQ(kinds(presenter).back(), "portrait 82 #5") << "the fixed sections come once";
}

TEST(HomeNewPresenter, RemovingAnEmptySectionTakesThatSectionWhateverWentBefore) {
    auto page = std::make_shared<FakeHomePage>();
    HomeNewPresenter presenter;
    presenter.view = page.get();
    presenter.appendLineups({lineup(1, "portrait", 1), lineup(2, "portrait", 1), lineup(3, "portrait", 1)},
                            std::nullopt);
    const auto second = presenter.sections[4];
    const auto third = presenter.sections[5];
    presenter.removeEmptySection(*second);
    presenter.removeEmptySection(*third);
    presenter.removeEmptySection(*third);
    EXPECT_EQ(kinds(presenter),
              (std::vector<std::string>{"HEADER", "SLIDER_STORY", "STICKY", "portrait 1 #3"}));
    EXPECT_EQ(page->updates, 2);
}

TEST(HomeNewPresenter, PagesOfLineupsAdvanceAndFailuresReachThePage) {
    auto page = std::make_shared<FakeHomePage>();
    HomeNewPresenter presenter;
    presenter.view = page.get();
    presenter.lineupsLoaded({lineup(1, "portrait", 1)}, std::nullopt);
    EXPECT_EQ(presenter.page, 2);
    EXPECT_EQ(presenter.totalPage, 0);
    EXPECT_EQ(page->updates, 1);
    presenter.lineupsFailed("Server in problem");
    EXPECT_EQ(page->failures, std::vector<std::string>{"Server in problem"});
    EXPECT_EQ(presenter.sections.size(), 4u) << "a failure changes no section";
}

} // namespace
} // namespace orvo
