/*
 * Reduces the answer to a terms request to a three-way value, or to the load state a presenter
 * keeps.
 */
#include "Classes/CustomView/LiveChat/LiveChatTerms.hpp"

namespace orvo {

LiveChatTerms readLiveChatTerms(const ApiOutcome<LiveChatAgreementEntity>& outcome) {
    const LiveChatAgreementEntity* agreement = outcome.model();
    if (agreement == nullptr) {
        return LiveChatTerms::unknown;
    }
    return agreement->data.isSigned ? LiveChatTerms::isSigned : LiveChatTerms::notSigned;
}

LoadState<bool> liveChatTermsState(const ApiOutcome<LiveChatAgreementEntity>& outcome) {
    if (const ApiFailure* failure = outcome.failure()) {
        return LoadState<bool>::failed(failure->message);
    }
    // An outcome with neither failure nor model reads as `unknown`, so it loads as false, like
    // unsigned terms.
    return LoadState<bool>::loaded(readLiveChatTerms(outcome) == LiveChatTerms::isSigned);
}

} // namespace orvo
