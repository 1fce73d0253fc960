#pragma once

#include "Classes/UI/ProgramStory/Model/StoryItemModel.hpp"
#include "Classes/UI/ProgramStory/Model/StoryModel.hpp"
#include "Classes/UI/ProgramStory/Model/StoryProgramModel.hpp"
#include "platform/uikit/UIPageViewController.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace orvo {

class PreviewStoryViewController;

// The programme-story player: a sideways pager of programmes, one page each. An opener sets
// `pages` (at least one) and `storyModel` (the base path of the programme avatars), optionally
// `currentIndex`, and presents it; a page dismisses it after the last programme or on close.
class StoryViewController : public platform::UIViewController,
                            public platform::UIPageViewControllerDataSource {
public:
    StoryViewController();

    std::shared_ptr<platform::UIPageViewController> pageViewController;
    std::vector<StoryItemModel> pages;
    int currentIndex = 0;
    std::optional<StoryProgramModel> storyProgramModel;
    std::optional<StoryModel> storyModel;

    void viewDidLoad() override;

    // A new page for `index`, or none outside `pages`.
    std::shared_ptr<PreviewStoryViewController> viewControllerAtIndex(int index);
    // Builds the page for `index` and shows it, moving forward, animated.
    void showPage(int index);

    std::shared_ptr<platform::UIViewController>
    pageViewControllerBefore(platform::UIPageViewController&, platform::UIViewController& page) override;
    std::shared_ptr<platform::UIViewController>
    pageViewControllerAfter(platform::UIPageViewController&, platform::UIViewController& page) override;
};

} // namespace orvo
