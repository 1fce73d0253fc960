#pragma once

#include "Classes/UI/Player/NPlayer/NPlayerBannerOutlets.hpp"
#include "Core/Network/Models/GetLinkModel.hpp"
#include "Core/Network/Models/NPlayerType.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/media/DFPBannerView.hpp"
#include "platform/uikit/Object.hpp"
#include "platform/uikit/UIView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>

namespace orvo {

// What the banner asks of the player that shows it: the kind playing, the link playing (its
// banner settings), the video's bounds and whether the controls overlay shows.
class NPlayerBannerHost : public virtual platform::Object {
public:
    ~NPlayerBannerHost() override = default;

    virtual NPlayerType bannerKind() const = 0;
    virtual const GetLinkModel* bannerLink() const = 0;
    virtual platform::CGRect bannerVideoBounds() const = 0;
    virtual bool bannerControlsShowing() const = 0;
};

// The banner over the live kinds (live TV and live events): a portrait (320 x 50) and a
// landscape (468 x 60) banner in one container with a close image. It is requested with the
// link's targeting and shown after a delay if one loaded; it stays for the auto-close interval,
// then the cycle starts again. It holds its player weakly.
class NPlayerBanner : public virtual platform::Object {
public:
    explicit NPlayerBanner(NPlayerBannerHost& host);
    ~NPlayerBanner() override;
    NPlayerBanner(const NPlayerBanner&) = delete;
    NPlayerBanner& operator=(const NPlayerBanner&) = delete;

    // The views (made by install()), for a test to see what a person sees; only the banner writes
    // them. It shows (the container and the close image) while `isShown()`.
    const NPlayerBannerOutlets& outlets() const { return outlets_; }
    bool isShown() const { return shown_; }

    // Makes the banner's views; over a live kind they go into `root` with the ad unit of the kind,
    // the banners answering `delegate` and presenting from `presenter`.
    void install(platform::UIView& root, std::weak_ptr<platform::UIViewController> presenter,
                 std::weak_ptr<platform::GADBannerViewDelegate> delegate);
    bool isInstalled() const { return outlets_.adsBannerView != nullptr; }

    // Requests a banner (live kinds with banner settings only) and shows it `interval` seconds
    // later if one loaded.
    void loadBanner(double interval);
    void hideBanner();
    void setBannerHidden(bool hidden);
    // Puts the landscape or the portrait banner in the container.
    void setBannerContent(bool landscape);
    // Places the container at the bottom centre of the video: 4 points up, 56 with the controls.
    void layoutBanner();
    void closeAdsBannerTapped();

private:
    void bannerDue();
    // Shows or hides the container and the close image as `shown_` says.
    void draw();

    platform::WeakRef<NPlayerBannerHost> host_;
    std::shared_ptr<platform::Timer> currentBannerTimer_;
    std::shared_ptr<platform::Timer> autocloseBannerTimer_;
    NPlayerBannerOutlets outlets_;
    bool shown_ = false;
};

} // namespace orvo
