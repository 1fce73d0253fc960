#pragma once

#include "Classes/UI/Story/Model/IGStory.hpp"
#include "kits/json/Key.hpp"
#include "kits/json/Result.hpp"

#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

namespace orvo {

// The list of stories the viewer pages through. Producers keep `count` equal to the list's length.
class IGStories {
public:
    std::int64_t count = 0;
    std::vector<std::shared_ptr<IGStory>> stories;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("count", &IGStories::count),
                                                     kits::json::key("stories", &IGStories::stories));

    // A new object graph made by encoding this list and decoding it again: every story, snap
    // and user is new and every story's playback state starts over.
    kits::json::Result<std::shared_ptr<IGStories>> deepCopy() const;

    // Story `index`, when the list has one.
    std::shared_ptr<IGStory> story(std::int64_t index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= stories.size()) {
            return nullptr;
        }
        return stories[static_cast<std::size_t>(index)];
    }
};

} // namespace orvo
