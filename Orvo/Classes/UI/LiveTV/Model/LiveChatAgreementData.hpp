#pragma once

#include "kits/json/Key.hpp"

#include <tuple>

namespace orvo {

// Whether the user has signed the live-chat terms (required).
struct LiveChatAgreementData {
    bool isSigned = false;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("is_signed", &LiveChatAgreementData::isSigned));

    bool operator==(const LiveChatAgreementData&) const = default;
};

} // namespace orvo
