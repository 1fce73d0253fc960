#pragma once

#include "platform/media/IMAAdError.hpp"
#include "platform/media/IMAAdsManager.hpp"
#include "platform/media/IMAAdsRequest.hpp"

#include <any>
#include <memory>
#include <optional>

namespace platform {

class IMAAdsLoader;

// What the loader's delegate gets when ads have loaded.
struct IMAAdsLoadedData {
    std::shared_ptr<IMAAdsManager> adsManager;
    std::any userContext;
};

class IMAAdsLoaderDelegate {
public:
    virtual ~IMAAdsLoaderDelegate() = default;
    virtual void adsLoaderAdsLoadedWithData(IMAAdsLoader& loader, const IMAAdsLoadedData& data) = 0;
    virtual void adsLoaderFailedWithErrorData(IMAAdsLoader& loader, const IMAAdLoadingErrorData& data) = 0;
};

// Settings of the SDK; none are needed by this stand-in.
struct IMASettings {};

// Requests an ad tag over HTTP and reads its answer: a VAST answer is one break before the content,
// a VMAP schedule gives its breaks at their offsets (pre-, mid- and post-rolls), each break's VAST
// asked for when it is due. Loaded ads come as an ads manager; an address that is not http(s), a
// transport failure, an error status, a malformed or an empty answer come as the failure callback
// (content then plays without ads). The ad server gets no credential of the app: only the ad tag
// address as given.
class IMAAdsLoader {
public:
    explicit IMAAdsLoader(std::optional<IMASettings> settings = std::nullopt);
    ~IMAAdsLoader();
    IMAAdsLoader(const IMAAdsLoader&) = delete;
    IMAAdsLoader& operator=(const IMAAdsLoader&) = delete;

    std::weak_ptr<IMAAdsLoaderDelegate> delegate;

    void requestAds(const IMAAdsRequest& request);
    // The content has ended: the manager of the last request plays its post-roll, if any.
    void contentComplete();
    bool isContentComplete() const;
    // The ad tag of the last request, as it was sent.
    const std::optional<std::string>& lastAdTagUrl() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace platform
