#pragma once

#include "Classes/UGC/TalentHomeDetail/Model/HomeTalentDetailEntity.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace orvo {

class HomeTalentDetailInteractorOutputProtocol;

// What the category page shows of its answers. The presenter holds the page weakly.
class HomeTalentDetailViewProtocol : public virtual platform::Object {
public:
    virtual ~HomeTalentDetailViewProtocol() = default;

    virtual void updateLoadingState() = 0;
    // A decoded page, whatever its status says; the page judges the status.
    virtual void showDetailVideos(HomeTalentDetailEntity answer) = 0;
    // A page that did not come or did not read: the page stops its indicator and shows nothing.
    virtual void showFailure(const std::string& message) = 0;
};

// The one request of the category page. The interactor holds the presenter weakly.
class HomeTalentDetailInteractorInputProtocol {
public:
    virtual ~HomeTalentDetailInteractorInputProtocol() = default;

    std::weak_ptr<HomeTalentDetailInteractorOutputProtocol> output;

    virtual void getHomeDetailVideos(std::int64_t competitionID, std::int64_t categoryID, std::int64_t page,
                                     std::int64_t length) = 0;
};

class HomeTalentDetailInteractorOutputProtocol {
public:
    virtual ~HomeTalentDetailInteractorOutputProtocol() = default;

    virtual void detailVideosAnswered(ApiOutcome<HomeTalentDetailEntity> outcome) = 0;
};

} // namespace orvo
