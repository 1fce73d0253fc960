/*
 * Builds the list of share targets to leave out and strips a marker from shared text.
 * extendedExclusions takes such a list and adjusts it to a scheme, keeping one of three networks
 * on offer and excluding the other two.
 */
#include "Classes/UI/Radio/FennoSharePolicy.hpp"

#include <algorithm>

namespace orvo::fenno_share {

std::vector<std::string> initialExclusions() {
    return {"com.apple.UIKit.activity.AirDrop",
            "com.apple.UIKit.activity.Message",
            "com.apple.UIKit.activity.AddToReadingList",
            "com.apple.CloudDocsUI.AddToiCloudDrive",
            "com.apple.UIKit.activity.Print",
            "com.apple.UIKit.activity.Mail",
            "com.apple.UIKit.activity.OpenInIBooks"};
}

std::vector<std::string> extendedExclusions(std::vector<std::string> current, std::string_view scheme) {
    // WhatsApp is the default for an unknown or empty scheme, which then excludes Facebook and
    // Twitter.
    const char* offered = kPostToWhatsApp;
    std::vector<const char*> added{kPostToFacebook, kPostToTwitter};
    if (scheme == "facebook") {
        offered = kPostToFacebook;
        added = {kPostToWhatsApp, kPostToTwitter};
    } else if (scheme == "twitter") {
        offered = kPostToTwitter;
        added = {kPostToFacebook, kPostToWhatsApp};
    }
    for (const char* type : added) {
        current.emplace_back(type);
    }
    // A list from an earlier call may already exclude the offered network: after "facebook" it
    // holds Twitter, which "twitter" must take out again. All copies go, so repeated entries do no
    // harm.
    std::erase(current, std::string(offered));
    return current;
}

std::string sharedText(std::string query) {
    static constexpr std::string_view marker = "text=";
    // The search resumes at the same position because the erase moves the rest of the text there:
    // "text=text=hi" becomes "hi", and "a=1&text=hi" becomes "a=1&hi".
    for (auto at = query.find(marker); at != std::string::npos; at = query.find(marker, at)) {
        query.erase(at, marker.size());
    }
    return query;
}

} // namespace orvo::fenno_share
