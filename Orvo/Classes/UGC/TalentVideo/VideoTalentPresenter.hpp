#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentProtocols.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentState.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace orvo {

class VideoTalentRouter;
struct VideoTalentInput;

// Owns what the short-video feed shows: asks for the list or the one video its source names, counts
// a view for each cell that comes on screen, likes and follows (changing the shown videos at once
// and putting them back when the change did not reach the service or was refused), takes the
// comments screen's totals and decides what each answer shows. Holds the feed weakly; owns
// interactor and router.
class VideoTalentPresenter
    : public ModulePresenter<VideoTalentViewProtocol, VideoTalentInteractorInputProtocol, VideoTalentRouter>,
      public VideoTalentInteractorOutputProtocol {
public:
    const VideoTalentState& state() const { return state_; }

    // The inputs, stored by the factory before the view loads.
    void open(VideoTalentInput input);
    // The view loaded: hides the loading, then loads by source: the opener's list ("home",
    // "profile"), a competition's or a user's first page, the one video ("video", "pushNotif") or a
    // search on the source text.
    void viewLoaded();
    // The opener's list, once the run-loop turn after viewLoaded is over.
    void handedListDue();
    // The cell of `row` came on screen: its video's view is counted (0 without a video).
    void cellShown(std::int64_t row);
    // The video of `row` ended: the next row, or back to the root after the last.
    void videoFinished(std::int64_t row);
    // The cells' actions. Each needs a signed-in viewer; without one the sign-in prompt shows and
    // nothing is sent. `type` is "like" or "unlike".
    void likeTapped(std::int64_t videoID, const std::string& type);
    void followTapped(std::int64_t userID, bool follow);
    void commentsTapped(std::int64_t videoID, std::int64_t competitionID);
    void voteTapped(std::int64_t contestantID, std::int64_t competitionID, std::int64_t userID,
                    std::int64_t videoID);
    // The comments screen reported `total` comments for a video.
    void commentTotalReported(std::int64_t videoID, std::int64_t total);

    // A transport failure is printed (hideLoading, showError); a body that does not decode was
    // printed by the decoder. Neither changes the feed, except that a like or follow is put back.
    void followAnswered(std::int64_t userID, bool follow, ApiOutcome<VideoTalentEntity> outcome) override;
    void viewAnswered(std::int64_t videoID, ApiOutcome<VideoViewEntity> outcome) override;
    void likeAnswered(std::int64_t videoID, const std::string& type,
                      ApiOutcome<VideoLikeEntity> outcome) override;
    void videosAnswered(ApiOutcome<VideoTalentEntity> outcome) override;
    void videoAnswered(ApiOutcome<VideoTalentEntityObject> outcome) override;

private:
    // The answer's failure text when it failed (printed first when it was a transport failure).
    template <class Model> std::optional<std::string> failureOf(const ApiOutcome<Model>& outcome);
    bool signedIn();
    // Changes every shown copy of a video (or of an author's videos), then the visible cells.
    void changeVideos(const std::function<void(VideoTalentEntityModel&)>& change);
    void applyLike(std::int64_t videoID, bool like);
    void applyFollow(std::int64_t userID, bool following);
    void restoreLike(std::int64_t videoID, const std::string& type, const std::string& message);
    void restoreFollow(std::int64_t userID, bool follow, const std::string& message);

    VideoTalentState state_;
};

} // namespace orvo
