#pragma once

#include "App/Base/BaseView.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "Core/Network/ResponseHandling.hpp"
#include "platform/uikit/Object.hpp"

#include <functional>
#include <utility>

namespace orvo {

// The request frame of the older presenters: loading on, the request, then (while the view is
// there) the answer read as readAnswer() says, a failure's text to showFailure or the model to
// `onSuccess`, and loading off last.
template <class Model, class View, class Target>
void sendShowingLoading(const NetworkManager<Target>& provider, const Target& target, View* view,
                        std::function<void(View&, Model&&)> onSuccess) {
    if (view != nullptr) {
        view->startLoading();
    }
    provider.request(target, [weak = platform::WeakRef<View>(view),
                              onSuccess = std::move(onSuccess)](const kits::http::Result& result) {
        auto* screen = weak.get();
        if (screen == nullptr) {
            return;
        }
        ApiOutcome<Model> outcome = readAnswer<Model>(result);
        if (const ApiFailure* failure = outcome.failure()) {
            screen->showFailure(failure->message);
        } else if (onSuccess) {
            onSuccess(*screen, std::move(*outcome.model()));
        }
        if (auto* still = weak.get()) {
            still->finishLoading();
        }
    });
}

} // namespace orvo
