#pragma once

#include "App/AppVersion/AppVersionApi.hpp"
#include "App/AppVersion/VersionStatusModel.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "platform/uikit/Object.hpp"

#include <string>

namespace orvo {

// Asks the service at start-up whether this version may still be used, and shows the forced or
// offered update pop-up, or (no update pending) runs the application's tracking-permission step.
// The service decides; nothing is compared here. Each check keeps no state between runs.
// A platform object so that answers can find it the way they find any output.
class AppVersionManager : public platform::Object {
public:
    static AppVersionManager& shared();

    // The whole check: with a stored "token" and the bundle's short version, the version request;
    // otherwise a visitor token is fetched first and the check runs again. A check fetches the
    // visitor token at most twice (the first request and one retry), then gives up.
    void checkVersion();
    void requestVersionStatus(const std::string& version);
    void requestVisitor();
    void handleVersionStatus(const VersionStatusModel& record);
    // A decoded answer is handled; a failure (already printed when it does not decode) is dropped.
    void versionStatusAnswered(ApiOutcome<VersionStatusModel> outcome);
    // Opens the app's store page when its address forms and the system can open it.
    void openStorePage();

    // The store page's address: "itms-apps://<store host>/app/id<app id>?ls=1" from the settings.
    static std::string storePageAddress();

    NetworkManager<AppVersionApi> provider{kInternalError, true};

private:
    AppVersionManager() = default;
    void check(int visitorRequests);
    void requestVisitor(int visitorRequests);
    void presentUpdatePopup(const std::string& body, bool offered);
};

} // namespace orvo
