#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailInteractor.hpp"

#include "Core/Network/DeliverOutcome.hpp"

#include <functional>
#include <utility>

namespace orvo {

namespace {

using ProgramDetailOutput = ProgramDetailInteractorOutputProtocol;

// The completion that hands the whole outcome to one member of the output.
template <class Model>
std::function<void(const kits::http::Result&)>
answerTo(std::weak_ptr<ProgramDetailOutput> output,
         void (ProgramDetailOutput::*answered)(ApiOutcome<Model>)) {
    return deliverOutcome<Model, ProgramDetailOutput>(
        std::move(output),
        [answered](ProgramDetailOutput& o, ApiOutcome<Model> outcome) { (o.*answered)(std::move(outcome)); });
}

std::function<void(const kits::http::Result&)> bookmarkAnswer(std::weak_ptr<ProgramDetailOutput> output,
                                                              ProgramBookmarkChange change) {
    return deliverOutcome<MyListModel, ProgramDetailOutput>(
        std::move(output), [change](ProgramDetailOutput& o, ApiOutcome<MyListModel> outcome) {
            o.bookmarkChanged(change, std::move(outcome));
        });
}

// The probes ask for one item; the photo list is asked for its first page of five.
constexpr std::int64_t kProbeLength = 1;
constexpr std::int64_t kPhotoProbeLength = 5;

} // namespace

void ProgramDetailInteractor::getProgramDetail(std::int64_t programId) {
    provider.request(ProgramDetailApi::programDetail{programId},
                     answerTo(output, &ProgramDetailOutput::programDetailAnswered));
}

void ProgramDetailInteractor::getRelated(std::int64_t programId, std::int64_t page, std::int64_t length) {
    providerRelated.request(RelatedApi::getRelated{programId, page, length},
                            answerTo(output, &ProgramDetailOutput::relatedAnswered));
}

void ProgramDetailInteractor::getRate(std::int64_t id, const std::string& type) {
    providerContent.request(ApiConstant::getRate{id, type},
                            answerTo(output, &ProgramDetailOutput::rateAnswered));
}

void ProgramDetailInteractor::rate(std::int64_t id, const std::string& type, const std::string& status) {
    providerContent.request(ApiConstant::rate{id, type, status},
                            answerTo(output, &ProgramDetailOutput::rateAnswered));
}

void ProgramDetailInteractor::getBookmarkPageBy(std::int64_t id, const std::string& type) {
    providerBookmark.request(MyListApi::getBookmarkPageBy{id, type},
                             answerTo(output, &ProgramDetailOutput::bookmarkChecked));
}

void ProgramDetailInteractor::addBookmarkPage(std::int64_t id, const std::string& type) {
    providerBookmark.request(MyListApi::addBookmarkPage{id, type},
                             bookmarkAnswer(output, ProgramBookmarkChange::add));
}

void ProgramDetailInteractor::removeBookmarkPage(std::int64_t id, const std::string& type) {
    providerBookmark.request(MyListApi::removeBookmarkPage{id, type},
                             bookmarkAnswer(output, ProgramBookmarkChange::remove));
}

void ProgramDetailInteractor::probeEpisodes(std::int64_t programId) {
    providerEpisode.request(EpisodeApi::getEpisode{programId, 1, 1, kProbeLength},
                            answerTo(output, &ProgramDetailOutput::episodeProbeAnswered));
}

void ProgramDetailInteractor::probeExtras(std::int64_t programId) {
    providerExtras.request(ExtrasApi::getExtras{programId, 1, kProbeLength},
                           answerTo(output, &ProgramDetailOutput::extrasProbeAnswered));
}

void ProgramDetailInteractor::probeClips(std::int64_t programId) {
    providerClip.request(ClipApi::getClip{programId, 1, kProbeLength},
                         answerTo(output, &ProgramDetailOutput::clipProbeAnswered));
}

void ProgramDetailInteractor::probePhotos(std::int64_t programId) {
    providerContent.request(ApiConstant::getPhoto{programId, 1, kPhotoProbeLength},
                            answerTo(output, &ProgramDetailOutput::photoProbeAnswered));
}

} // namespace orvo
