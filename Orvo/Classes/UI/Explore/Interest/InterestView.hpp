#pragma once

#include "App/Base/BaseView.hpp"
#include "Classes/UI/Account/Interest/Model/InterestModel.hpp"

namespace orvo {

// What the genre-list presenter tells its view besides the course of the request.
class InterestView : public BaseView {
public:
    virtual void showGenre(const InterestModel& model) = 0;
};

} // namespace orvo
