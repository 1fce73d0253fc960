#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/AuthorizationRule.hpp"
#include "Core/Network/BaseApi.hpp"
#include "kits/http/Method.hpp"
#include "kits/http/Target.hpp"
#include "kits/http/Task.hpp"

#include <optional>
#include <string>
#include <type_traits>
#include <variant>

namespace orvo {

namespace detail {
template <class C, class Variant> inline constexpr bool isCaseOf = false;
template <class C, class... Cases>
inline constexpr bool isCaseOf<C, std::variant<Cases...>> = (std::is_same_v<C, Cases> || ...);
} // namespace detail

// One of the case types of a target's variant: what a target converts from implicitly, so that a
// call site can send `ApiConstant::login{...}` where an ApiConstant is expected.
template <class C, class Variant>
concept CaseOf = detail::isCaseOf<std::remove_cvref_t<C>, Variant>;

// The target properties of a request target whose cases each describe their call as an
// ApiEndpoint. `Target` answers `ApiEndpoint endpoint() const` for the case it holds; every
// property is read from it when the request is made, and the Authorization header from the stores
// at that moment.
//
//     struct SeasonApi : EndpointTarget<SeasonApi> {
//         struct getSeason { std::int64_t programId = 0; };
//         using Case = std::variant<getSeason>;
//         Case value;
//         template <CaseOf<Case> C> SeasonApi(C c) : value(std::move(c)) {}
//         ApiEndpoint endpoint() const;
//     };
template <class Target> struct EndpointTarget : BaseApi {
    std::string baseURL() const { return self().endpoint().baseURL; }
    std::string path() const { return self().endpoint().path; }
    kits::http::Method method() const { return self().endpoint().method; }
    kits::http::Task task() const { return self().endpoint().task; }
    std::optional<kits::http::Headers> headers() const {
        return authorizationHeaders(self().endpoint().authorization);
    }
    std::string invalidBaseMessage() const { return self().endpoint().invalidBaseMessage; }

    // The request and its refusal text from one reading of the endpoint: each property above
    // builds the endpoint again (its address and query each time), which a request paid six times.
    struct Formed {
        kits::http::Target target;
        std::string invalidBaseMessage;
    };
    Formed formed() const {
        ApiEndpoint endpoint = self().endpoint();
        auto headers = authorizationHeaders(endpoint.authorization);
        return {kits::http::Target{std::move(endpoint.baseURL), std::move(endpoint.path), endpoint.method,
                                   std::move(endpoint.task), std::move(headers)},
                std::move(endpoint.invalidBaseMessage)};
    }

private:
    const Target& self() const { return static_cast<const Target&>(*this); }
};

} // namespace orvo
