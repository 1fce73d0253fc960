#pragma once

#include "check/VisibilityFinding.hpp"

#include "platform/uikit/UIImage.hpp"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace orvo::sim {

// Looks at the screen as a person meets it, view by view over every visible window:
//   fit       text that does not fit its frame (a frame 0 points wide, text cut with no ellipsis);
//   ellipsis  a label or button title so narrow that all it shows of its text is "…";
//   contrast  text whose colour has a contrast below 3:1 with the pixels drawn behind it;
//   covered   an enabled control whose centre hit-tests to another view (an overlay that covers
//             the whole screen, like a pop-up's dimming, aside);
//   overlap   cells of one list or grid that overlap;
//   reach     content cut off by a container that does not scroll (or past the window's edge);
//   indicator a tab strip's selection indicator (platform::kSelectionIndicatorIdentifier) that is
//             0 points wide or not under its strip's selected tab;
//   key       a localisation key shown in place of its text;
//   image     a named image the catalogue lacks, or one with no picture in the glyph map.
class VisibilityCheck {
public:
    // The lowest contrast ratio text may have with its background.
    static constexpr double minimumContrast = 3.0;

    // Keys of the app's localised texts whose text differs from the key.
    void setLocalizationKeys(std::set<std::string> keys) { keys_ = std::move(keys); }

    // Every finding on the screen as it is now (lays nothing out: settle first). `shown` is the
    // screen's picture when the caller painted it already (a screenshot); else the check paints it.
    std::vector<VisibilityFinding> run(std::shared_ptr<const platform::ImageBitmap> shown = nullptr);

private:
    std::set<std::string> keys_;
    // Catalogue names asked for and missing that were reported already.
    std::set<std::string> reportedMissing_;
};

} // namespace orvo::sim
