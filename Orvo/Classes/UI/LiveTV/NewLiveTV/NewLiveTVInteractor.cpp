/*
 * Turns channel numbers and programme ids into requests and binds each answer to the output method
 * that handles it. What the answer is not relied on to repeat, the tab flags or a recording's
 * title, is bound in when the request is sent.
 */
#include "Classes/UI/LiveTV/NewLiveTV/NewLiveTVInteractor.hpp"

#include "Classes/UI/LiveTV/NewLiveTV/NewLiveTVChannelTable.hpp"
#include "Core/Network/Deliver.hpp"

#include <string>

namespace orvo {

using Output = NewLiveTVInteractorOutputProtocol;

void NewLiveTVInteractor::getSchedule(int channel) {
    NewLiveTVChannelFlags flags{};
    // Channel 3 yields the code "pelotv" and sets flags[2]. A number outside the table still sends
    // the request, with an empty code and no flag set.
    const auto entry = newLiveTVChannel(channel);
    if (entry) {
        flags[static_cast<std::size_t>(channel - 1)] = true;
    }
    const std::string code = entry ? std::string(entry->code) : std::string();
    // The schedule's status block is a type of its own: the presenter judges it.
    provider.request(LiveTVApi::newSchedule{code}, deliver<NewLiveTVEntityModel, AnswerReading::decoded>(
                                                       output, &Output::scheduleAnswered, flags));
}

void NewLiveTVInteractor::getLiveLink(int channel) {
    provider.request(LiveTVApi::getTvLink{channel},
                     deliver<GetLinkModel, AnswerReading::decoded>(output, &Output::liveLinkAnswered));
}

void NewLiveTVInteractor::getCatchUpLink(std::int64_t id, const std::string& title) {
    providerCatchUp.request(ItemCatchUpTVApi::getLink{id}, deliver<GetLinkModel, AnswerReading::decoded>(
                                                               output, &Output::catchUpLinkAnswered, title));
}

} // namespace orvo
