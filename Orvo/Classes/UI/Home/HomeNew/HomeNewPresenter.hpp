#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Home/HomeNew/HomeNewProtocols.hpp"
#include "Classes/UI/Home/HomeNew/HomeNewState.hpp"
#include "kits/listdiff/ListDiffable.hpp"

#include <optional>
#include <string>
#include <vector>

namespace orvo {

class HomeNewRouter;

// The sections of the home page (or of a category's page): the fixed header, story slider and
// sticky banner, then one section per lineup the page shows, page by page.
class HomeNewPresenter
    : public ModulePresenter<HomeNewViewProtocol, HomeNewInteractorInputProtocol, HomeNewRouter>,
      public HomeNewInteractorOutputProtocol {
public:
    const HomeNewState& state() const { return state_; }

    // The inputs the factory opens the page with, before its view loads.
    void open(HomeNewInput input);
    // Asks for the first page of lineups.
    void viewDidLoad();
    // The section at `section` is about to show: the last one asks for the next page of lineups,
    // when there is one and none is on its way.
    void sectionWillShow(int section);
    // Takes away a section that has nothing to show; the others keep their places.
    void removeEmptySection(const kits::listdiff::ListDiffable& section);

    // A page of lineups: its sections are appended (the fixed ones first, on an empty page).
    void lineupsLoaded(std::vector<graphql::LineupsData::Datum> lineups,
                       std::optional<graphql::MetaData> meta) override;
    // The sections stay; the page shows the text.
    void lineupsFailed(const std::string& message) override;

private:
    void requestPage();
    void appendLineups(const std::vector<graphql::LineupsData::Datum>& lineups,
                       const std::optional<graphql::MetaData>& meta);

    HomeNewState state_;
};

} // namespace orvo
