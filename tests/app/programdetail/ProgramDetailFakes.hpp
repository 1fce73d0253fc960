#pragma once

#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailProtocols.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace orvo::testing {

// A programme page that records what it is asked to show, one line per call.
struct FakeProgramDetailPage : ProgramDetailViewProtocol {
    std::vector<std::string> calls;
    // The full states, added in step with the detail lines in calls, for tests that need the model
    // and not just the outcome.
    std::vector<LoadState<ProgramDetailModel>> details;
    void showProgramDetail(const LoadState<ProgramDetailModel>& state) override {
        details.push_back(state);
        // Loading is asked first, then failure; whatever is neither counts as loaded. A failure
        // with the message "No" is recorded as "detail failed No".
        calls.push_back(state.isLoading() ? "detail loading"
                        : state.failure() ? "detail failed " + *state.failure()
                                          : "detail loaded");
    }
    void showRelated(const RecommendationModel& model) override {
        // A missing list and an empty one both read "related 0", so a test that must tell them
        // apart cannot use this line.
        calls.push_back("related " + std::to_string(model.data ? model.data->size() : 0));
    }
    void showTabs(const std::vector<ProgramTab>& tabs) override {
        // Without tabs the line is just "tabs", which still shows that the call was made.
        std::string line = "tabs";
        for (ProgramTab tab : tabs) {
            line += std::string(" ") + programTabTitle(tab);
        }
        calls.push_back(line);
    }
    void showRate(const std::string& status) override { calls.push_back("rate " + status); }
    void showBookmark(const std::string& state) override { calls.push_back("bookmark " + state); }
    void showLoginRequired() override { calls.push_back("sign in"); }
};

// An interactor that records what it is asked, one line per request.
struct FakeProgramDetailInteractor : ProgramDetailInteractorInputProtocol {
    std::vector<std::string> asked;
    void getProgramDetail(std::int64_t id) override { asked.push_back("detail " + std::to_string(id)); }
    void getRelated(std::int64_t id, std::int64_t page, std::int64_t length) override {
        asked.push_back("related " + std::to_string(id) + " " + std::to_string(page) + " " +
                        std::to_string(length));
    }
    void getRate(std::int64_t id, const std::string& type) override {
        asked.push_back("get rate " + std::to_string(id) + " " + type);
    }
    void rate(std::int64_t id, const std::string& type, const std::string& status) override {
        asked.push_back("rate " + std::to_string(id) + " " + type + " " + status);
    }
    void getBookmarkPageBy(std::int64_t id, const std::string& type) override {
        // The sign after the word tells the three my-list requests apart: a question mark for the
        // check, plus for adding and minus for removing, as in "bookmark? 7 program".
        asked.push_back("bookmark? " + std::to_string(id) + " " + type);
    }
    void addBookmarkPage(std::int64_t id, const std::string& type) override {
        asked.push_back("bookmark+ " + std::to_string(id) + " " + type);
    }
    void removeBookmarkPage(std::int64_t id, const std::string& type) override {
        asked.push_back("bookmark- " + std::to_string(id) + " " + type);
    }
    void probeEpisodes(std::int64_t id) override { asked.push_back("probe episode " + std::to_string(id)); }
    void probeExtras(std::int64_t id) override { asked.push_back("probe extras " + std::to_string(id)); }
    void probeClips(std::int64_t id) override { asked.push_back("probe clips " + std::to_string(id)); }
    void probePhotos(std::int64_t id) override { asked.push_back("probe photos " + std::to_string(id)); }
};

} // namespace orvo::testing
