#pragma once

#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/TrendingModel.hpp"
#include "Core/Storage/ProfileModel.hpp"

namespace orvo {

// What an account answer stores whether or not its screen is still there: the steps handed to
// deliverAfter before the output hears the answer.

// Stores the profile of an answer the service accepted (status code 0); anything else stores nothing.
void storeAcceptedProfile(const ApiOutcome<ProfileModel>& outcome);

// Stores the news token of any decoded answer ("" when it has none); a failure stores nothing.
void storeAnsweredNewsToken(const ApiOutcome<TrendingModel>& outcome);

} // namespace orvo
