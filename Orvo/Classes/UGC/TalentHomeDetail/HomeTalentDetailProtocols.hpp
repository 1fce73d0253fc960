#pragma once

#include "Classes/UGC/TalentHomeDetail/Model/HomeTalentDetailEntity.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace orvo {

class HomeTalentDetailInteractorOutputProtocol;
struct HomeTalentDetailState;

// What a competition category's grid draws. The presenter holds the page weakly.
class HomeTalentDetailViewProtocol : public virtual platform::Object {
public:
    virtual ~HomeTalentDetailViewProtocol() = default;

    // The grid and the bottom indicator, which runs while a further page is on its way; a page
    // answered or failed stops it and the grid shows the videos received.
    virtual void drawVideos(const HomeTalentDetailState& state) = 0;
    // An accepted page is about to be added: the banner asks again with the grid's targeting.
    virtual void refreshBanner(const HomeTalentDetailState& state) = 0;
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
