#pragma once

#include "Classes/UI/Home/Lineup/LineupSectionInteractor.hpp"
#include "Classes/UI/Home/Lineup/NewsTagFamily.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

// The tag row's requests: its pages, and the count of an opened tag.
class NewsPopularInteractor : public LineupSectionInteractor<NewsTagFamily>, public TagCountInteractorInput {
public:
    NetworkManager<ApiConstant> provider{kInternalError, true};

    // POST of {"tag"} to the news-count service. Any answer is only logged; a failed request
    // shows its text as the row's toast.
    void postTagCount(std::string tag) override;
};

} // namespace orvo
