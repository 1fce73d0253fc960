#pragma once

#include "Classes/UI/Home/Lineup/LineupSectionInteractor.hpp"
#include "Classes/UI/Home/Lineup/NewsHorizontalFamily.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

// The news row's requests: its pages, and the news count of an opened article.
class NewsHorizontalInteractor : public LineupSectionInteractor<NewsHorizontalFamily>,
                                 public NewsCountInteractorInput {
public:
    NetworkManager<ApiConstant> provider{kInternalError, true};

    // POST of {"visitor_id", "news_id"} to the news-count service. Any answer is only logged; a
    // failed request shows its text as the row's toast.
    void postNewsCount(std::string visitorId, std::int64_t newsId) override;
};

} // namespace orvo
