// The short-video home's presenter over a recording home: each answer, a failure that shows and one
// that only stops the spinners; no network and no window.
#include "Classes/UGC/TalentHome/HomeTalentPresenter.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

class RecordingHome : public HomeTalentViewProtocol {
public:
    void updateLoadingState() override { seen.push_back("loading updated"); }
    void showHomeCompetitions(HomeTalentEntity) override { seen.push_back("competitions"); }
    void showHomeSections(HomeTalentDescriptionEntity) override { seen.push_back("sections"); }
    void showHomeError(const std::string& message) override { seen.push_back("error " + message); }
    void stopLoading() override { seen.push_back("stopped"); }
    std::vector<std::string> seen;
};

TEST(HomeTalentPresenter, AnswersShowAndOnlyAReadableFailureShowsItsText) {
    using Kind = ApiFailure::Kind;
    struct Case {
        std::string name;
        std::function<void(HomeTalentPresenter&)> answer;
        std::vector<std::string> seen;
    };
    const std::vector<Case> cases = {
        {"tabs",
         [](HomeTalentPresenter& p) { p.homeAnswered(HomeTalentEntity{}); },
         {"loading updated", "competitions"}},
        {"sections",
         [](HomeTalentPresenter& p) { p.homeCompetitionAnswered(HomeTalentDescriptionEntity{}); },
         {"loading updated", "sections"}},
        {"tabs offline",
         [](HomeTalentPresenter& p) {
             p.homeAnswered(ApiFailure{Kind::network, "offline", 0});
         },
         {"loading updated", "error offline"}},
        {"sections refused",
         [](HomeTalentPresenter& p) {
             p.homeCompetitionAnswered(ApiFailure{Kind::status, "Closed", 5});
         },
         {"loading updated", "error Closed"}},
        {"sections undecodable",
         [](HomeTalentPresenter& p) {
             p.homeCompetitionAnswered(ApiFailure{Kind::decode, "Internal Error", 0});
         },
         {"stopped"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto home = std::make_unique<RecordingHome>();
        auto presenter = std::make_shared<HomeTalentPresenter>();
        presenter->view = home.get();
        c.answer(*presenter);
        EXPECT_EQ(home->seen, c.seen);
        home.reset();
        c.answer(*presenter); // after the home left: nothing to draw on, nothing breaks
    }
}

} // namespace
} // namespace orvo
