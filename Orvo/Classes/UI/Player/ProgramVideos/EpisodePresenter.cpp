/*
 * Requests episode lists, links and searches, and adds a cache write to the reporting table that
 * the shared base class works from. Each request is announced to the base before it is sent, and
 * its answer comes back to a base handler through a weak reference to the presenter. A list or
 * search answer with status code 0 is stored before the view shows it.
 */
#include "Classes/UI/Player/ProgramVideos/EpisodePresenter.hpp"

#include "Core/Network/Deliver.hpp"
#include "Core/Storage/ApplicationContainerOwner.hpp"
#include "Core/Storage/CoreDataUtil.hpp"

#include <memory>

namespace orvo {

namespace {

// Writes the episodes into the app-wide cache of the application object's container. Without an
// application object (nothing launched) there is no container to write to.
void keepEpisodes(const EpisodeModel& model) {
    const auto owner = applicationContainerOwner();
    // Leaving early skips only the cache write; the function returns nothing, so the caller cannot
    // tell that nothing was stored.
    if (!owner) {
        return;
    }
    CoreDataUtil::shared(owner).saveEpisodes("Episode", model);
}

ProgramVideoReports<EpisodeModel, EpisodeView> episodeReports() {
    // The last entry sets this family apart: keepEpisodes is a plain function without access to
    // the presenter or view, which is why it looks up the container owner itself.
    return {&EpisodeView::showEpisode, &EpisodeView::showEpisodeLink, &EpisodeView::showEpisodeEmpty,
            &EpisodeView::showSearchEpisode, &keepEpisodes};
}

} // namespace

EpisodePresenter::EpisodePresenter(EpisodeView* view) : ProgramVideoPresenter(view, episodeReports()) {}

void EpisodePresenter::getEpisode(std::int64_t programId, std::int64_t season, std::int64_t page,
                                  std::int64_t length) {
    // Page comes before season here, but after it in the request below. Both are 64-bit integers,
    // so a swap would still compile: season 2, page 1 gives listAsked(1, 2) and a request holding
    // 2, then 1.
    listAsked(page, season);
    provider.request(EpisodeApi::getEpisode{programId, season, page, length},
                     deliver<EpisodeModel, AnswerReading::decoded>(platform::WeakRef<EpisodePresenter>(this),
                                                                   &EpisodePresenter::listAnswered,
                                                                   askingView()));
}

void EpisodePresenter::getEpisodeLink(std::int64_t id) {
    linkAsked();
    provider.request(EpisodeApi::getEpisodeLink{id}, deliver<GetLinkModel, AnswerReading::decoded>(
                                                         platform::WeakRef<EpisodePresenter>(this),
                                                         &EpisodePresenter::linkAnswered, askingView()));
}

void EpisodePresenter::searchEpisodeByKeyword(const std::string& keyword, std::int64_t page,
                                              std::int64_t length) {
    searchAsked(page);
    // A search carries no season or programme id, only the keyword and paging values.
    provider.request(EpisodeApi::searchEpisodeByKeyword{keyword, page, length},
                     deliver<EpisodeModel, AnswerReading::decoded>(platform::WeakRef<EpisodePresenter>(this),
                                                                   &EpisodePresenter::searchAnswered,
                                                                   askingView(), page));
}

} // namespace orvo
