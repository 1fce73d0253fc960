#pragma once

#include "Classes/UI/Home/Model/LiveTypeData.hpp"
#include "GraphQL/Fragments/MetaData.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <optional>

namespace orvo {

// The card the home page pulls up for a live programme that has not started: its picture, title
// and start over the notice that it has not started yet. A tap on the dimmed background closes it.
class LiveTVModalViewController : public platform::UIViewController {
public:
    LiveTVModalViewController();

    std::optional<LiveTypeData> data;
    std::optional<graphql::MetaData> meta;

    void viewDidLoad() override;
    void handleCloseAction();
};

} // namespace orvo
