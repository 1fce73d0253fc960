#pragma once

#include "Classes/UI/LiveTV/Model/LiveChatAgreementData.hpp"
#include "Core/Network/Models/StatusEventHome.hpp"
#include "kits/json/Key.hpp"

#include <tuple>

namespace orvo {

// The answer to the live-chat terms requests; both blocks are required.
struct LiveChatAgreementEntity {
    LiveChatAgreementData data;
    StatusEventHome status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &LiveChatAgreementEntity::data),
                        kits::json::key("status", &LiveChatAgreementEntity::status));

    bool operator==(const LiveChatAgreementEntity&) const = default;
};

} // namespace orvo
