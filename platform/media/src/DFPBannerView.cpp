/*
 * Asks an ad server for a banner, reads its JSON answer and shows the creative's text in a
 * coloured label. loadRequest() builds the query from the ad unit, the size and the targeting; its
 * completion turns the reply into one settle() call, or none when the load was cancelled or the
 * view is gone. settle() stores the outcome, updates the label through showCreative() and then
 * tells the delegate. The label's frame comes from fitCreative(), which runs after a successful
 * load and again on layout.
 */
#include "platform/media/DFPBannerView.hpp"

#include "platform/foundation/Bundle.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

#include "kits/http/BodyLimit.hpp"
#include "kits/http/Provider.hpp"

#include <boost/json/parse.hpp>

#include <algorithm>

namespace platform {

namespace {

constexpr std::size_t kMaxAnswerBytes = 64 * 1024;

// Fractions are cut off, not rounded: 320.5 by 50 is sent as "320x50".
std::string sizeText(GADAdSize size) {
    return std::to_string(static_cast<int>(size.width)) + "x" + std::to_string(static_cast<int>(size.height));
}

// "k1=v1&k2=v2", each part percent-encoded by the query encoder when the whole is sent.
std::string targetingText(const std::map<std::string, std::string>& targeting) {
    std::string text;
    for (const auto& [key, value] : targeting) {
        text += (text.empty() ? "" : "&") + key + "=" + value;
    }
    return text;
}

std::optional<double> number(const boost::json::object& object, const char* key) {
    const boost::json::value* value = object.if_contains(key);
    // A number written as a JSON string, such as "300", counts as missing.
    if (value == nullptr || !value->is_number()) {
        return std::nullopt;
    }
    return value->to_number<double>();
}

} // namespace

DFPBannerView::DFPBannerView(GADAdSize size)
    : UIView(CGRect{{0, 0}, {size.width, size.height}}), adSize_(size) {}

DFPBannerView::~DFPBannerView() {
    // Stops a load that is still running, since nobody is left to show its answer.
    request_.cancel();
}

bool DFPBannerView::isLoading() const {
    return request_.isPending();
}

void DFPBannerView::loadRequest(const DFPRequest& request) {
    // One load runs at a time: a new request drops the pending one, which then reports nothing.
    request_.cancel();
    const std::string server = Bundle::main().settingString("adServerBaseURL").value_or(defaultAdServer);
    kits::http::Parameters parameters{{"iu", adUnitID}, {"sz", sizeText(adSize_)}};
    // Without targeting the parameter is left out altogether and not sent empty.
    if (!request.customTargeting.empty()) {
        parameters.emplace("cust_params", targetingText(request.customTargeting));
    }
    kits::http::Target target{
        server,
        "/ads/banner",
        kits::http::Method::GET,
        kits::http::ParametersTask{std::move(parameters), kits::http::ParameterEncoding::urlQuery},
        {}};
    // The completion must not keep the view alive, so it holds a weak pointer and does nothing
    // once the view is gone. This needs a view owned by a shared_ptr; otherwise the weak pointer
    // is empty from the start and the answer is dropped.
    std::weak_ptr<UIView> weak = weak_from_this();
    const kits::http::BodyLimit limit{kMaxAnswerBytes, kits::http::BodyLimit::Overflow::refuse};
    request_ = requestWithLimit(
        kits::http::Provider(), target, limit,
        [weak](const kits::http::Result& result, const kits::http::BodyReceipt&) {
            auto view = std::static_pointer_cast<DFPBannerView>(weak.lock());
            if (!view) {
                return;
            }
            if (const kits::http::Error* error = result.error()) {
                // A cancelled load leaves the shown banner and the delegate alone, so replacing a
                // request does not look like a failure.
                if (error->kind != kits::http::ErrorKind::cancelled) {
                    view->settle(false, std::nullopt, {},
                                 {2, "Request Error: " + error->localizedDescription});
                }
                return;
            }
            const kits::http::Response& response = *result.response();
            boost::system::error_code parseError;
            // The error code overload reports bad JSON without throwing. A body over the limit is
            // not parsed; the null value used in its place is not an object, so it fails the same
            // check below as malformed text.
            boost::json::value answer = response.body.size() <= kMaxAnswerBytes
                                            ? boost::json::parse(response.body, parseError)
                                            : boost::json::value();
            const boost::json::object* object = answer.if_object();
            if (response.statusCode < 200 || response.statusCode >= 300 || parseError || object == nullptr) {
                view->settle(false, std::nullopt, {},
                             {3, "Request Error: the ad server's answer is not valid."});
                return;
            }
            const boost::json::value* outcome = object->if_contains("outcome");
            if (outcome != nullptr && outcome->is_string() && outcome->get_string() == "loaded") {
                auto width = number(*object, "width");
                auto height = number(*object, "height");
                std::optional<GADAdSize> size;
                // The size is taken from the answer when both sides are present and positive. An
                // answer with a width of 320 and no height falls back to the requested size as a
                // whole, not to a mix of the two.
                if (width && height && *width > 0 && *height > 0) {
                    size = GADAdSize{*width, *height};
                }
                const boost::json::value* creative = object->if_contains("creative");
                view->settle(
                    true, size.value_or(view->adSize_),
                    creative != nullptr && creative->is_string() ? std::string(creative->get_string()) : "",
                    {});
                return;
            }
            const boost::json::value* message = object->if_contains("message");
            const boost::json::value* code = object->if_contains("code");
            // An answer that is valid JSON but not "loaded" carries the server's own code and
            // message. A missing or non-integer code becomes 1, which keeps it apart from 2 for a
            // failed request and 3 for an invalid answer.
            view->settle(false, std::nullopt, {},
                         {code != nullptr && code->is_int64() ? static_cast<int>(code->get_int64()) : 1,
                          message != nullptr && message->is_string() ? std::string(message->get_string())
                                                                     : "Request Error: No ad to show."});
        });
}

void DFPBannerView::settle(bool loaded, std::optional<GADAdSize> size, std::string creative,
                           GADRequestError error) {
    // The state and the label are brought up to date before the delegate is called, so a delegate
    // that reads the banner in its callback sees the new outcome. The banner changes even when no
    // delegate is left to tell.
    loaded_ = loaded;
    loadedSize_ = size;
    creative_ = std::move(creative);
    showCreative();
    auto host = delegate.lock();
    if (!host) {
        return;
    }
    if (loaded) {
        host->adViewDidReceiveAd(*this);
    } else {
        host->adViewDidFailToReceiveAdWithError(*this, error);
    }
}

void DFPBannerView::showCreative() {
    if (!loaded_) {
        // A failed load after a successful one takes the old creative away. The background is
        // cleared together with the label, so a banner that has not shown a creative keeps the
        // colour its host gave it.
        if (creativeLabel_) {
            creativeLabel_->removeFromSuperview();
            creativeLabel_.reset();
            setBackgroundColor(UIColor::clear());
        }
        return;
    }
    // The label is created on the first successful load and reused by later ones, which just
    // change its text and frame.
    if (!creativeLabel_) {
        creativeLabel_ = std::make_shared<UILabel>();
        creativeLabel_->setTextAlignment(NSTextAlignment::center);
        creativeLabel_->setTextColor(UIColor::white());
        creativeLabel_->setFont(UIFont::boldSystemFont(14));
        creativeLabel_->setAccessibilityIdentifier("banner.creative");
        addSubview(creativeLabel_);
    }
    setBackgroundColor(UIColor::rgb255(190, 22, 34));
    creativeLabel_->setText(creative_);
    fitCreative();
}

void DFPBannerView::fitCreative() {
    if (!creativeLabel_) {
        return;
    }
    // A host that lays the banner out narrower than the loaded size (a slot of a narrow screen)
    // keeps the creative inside it.
    const GADAdSize shown = loadedSize_.value_or(adSize_);
    const CGSize room = bounds().size;
    // Each side is limited on its own: a 320 by 50 creative in a view 300 wide and 60 high gets a
    // frame of 300 by 50.
    creativeLabel_->setFrame({0, 0, std::min(shown.width, room.width), std::min(shown.height, room.height)});
}

void DFPBannerView::layoutSubviews() {
    UIView::layoutSubviews();
    // The label's frame depends on the bounds, so it is worked out again whenever the view is laid
    // out. Before the first creative this does nothing.
    fitCreative();
}

} // namespace platform
