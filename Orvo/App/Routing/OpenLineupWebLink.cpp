/*
 * Checks the sign-in condition first, then completes the address and hands it to
 * presentSmartWebView.
 */
#include "App/Routing/OpenLineupWebLink.hpp"

#include "App/Routing/WebPageHelpers.hpp"
#include "Core/Network/QueryItem.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"

namespace orvo {

void openLineupWebLink(const std::string& urlString, bool mandatoryLogin, const std::string& displayType,
                       SmartWKWebViewControllerDelegate* delegate, platform::UIViewController& screen) {
    // Returns before an address is prepared, so the dialog replaces the page and the user has to
    // tap the item again after signing in.
    if (mandatoryLogin && !ProfileStore::isSignedIn()) {
        showCustomDialog(
            screen, "\nWoops! Gonna log in first! Only a click away and you can continue to enjoy Orvo+");
        return;
    }
    std::string address = urlString;
    // Reached only by a signed-in user. If no token is stored, the page opens with the address
    // unchanged.
    if (mandatoryLogin) {
        if (auto token = Defaults::get(DefaultsKeys::token)) {
            // The link leaves its last item open for the token ("…?q="); one that does not gets
            // it as "token".
            address = fillingOpenQueryItem(address, QueryItem::credential("token", *token));
        }
    }
    presentSmartWebView(screen, address, displayType == "hide_url", delegate);
}

} // namespace orvo
