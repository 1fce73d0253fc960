/*
 * Turns the contact form's fields into a token-signed JSON POST.
 */
#include "Core/Network/ContactUsApi.hpp"

#include "Core/Network/Environment.hpp"

namespace orvo {

ApiEndpoint ContactUsApi::endpoint() const {
    // contactUs is the variant's sole alternative; a second case would need std::visit here.
    const auto& c = std::get<contactUs>(value);
    return ApiEndpoint::post(
        restBaseV1(), "/contactus", AuthorizationRule::token,
        kits::http::Parameters{
            {"name", c.name}, {"phone", c.phone}, {"email", c.email}, {"comment", c.comment}});
}

} // namespace orvo
