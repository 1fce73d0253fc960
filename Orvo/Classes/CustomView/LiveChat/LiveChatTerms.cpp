#include "Classes/CustomView/LiveChat/LiveChatTerms.hpp"

namespace orvo {

LiveChatTerms readLiveChatTerms(const ApiOutcome<LiveChatAgreementEntity>& outcome) {
    const LiveChatAgreementEntity* agreement = outcome.model();
    if (agreement == nullptr) {
        return LiveChatTerms::unknown;
    }
    return agreement->data.isSigned ? LiveChatTerms::isSigned : LiveChatTerms::notSigned;
}

} // namespace orvo
