#pragma once

#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIView.hpp"

#include "kits/http/RequestHandle.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class DFPBannerView;
class UIViewController;

struct GADAdSize {
    double width = 0;
    double height = 0;
    bool operator==(const GADAdSize&) const = default;
};
inline constexpr GADAdSize kGADAdSizeBanner{320, 50};
inline constexpr GADAdSize kGADAdSizeFullBanner{468, 60};

// A banner request: the custom targeting pairs sent with it.
struct DFPRequest {
    std::map<std::string, std::string> customTargeting;
};

// Why a banner did not load.
struct GADRequestError {
    int code = 0;
    std::string localizedDescription;
};

class GADBannerViewDelegate {
public:
    virtual ~GADBannerViewDelegate() = default;
    virtual void adViewDidReceiveAd(DFPBannerView&) {}
    virtual void adViewDidFailToReceiveAdWithError(DFPBannerView&, const GADRequestError&) {}
    virtual void adViewWillPresentScreen(DFPBannerView&) {}
    virtual void adViewWillDismissScreen(DFPBannerView&) {}
    virtual void adViewDidDismissScreen(DFPBannerView&) {}
    virtual void adViewWillLeaveApplication(DFPBannerView&) {}
};

// A banner ad view. Loading asks the ad server (the bundle setting "adServerBaseURL", else the
// demo ad host) at "/ads/banner" with the ad unit, the size and the custom targeting; its JSON
// answer says whether a banner loaded ({"outcome":"loaded","width":..,"height":..}) or not
// ({"outcome":"failed","code":..,"message":".."}). The delegate is told either way, on the main
// queue. A loaded banner shows its creative's text on the banner's ground, at the loaded size;
// a failed one shows nothing.
class DFPBannerView : public UIView {
public:
    static constexpr const char* defaultAdServer = "https://ads.orvo.example";

    explicit DFPBannerView(GADAdSize size);
    ~DFPBannerView() override;

    GADAdSize adSize() const { return adSize_; }
    std::string adUnitID;
    std::weak_ptr<UIViewController> rootViewController;
    std::weak_ptr<GADBannerViewDelegate> delegate;

    void loadRequest(const DFPRequest& request);
    bool isLoading() const;
    // What the last answer said: loaded (with its size), failed, or nothing yet.
    bool hasLoadedAd() const { return loaded_; }
    const std::optional<GADAdSize>& loadedSize() const { return loadedSize_; }
    const std::string& creative() const { return creative_; }

    void layoutSubviews() override;

private:
    void settle(bool loaded, std::optional<GADAdSize> size, std::string creative, GADRequestError error);
    void showCreative();
    // The creative over the loaded size, within the banner's own bounds.
    void fitCreative();

    GADAdSize adSize_;
    kits::http::RequestHandle request_;
    bool loaded_ = false;
    std::optional<GADAdSize> loadedSize_;
    std::string creative_;
    std::shared_ptr<UILabel> creativeLabel_;
};

} // namespace platform
