#pragma once

#include "Classes/UI/LiveTV/Model/LiveChatAgreementEntity.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Deliver.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "ScreenKit/Base/LoadState.hpp"
#include "platform/uikit/Object.hpp"

namespace orvo {

// What a live screen learns of the live-chat terms. The status block of the answer is not read:
// a decoded answer says whether the user has signed; anything else leaves it unknown.
enum class LiveChatTerms { isSigned, notSigned, unknown };

// The terms an answer to the live-chat terms request gives.
LiveChatTerms readLiveChatTerms(const ApiOutcome<LiveChatAgreementEntity>& outcome);

// The terms as a presenter keeps them: whether the user has signed, or the failure's text.
LoadState<bool> liveChatTermsState(const ApiOutcome<LiveChatAgreementEntity>& outcome);

// Asks whether the user has signed the live-chat terms (`sign` false), or signs them (true). The
// presenter, held weakly, hears the answer in `agreementAnswered(ApiOutcome<LiveChatAgreementEntity>)`
// and reads it with readLiveChatTerms().
template <class Presenter>
void askLiveChatTerms(const NetworkManager<ApiConstant>& provider, bool sign, Presenter* presenter) {
    provider.request(ApiConstant::agreementLiveChat{sign},
                     deliver<LiveChatAgreementEntity, AnswerReading::decoded>(
                         platform::WeakRef<Presenter>(presenter), &Presenter::agreementAnswered));
}

} // namespace orvo
