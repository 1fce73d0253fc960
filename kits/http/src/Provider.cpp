#include "kits/http/Provider.hpp"

#include "kits/http/BodyLimit.hpp"

#include "kits/http/RequestBuilder.hpp"

#include "Call.hpp"
#include "CurlEngine.hpp"
#include "CurlTransfer.hpp"

#include "platform/foundation/Bundle.hpp"

namespace kits::http {

Provider::Provider() : Provider(TransportSettings::fromBundle(platform::Bundle::main())) {}

Provider::Provider(TransportSettings settings) : settings_(std::move(settings)) {}

RequestHandle Provider::request(const Target& target, Completion completion, Plugins plugins,
                                Progress progress) {
    auto call =
        std::make_shared<Call>(target, std::move(completion), std::move(plugins), std::move(progress));
    return startCall(call, settings_, timeout_, nullptr);
}

RequestHandle requestWithLimit(const Provider& provider, const Target& target, BodyLimit limit,
                               LimitedCompletion completion, Provider::Plugins plugins) {
    auto meter = std::make_shared<BodyMeter>(limit);
    auto call = std::make_shared<Call>(
        target,
        [meter, completion = std::move(completion)](const Result& result) {
            if (completion)
                completion(result, meter->receipt);
        },
        std::move(plugins), Provider::Progress{});
    return startCall(call, provider.settings(), provider.timeout(), meter);
}

RequestHandle startCall(const std::shared_ptr<Call>& call, const TransportSettings& settings, double timeout,
                        std::shared_ptr<BodyMeter> meter) {
    auto built = buildRequest(call->target(), timeout);
    if (auto* error = std::get_if<Error>(&built)) {
        call->settle(std::move(*error));
        return RequestHandle(call);
    }
    const Request& request = std::get<Request>(built);
    for (const auto& plugin : call->plugins())
        plugin->willSend(request, call->target());
    auto transfer = std::make_shared<CurlTransfer>(call, request, settings, std::move(meter));
    if (!transfer->handle())
        call->settle(Error::make(ErrorKind::unknown, "could not create a transfer"));
    else if (transfer->setupError())
        call->settle(*transfer->setupError());
    else
        CurlEngine::shared().start(transfer);
    return RequestHandle(call);
}

} // namespace kits::http
