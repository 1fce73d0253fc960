#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailInteractor.hpp"

#include "Core/Network/ResponseHandling.hpp"
#include "Core/Network/ResponseParser.hpp"

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace orvo {

namespace {

using Output = PlayerDetailInteractorOutputProtocol;

// The completion of one request of this page. A client failure prints its description as one line
// and an answer that does not decode prints its decoding error (the shared decoder does); both
// reach the output as a failure. An answer that decodes goes on whatever its status code says.
// When the presenter is gone the answer is dropped.
template <class Model>
std::function<void(const kits::http::Result&)> deliver(std::weak_ptr<Output> output,
                                                       void (Output::*loaded)(Model),
                                                       void (Output::*failed)(const ApiFailure&)) {
    return [output = std::move(output), loaded, failed](const kits::http::Result& result) {
        ApiFailure failure{ApiFailure::Kind::decode, kInternalError};
        std::optional<Model> model;
        if (const auto* error = result.error()) {
            failure = clientFailure(*error);
            std::printf("PlayerDetail: request failed: %s\n", failure.message.c_str());
        } else {
            model = ResponseParser::shared().decode<Model>(*result.response());
        }
        const auto receiver = output.lock();
        if (!receiver) {
            return;
        }
        if (model) {
            (receiver.get()->*loaded)(std::move(*model));
        } else {
            (receiver.get()->*failed)(failure);
        }
    };
}

} // namespace

void PlayerDetailInteractor::getEpisode(std::int64_t id) {
    provider.request(ApiConstant::getEpisode{id},
                     deliver(output, &Output::episodeDetailLoaded, &Output::episodeDetailFailed));
}

void PlayerDetailInteractor::getExtras(std::int64_t id) {
    provider.request(ApiConstant::getExtras{id},
                     deliver(output, &Output::extrasDetailLoaded, &Output::extrasDetailFailed));
}

void PlayerDetailInteractor::getClip(std::int64_t id) {
    provider.request(ApiConstant::getClip{id},
                     deliver(output, &Output::clipDetailLoaded, &Output::clipDetailFailed));
}

void PlayerDetailInteractor::getLink(PlayerDetailKind kind, std::int64_t id) {
    auto completion = [output = output, kind](const kits::http::Result& result) {
        if (const auto* error = result.error()) {
            std::printf("PlayerDetail: link request failed: %s\n", clientFailure(*error).message.c_str());
            return;
        }
        auto link = ResponseParser::shared().decode<GetLinkModel>(*result.response());
        const auto receiver = output.lock();
        if (link && receiver) {
            receiver->linkLoaded(kind, std::move(*link));
        }
    };
    switch (kind) {
    case PlayerDetailKind::episode:
        provider.request(ApiConstant::getEpisodeLink{id}, std::move(completion));
        return;
    case PlayerDetailKind::extras:
        provider.request(ApiConstant::getExtrasLink{id}, std::move(completion));
        return;
    case PlayerDetailKind::clip:
        provider.request(ApiConstant::getClipLink{id}, std::move(completion));
        return;
    }
}

} // namespace orvo
