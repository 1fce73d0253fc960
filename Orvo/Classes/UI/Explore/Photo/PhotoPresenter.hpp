#pragma once

#include "Classes/UI/Explore/Photo/PhotoState.hpp"
#include "Classes/UI/Explore/Photo/PhotoView.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "Core/Network/PhotoApi.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// A programme's photo cards and the photo search, reported to one view on the main queue.
class PhotoPresenter : public BasePresenter<PhotoView> {
public:
    using BasePresenter::BasePresenter;

    NetworkManager<PhotoApi> provider;

    const PhotoState& state() const { return state_; }

    // The first five cards of the programme.
    virtual void getPhoto(std::int64_t programId);
    // A search page; an answer ends the loading step before and after it is reported.
    virtual void searchPhoto(const std::string& keyword, std::int64_t page, std::int64_t length);

    void photoAnswered(ApiOutcome<PhotoModel> outcome);
    // A client failure ends the loading step once, before it is reported.
    void searchAnswered(ApiOutcome<ExploreSearchResultModel> outcome);

private:
    void finish();
    // An undecodable body is "nothing to show"; any other failure shows its text.
    template <class Model>
    void report(const ApiOutcome<Model>& outcome, void (PhotoView::*show)(const Model&));

    PhotoState state_;
};

} // namespace orvo
