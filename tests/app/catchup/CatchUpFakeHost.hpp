/*
 * Stands in for the live-TV screen in tests of the catch-up page. Requests from the page to act
 * are written down as text in one list, so a test can check both their content and their order.
 * Questions from the page are answered from public fields, which a test may set beforehand.
 */
#pragma once

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/LiveTV/ItemCatchUp/ItemCatchUpController.hpp"
#include "Classes/UI/LiveTV/ItemCatchUp/LiveTVCatchUpHost.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"

#include "platform/uikit/UIView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo::testing {

// A live-TV screen stand-in that hosts the catch-up page and writes down what the page asks.
class CatchUpFakeHost : public platform::UIViewController, public LiveTVCatchUpHost {
public:
    // The members have been built when the body runs, so playerView can be hidden here; the page
    // thus starts with the player area out of sight.
    CatchUpFakeHost() : player(ModuleBuilder::createNPlayerModule()) { playerView->setHidden(true); }

    std::int64_t channel = 1;
    // Not owned: it holds the last pointer the page passed in, which may be null.
    ItemCatchUpProtocol* registered = nullptr;
    std::vector<std::string> calls;
    std::shared_ptr<NPlayerViewController> player;
    std::shared_ptr<platform::UIView> playerView = std::make_shared<platform::UIView>();
    std::shared_ptr<platform::UIView> errorView = std::make_shared<platform::UIView>();

    std::int64_t catchUpChannelSelected() const override { return channel; }
    void setItemCatchUpDelegate(ItemCatchUpProtocol* page) override { registered = page; }
    void applyInitialChannel() override { calls.push_back("applyInitialChannel"); }
    void playStream(bool live, const std::string& title, const std::string& channelId,
                    std::optional<std::int64_t> contentId, const std::vector<GetLinkModel>& links) override {
        // One line per call, with "-" for a missing content id and the number of links at the end,
        // for example "playStream live News 5 - 2".
        calls.push_back(std::string("playStream ") + (live ? "live " : "catchup ") + title + " " + channelId +
                        " " + (contentId ? std::to_string(*contentId) : "-") + " " +
                        std::to_string(links.size()));
    }
    void showConnectionError() override { calls.push_back("showConnectionError"); }
    platform::UIViewController& hostViewController() override { return *this; }
    // This and the two area getters hand out plain pointers that stay owned by the host, so they
    // must not be used after it is gone.
    NPlayerViewController* embeddedPlayer() override { return player.get(); }
    platform::UIView* playerArea() override { return playerView.get(); }
    platform::UIView* errorConnectionArea() override { return errorView.get(); }
};

} // namespace orvo::testing
