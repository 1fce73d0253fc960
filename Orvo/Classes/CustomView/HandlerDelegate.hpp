#pragma once

#include "Classes/UI/Home/Model/LandscapeLargeCollectionCellEntity.hpp"
#include "platform/uikit/Object.hpp"

#include <any>
#include <string>

namespace orvo {

// How story strips and content sections report to their owners; every event is ignored unless
// the owner implements it.
class HandlerDelegate : public virtual platform::Object {
public:
    // An item of a lineup or story strip was chosen.
    virtual void didSelectContent(const std::any& content) { (void)content; }
    // The explore tab opens a genre's items (999: all items).
    virtual void didSelectGenre(int genreId, const std::string& genreName) { (void)genreId, (void)genreName; }
    virtual void didUpdateStories() {}
    virtual void didSeeStory(int index) { (void)index; }

    // The story viewer and strips: a snap's action opens its content; a story group ended (the
    // strip marks the group at `index` watched, then moves watched groups back and reloads).
    virtual void openContent(const LandscapeLargeCollectionCellEntity& entity) { (void)entity; }
    virtual void updateStory(int index) { (void)index; }
    virtual void reorderOpenedStories() {}
    // The story viewer moved on from the group at `index` (of the list it was opened with).
    virtual void storyGroupViewed(int index) { (void)index; }
};

} // namespace orvo
