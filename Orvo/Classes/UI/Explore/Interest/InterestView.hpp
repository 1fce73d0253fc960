#pragma once

#include "Classes/UI/Account/Interest/Model/InterestModel.hpp"
#include "ScreenKit/Base/BaseView.hpp"

namespace orvo {

// What the genre-list presenter tells its view besides the course of a request.
class InterestView : public BaseView {
public:
    virtual void showGenre(const InterestModel& model) = 0;
    // The older e-mail registration was accepted; only the sign-up's interest step sends it.
    virtual void registerSuccess() {}
};

} // namespace orvo
