/*
 * Sends the programme page's requests and routes the answers to the output. Each method builds an
 * endpoint value, gives it to the matching provider and names, through deliver, the model to
 * expect and the output method that receives it. Nothing is returned or stored here, so a caller
 * learns the result through the output alone. Some requests share an answer method, which matters
 * when changing how that answer is handled.
 */
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailInteractor.hpp"

#include "Core/Network/Deliver.hpp"

#include <functional>
#include <utility>

namespace orvo {

namespace {

using ProgramDetailOutput = ProgramDetailInteractorOutputProtocol;

// The probes ask for one item; the photo list is asked for its first page of five.
constexpr std::int64_t kProbeLength = 1;
constexpr std::int64_t kPhotoProbeLength = 5;

} // namespace

void ProgramDetailInteractor::getProgramDetail(std::int64_t programId) {
    provider.request(ProgramDetailApi::programDetail{programId},
                     deliver<ProgramDetailModel>(output, &ProgramDetailOutput::programDetailAnswered));
}

// Page and length go out exactly as the caller gives them; no range is checked here.
void ProgramDetailInteractor::getRelated(std::int64_t programId, std::int64_t page, std::int64_t length) {
    providerRelated.request(RelatedApi::getRelated{programId, page, length},
                            deliver<RecommendationModel>(output, &ProgramDetailOutput::relatedAnswered));
}

void ProgramDetailInteractor::getRate(std::int64_t id, const std::string& type) {
    providerContent.request(ApiConstant::getRate{id, type},
                            deliver<RateModel>(output, &ProgramDetailOutput::rateAnswered));
}

// The answer arrives at rateAnswered, just as for getRate, so the output handles a fresh reading
// and a changed rating in one place.
void ProgramDetailInteractor::rate(std::int64_t id, const std::string& type, const std::string& status) {
    providerContent.request(ApiConstant::rate{id, type, status},
                            deliver<RateModel>(output, &ProgramDetailOutput::rateAnswered));
}

void ProgramDetailInteractor::getBookmarkPageBy(std::int64_t id, const std::string& type) {
    providerBookmark.request(MyListApi::getBookmarkPageBy{id, type},
                             deliver<CheckMyListModel>(output, &ProgramDetailOutput::bookmarkChecked));
}

// Adding and removing both answer through bookmarkChanged. The extra argument travels with the
// request and tells the output which change was made.
void ProgramDetailInteractor::addBookmarkPage(std::int64_t id, const std::string& type) {
    providerBookmark.request(
        MyListApi::addBookmarkPage{id, type},
        deliver<MyListModel>(output, &ProgramDetailOutput::bookmarkChanged, ProgramBookmarkChange::add));
}

void ProgramDetailInteractor::removeBookmarkPage(std::int64_t id, const std::string& type) {
    providerBookmark.request(
        MyListApi::removeBookmarkPage{id, type},
        deliver<MyListModel>(output, &ProgramDetailOutput::bookmarkChanged, ProgramBookmarkChange::remove));
}

// One item is enough to show that the programme has episodes, so the probe avoids fetching a full
// list.
void ProgramDetailInteractor::probeEpisodes(std::int64_t programId) {
    providerEpisode.request(EpisodeApi::getEpisode{programId, 1, 1, kProbeLength},
                            deliver<EpisodeModel>(output, &ProgramDetailOutput::episodeProbeAnswered));
}

void ProgramDetailInteractor::probeExtras(std::int64_t programId) {
    providerExtras.request(ExtrasApi::getExtras{programId, 1, kProbeLength},
                           deliver<ExtrasModel>(output, &ProgramDetailOutput::extrasProbeAnswered));
}

void ProgramDetailInteractor::probeClips(std::int64_t programId) {
    providerClip.request(ClipApi::getClip{programId, 1, kProbeLength},
                         deliver<ClipModel>(output, &ProgramDetailOutput::clipProbeAnswered));
}

// Goes through the provider that also carries the rating requests.
void ProgramDetailInteractor::probePhotos(std::int64_t programId) {
    providerContent.request(ApiConstant::getPhoto{programId, 1, kPhotoProbeLength},
                            deliver<PhotoModel>(output, &ProgramDetailOutput::photoProbeAnswered));
}

} // namespace orvo
