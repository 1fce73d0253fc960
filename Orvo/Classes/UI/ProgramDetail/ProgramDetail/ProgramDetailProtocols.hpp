#pragma once

#include "Classes/UI/Exclusive/Photo/Model/PhotoModel.hpp"
#include "Classes/UI/More/MyList/Model/CheckMyListModel.hpp"
#include "Classes/UI/More/MyList/Model/MyListModel.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/Model/ProgramDetailModel.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/Model/ProgramTab.hpp"
#include "Classes/UI/ProgramDetail/Rate/Model/RateModel.hpp"
#include "Classes/UI/ProgramDetail/Related/Model/RecommendationModel.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/ClipModel.hpp"
#include "Core/Network/Models/EpisodeModel.hpp"
#include "Core/Network/Models/ExtrasModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class ProgramDetailInteractorOutputProtocol;

// What one list probe learned: whether the list has an item, and the first item's id.
struct ProgramProbeResult {
    bool found = false;
    std::optional<std::int64_t> firstId;

    bool operator==(const ProgramProbeResult&) const = default;
};

// What the programme page shows of the module's answers. The presenter holds the page weakly.
class ProgramDetailViewProtocol : public virtual platform::Object {
public:
    virtual ~ProgramDetailViewProtocol() = default;

    // The programme's detail: loading (the cover shows), loaded, or failed with the text to show.
    virtual void showProgramDetail(const LoadState<ProgramDetailModel>& state) = 0;
    // Related programmes with status code 0; other answers change nothing.
    virtual void showRelated(const RecommendationModel& model) = 0;
    // The tabs the four list probes decided, once, at the fourth answer.
    virtual void showTabs(const std::vector<ProgramTab>& tabs) = 0;
    // The user's rating of the programme as the service confirmed it ("LIKE", "DISLIKE", ...).
    virtual void showRate(const std::string& status) = 0;
    // The programme's place in the user's list as the service confirmed it: "add" or "remove".
    virtual void showBookmark(const std::string& state) = 0;
    // The service asked for a signed-in user.
    virtual void showLoginRequired() = 0;
};

// The requests the presenter asks of its interactor. The interactor holds the presenter weakly.
class ProgramDetailInteractorInputProtocol {
public:
    virtual ~ProgramDetailInteractorInputProtocol() = default;

    std::weak_ptr<ProgramDetailInteractorOutputProtocol> output;

    // GET /program/{id}/detail.
    virtual void getProgramDetail(std::int64_t programId) = 0;
    // GET /related?by=program&id={id}: page and length are not sent.
    virtual void getRelated(std::int64_t programId, std::int64_t page, std::int64_t length) = 0;
    // GET /like and POST /like.
    virtual void getRate(std::int64_t id, const std::string& type) = 0;
    virtual void rate(std::int64_t id, const std::string& type, const std::string& status) = 0;
    // GET /bookmark/{id}/{type}, POST /bookmark, DELETE /bookmark.
    virtual void getBookmarkPageBy(std::int64_t id, const std::string& type) = 0;
    virtual void addBookmarkPage(std::int64_t id, const std::string& type) = 0;
    virtual void removeBookmarkPage(std::int64_t id, const std::string& type) = 0;
    // The one-item probes: season 1 of the episodes, page 1 of the extras and clips (length 1),
    // page 1 of the photos (length 5).
    virtual void probeEpisodes(std::int64_t programId) = 0;
    virtual void probeExtras(std::int64_t programId) = 0;
    virtual void probeClips(std::int64_t programId) = 0;
    virtual void probePhotos(std::int64_t programId) = 0;
};

// The change a my-list request asked for.
enum class ProgramBookmarkChange { add, remove };

// The answers the interactor hands back, on the main queue, read as readAnswer() says.
class ProgramDetailInteractorOutputProtocol {
public:
    virtual ~ProgramDetailInteractorOutputProtocol() = default;

    virtual void programDetailAnswered(ApiOutcome<ProgramDetailModel> outcome) = 0;
    virtual void relatedAnswered(ApiOutcome<RecommendationModel> outcome) = 0;
    virtual void rateAnswered(ApiOutcome<RateModel> outcome) = 0;
    virtual void bookmarkChecked(ApiOutcome<CheckMyListModel> outcome) = 0;
    virtual void bookmarkChanged(ProgramBookmarkChange change, ApiOutcome<MyListModel> outcome) = 0;
    virtual void episodeProbeAnswered(ApiOutcome<EpisodeModel> outcome) = 0;
    virtual void extrasProbeAnswered(ApiOutcome<ExtrasModel> outcome) = 0;
    virtual void clipProbeAnswered(ApiOutcome<ClipModel> outcome) = 0;
    virtual void photoProbeAnswered(ApiOutcome<PhotoModel> outcome) = 0;
};

} // namespace orvo
