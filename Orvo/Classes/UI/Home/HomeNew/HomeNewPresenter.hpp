#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Home/HomeNew/HomeNewProtocols.hpp"
#include "kits/listdiff/ListDiffable.hpp"

#include <cstdint>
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
    bool isSubcategory = false;
    std::optional<std::int64_t> categoryId;
    kits::listdiff::ListDiffableList sections;
    std::int64_t page = 1;
    std::int64_t totalPage = 1;
    bool isLoading = false;

    // Asks for the first page of lineups.
    void viewDidLoad();
    // The last section is about to show: the next page of lineups, when there is one.
    void loadNextPageIfAny();

    // Appends the lineups' sections (the fixed ones first, on an empty page).
    void appendLineups(const std::vector<graphql::LineupsData::Datum>& lineups,
                       const std::optional<graphql::MetaData>& meta);
    // Takes away a section that has nothing to show; the others keep their places.
    void removeEmptySection(const kits::listdiff::ListDiffable& section);

    void lineupsLoaded(std::vector<graphql::LineupsData::Datum> lineups,
                       std::optional<graphql::MetaData> meta) override;
    void lineupsFailed(const std::string& message) override;
};

} // namespace orvo
