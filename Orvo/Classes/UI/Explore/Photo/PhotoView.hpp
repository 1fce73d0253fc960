#pragma once

#include "Classes/UI/Exclusive/Photo/Model/PhotoModel.hpp"
#include "Classes/UI/Explore/Model/ExploreSearchResultModel.hpp"
#include "ScreenKit/Base/BaseView.hpp"

namespace orvo {

// What the photo presenter tells its view besides the course of each request.
class PhotoView : public BaseView {
public:
    // A page of a programme's photo cards (code 0).
    virtual void didGetPhoto(const PhotoModel& model) = 0;
    // An answer of either request did not decode.
    virtual void didFailGetPhoto() = 0;
    // A page of the photo search (code 0).
    virtual void didSearchPhoto(const ExploreSearchResultModel& model) { (void)model; }
};

} // namespace orvo
