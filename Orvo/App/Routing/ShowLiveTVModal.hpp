#pragma once

#include "Classes/UI/Home/Model/LiveTypeData.hpp"
#include "GraphQL/Fragments/MetaData.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <optional>

namespace orvo {

// Pulls up the live-TV sheet of a programme that has not started over `screen` (over the current
// context, without animation).
void showLiveTVModal(platform::UIViewController& screen, const LiveTypeData& item,
                     const std::optional<graphql::MetaData>& meta);

} // namespace orvo
