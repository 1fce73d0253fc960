#pragma once

#include "Classes/UI/Home/Model/LandscapeLargeCollectionCellEntity.hpp"
#include "Classes/UI/Story/Model/IGSnap.hpp"
#include "platform/media/AVPlayer.hpp"
#include "platform/uikit/Object.hpp"

#include <memory>

namespace orvo {

// How a story page moves the viewer between stories and closes it.
class StoryPreviewProtocol : public virtual platform::Object {
public:
    // The story's last snap ended, or the user tapped forward on it.
    virtual void didCompletePreview() = 0;
    // The user tapped back on the first snap.
    virtual void moveToPreviousStory() = 0;
    // The close or action button closes the viewer.
    virtual void dismissViewer() = 0;
    // A snap's action: the viewer closes, then hands the content (unless its type is "default") to
    // the strip that opened it.
    virtual void openSnapContent(const LandscapeLargeCollectionCellEntity& item) = 0;
};

// What a story page reports of the user's actions, for analytics and video-quality sessions.
class StoryPreviewTracker : public virtual platform::Object {
public:
    virtual void trackClose(const std::shared_ptr<IGSnap>& snap) = 0;
    virtual void trackClickHere(const std::shared_ptr<IGSnap>& snap) = 0;
    virtual void trackSwipePrevious(const std::shared_ptr<IGSnap>& snap) = 0;
    virtual void trackSwipeNext(const std::shared_ptr<IGSnap>& snap) = 0;
    virtual void trackClickPrevious(const std::shared_ptr<IGSnap>& snap) = 0;
    virtual void trackClickNext(const std::shared_ptr<IGSnap>& snap) = 0;
    virtual void trackVideoPlayback(int snapIndex, const std::shared_ptr<platform::AVPlayer>& player) = 0;
};

} // namespace orvo
