#pragma once

#include "Classes/UI/Explore/Interest/InterestState.hpp"
#include "Classes/UI/Explore/Interest/InterestView.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/InterestApi.hpp"
#include "Core/Network/Models/RegisterModel.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace orvo {

// The service's active genres, for the explore screens' genre menus and the older sign-up's
// interest step, and the older e-mail registration with the interests chosen.
class InterestPresenter : public BasePresenter<InterestView> {
public:
    using BasePresenter::BasePresenter;

    NetworkManager<InterestApi> provider;

    const InterestState& state() const { return state_; }

    // The list, or the failure's text; the loading step ends last.
    void getGenre();
    // No loading step first, but finishLoading after every answer. Code 0: the answer's access
    // token becomes "token" (none removes it) and the view hears registerSuccess; any failure
    // goes to showFailure. `interestNames` only feed the analytics.
    void registerEmail(const std::string& emailPhone, const std::string& password,
                       const std::string& username, const std::vector<std::int64_t>& interest,
                       const std::vector<std::string>& interestNames);

    void genreAnswered(ApiOutcome<InterestModel> outcome);
    // The view hears the answer, then an accepted registration is logged with `interestNames`.
    void registrationAnswered(const std::string& emailPhone, const std::vector<std::string>& interestNames,
                              ApiOutcome<RegisterModel> outcome);

private:
    InterestState state_;
};

} // namespace orvo
