#pragma once

#include "Classes/UI/Home/Horizontal/HomeHorizontalCellProtocols.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/HomePageContentModel.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace orvo {

class HomeVerticalCollectionCellInteractorOutputProtocol;

// What the presenter of a vertical lineup asks of its section controller.
class HomeVerticalCollectionCellViewProtocol : public virtual platform::Object {
public:
    // The nested column's diff, 0.1 s later.
    virtual void reloadItems() = 0;
    // The home page diffs its list (the section's height follows its cards).
    virtual void updateHomeList() = 0;
    // The lineup gave nothing: the home page drops the section.
    virtual void removeSection() = 0;
};

class HomeVerticalCollectionCellInteractorInputProtocol {
public:
    virtual ~HomeVerticalCollectionCellInteractorInputProtocol() = default;

    std::weak_ptr<HomeVerticalCollectionCellInteractorOutputProtocol> output;

    // A page of the lineup contents query (its own page size).
    virtual void fetchLineupPage(std::int64_t lineupId, std::int64_t page) = 0;
    // A page of a "custom" lineup's own address.
    virtual void fetchCustomPage(const std::string& address, std::int64_t page, std::int64_t length) = 0;
};

// The GraphQL answers are those of the horizontal lineup; a REST page comes decoded.
class HomeVerticalCollectionCellInteractorOutputProtocol : public HomeHorizontalCellInteractorOutputProtocol {
public:
    virtual void customPageLoaded(HomePageContentModel model) = 0;

    // Any failure hides the section.
    void customPageAnswered(ApiOutcome<HomePageContentModel> outcome) {
        if (auto* model = outcome.model()) {
            customPageLoaded(std::move(*model));
        } else {
            hideEmptySection();
        }
    }
};

} // namespace orvo
