#pragma once

#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITableViewCell.hpp"

#include <string>

namespace orvo {

// The account menu's version line, used as its section footer; writes its own text when made.
class VersionInfoCell : public platform::UITableViewCell {
public:
    static constexpr const char* reuseIdentifier = "VersionInfoCell";
    static constexpr platform::CGFloat kHeight = 40;

    VersionInfoCell();

    platform::WeakRef<platform::UILabel> infoLabel;

    // "Version " + short version + " (" + build + ") " + "DEV" / "RC" / "" by the bundle
    // identifier; an empty version or build reads "0".
    static std::string versionText(const std::string& bundleIdentifier, const std::string& shortVersion,
                                   const std::string& build);
};

} // namespace orvo
