#pragma once

#include "Classes/UI/Explore/ExplorePresenter/ExplorePresenter.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace orvo::testing {

// The explore presenter with its requests written down instead of sent, one line each:
// "recommendation <order>|<sort> <page>/<length>" or "genre <id> <category> <order> <page>/<length>".
// Like the real one it tells its view that loading has started.
class FakeExplorePresenter : public ExplorePresenter {
public:
    explicit FakeExplorePresenter(std::vector<std::string>& asked)
        : ExplorePresenter(nullptr), asked_(asked) {}

    void getRecommendation(const std::string& order, const std::string& sort, std::int64_t page,
                           std::int64_t length) override {
        asked_.push_back("recommendation " + order + "|" + sort + " " + std::to_string(page) + "/" +
                         std::to_string(length));
        started();
    }
    void getGenreCategory(std::int64_t genreId, const std::string& category, const std::string& order,
                          std::int64_t page, std::int64_t length) override {
        asked_.push_back("genre " + std::to_string(genreId) + " " + category + " " + order + " " +
                         std::to_string(page) + "/" + std::to_string(length));
        started();
    }
    void searchProgram(const std::string& keyword, std::int64_t page, std::int64_t length) override {
        asked_.push_back("search " + keyword + " " + std::to_string(page) + "/" + std::to_string(length));
        started();
    }

private:
    void started() {
        if (auto* shown = view()) {
            shown->startLoading();
        }
    }

    std::vector<std::string>& asked_;
};

} // namespace orvo::testing
