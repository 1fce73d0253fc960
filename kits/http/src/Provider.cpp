/*
 * Starts requests: request() and requestWithLimit() each wrap target, callbacks and plugins in a
 * Call and hand it to startCall(). That builds the request, shows it to the plugins and passes it
 * to the transport, with the Call as the receiver of the outcome.
 */
#include "kits/http/Provider.hpp"

#include "kits/http/BodyLimit.hpp"
#include "kits/http/RequestBuilder.hpp"

#include "Call.hpp"

#include "platform/foundation/Bundle.hpp"

namespace kits::http {

Provider::Provider() : Provider(TransportSettings::fromBundle(platform::Bundle::main())) {}

Provider::Provider(TransportSettings settings, std::shared_ptr<Transport> transport)
    : settings_(std::move(settings)), transport_(std::move(transport)) {}

RequestHandle Provider::request(const Target& target, Completion completion, Plugins plugins,
                                Progress progress) {
    auto call =
        std::make_shared<Call>(target, std::move(completion), std::move(plugins), std::move(progress));
    return startCall(call, *this, nullptr);
}

RequestHandle requestWithLimit(const Provider& provider, const Target& target, BodyLimit limit,
                               LimitedCompletion completion, Provider::Plugins plugins) {
    // The transport and the completion share this meter, so the receipt is read from it when the
    // result arrives.
    auto meter = std::make_shared<BodyMeter>(limit);
    auto call = std::make_shared<Call>(
        target,
        [meter, completion = std::move(completion)](const Result& result) {
            if (completion)
                completion(result, meter->receipt);
        },
        std::move(plugins), Provider::Progress{});
    return startCall(call, provider, meter);
}

RequestHandle startCall(const std::shared_ptr<Call>& call, const Provider& provider,
                        std::shared_ptr<BodyMeter> meter) {
    auto built = buildRequest(call->target(), provider.timeout());
    if (auto* error = std::get_if<Error>(&built)) {
        // A request that cannot be built settles the call at once: no plugin gets willSend and the
        // transport is not used, yet the caller still receives a handle.
        call->settle(std::move(*error));
        return RequestHandle(call);
    }
    const Request& request = std::get<Request>(built);
    // Plugins run before send(), so they see the request before it can be answered.
    for (const auto& plugin : call->plugins())
        plugin->willSend(request, call->target());
    call->attach(provider.transport()->send(request, provider.settings(), std::move(meter), call));
    return RequestHandle(call);
}

} // namespace kits::http
