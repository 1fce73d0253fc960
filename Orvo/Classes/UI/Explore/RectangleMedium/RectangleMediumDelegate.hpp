#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// An item of a card list as the list hands it to its owner when it is tapped.
struct RectangleMediumContent {
    std::int64_t id = 0;
    // 1 episode, 2 extra, 3 clip.
    int kind = 0;
    // "S1:E4 Pilot" for episodes, the title for extras, the title or "N/A" for clips.
    std::string displayTitle;
    std::optional<std::string> title;
    std::string imageUrl;
    // Empty for episodes and extras, "N/A" for clips.
    std::string spare;
    std::string programTitle;
    // The programme id as decimal text.
    std::string programId;
    TypeAnalytic typeAnalytic = TypeAnalytic::other;
};

// What a card list of a programme's (or a search's) episodes, extras or clips tells its owner.
class RectangleMediumDelegate : public virtual platform::Object {
public:
    ~RectangleMediumDelegate() override = default;

    // The list's content height, measured 0.2 s after its rows changed.
    virtual void updateContentHeight(double height) = 0;
    // A card was picked: its id, its kind (1 episode, 2 extras, 3 clip), display title, content
    // name, picture address, spare text and the screen context.
    virtual void didSelectContent(std::optional<std::int64_t> id, int kind, const std::string& title,
                                  const std::string& contentName, const std::string& imageUrl,
                                  const std::string& pageUrl, TypeAnalytic typeAnalytic) {
        (void)id, (void)kind, (void)title, (void)contentName, (void)imageUrl, (void)pageUrl,
            (void)typeAnalytic;
    }
    // The same tap with every value the list has of the item (the programme's title and id too);
    // an owner that needs only the short form leaves this one as it is.
    virtual void openContent(const RectangleMediumContent& content) {
        didSelectContent(content.id, content.kind, content.displayTitle, content.title.value_or(""),
                         content.imageUrl, content.spare, content.typeAnalytic);
    }
    // An action needs a signed-in user.
    virtual void showLoginRequired() {}
    // The user picked a season on a programme page.
    virtual void didSelectSeason(std::int64_t season) { (void)season; }
    // A page of a programme's items was added to the list (0 episodes, 1 extras, 2 clips).
    virtual void didReloadList(int kind) { (void)kind; }
};

} // namespace orvo
