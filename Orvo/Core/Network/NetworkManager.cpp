#include "Core/Network/NetworkManager.hpp"

#include "Core/Network/ServiceHosts.hpp"
#include "kits/http/Address.hpp"
#include "kits/http/BodyLimit.hpp"
#include "kits/http/NetworkLoggerPlugin.hpp"
#include "kits/http/Provider.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/URL.hpp"

#include <cstdio>
#include <memory>

namespace orvo::detail {

namespace {

constexpr const char* kAuthorization = "Authorization";

// The house rule for credentials: the Authorization header goes only to the service's own hosts,
// over HTTPS. Anywhere else the request goes without it. The path joins the base's path and is
// encoded so that it cannot change the address's shape: the base's scheme and host are the
// request's.
void withholdCredentials(kits::http::Target& target, const platform::URL& base) {
    if (!target.headers || target.headers->count(kAuthorization) == 0) {
        return;
    }
    if (ServiceHosts::mayCarryCredentials(base)) {
        return;
    }
    target.headers->erase(kAuthorization);
    std::fprintf(stderr, "NetworkManager: Authorization left out of a request to an address that is not "
                         "one of the service's HTTPS hosts\n");
}

} // namespace

kits::http::RequestHandle sendTarget(kits::http::Target target, const std::string& invalidBaseMessage,
                                     bool verbose,
                                     std::function<void(const kits::http::Result&)> completion) {
    auto logger = std::make_shared<kits::http::NetworkLoggerPlugin>(verbose);
    const auto base = platform::URL::parse(target.baseURL);
    if (!base || kits::http::checkAddress(*base) != kits::http::AddressCheck::valid) {
        // Refused: nothing is sent, and the caller hears of it later on the main queue, as of any
        // other outcome.
        kits::http::Error error{kits::http::ErrorKind::invalidURL, invalidBaseMessage,
                                "the base does not form an http(s) URL"};
        platform::RunLoop::main().async([logger, target = std::move(target), error = std::move(error),
                                         completion = std::move(completion)] {
            const kits::http::Result result(error);
            logger->didReceive(result, target);
            if (completion) {
                completion(result);
            }
        });
        return {};
    }
    withholdCredentials(target, *base);
    const kits::http::Provider provider;
    return kits::http::requestWithLimit(
        provider, target, kits::http::BodyLimit{kMaxAnswerBytes, kits::http::BodyLimit::Overflow::refuse},
        [completion = std::move(completion)](const kits::http::Result& result,
                                             const kits::http::BodyReceipt&) {
            if (completion) {
                completion(result);
            }
        },
        {std::move(logger)});
}

} // namespace orvo::detail
