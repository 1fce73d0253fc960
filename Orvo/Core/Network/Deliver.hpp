#pragma once

#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/OutputOwner.hpp"
#include "Core/Network/ResponseHandling.hpp"
#include "kits/http/Result.hpp"
#include "platform/uikit/Object.hpp"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace orvo {

// How an answer is read before its output hears it.
enum class AnswerReading {
    judged,  // readAnswer(): a status block whose code is not 0 is a Kind::status failure
    decoded, // readDecoded(): any decoded body is the model; the output judges its status block
    raw,     // nothing decoded: any answer is `Model::of(response)` (a RawAnswer); only a client
             // failure fails
};

namespace detail {

template <class Output> std::shared_ptr<Output> lockOutput(const std::weak_ptr<Output>& output) {
    return output.lock();
}

// A platform object held for the length of a call: through the shared owner of the object, or of
// the view of a presenter (a screen keeps its presenter), so that a handler that closes the screen
// does not free what it runs in. An object with no shared owner is handed over as it is.
template <class Output> std::shared_ptr<Output> lockOutput(const platform::WeakRef<Output>& output) {
    Output* object = output.get();
    if (object == nullptr) {
        return nullptr;
    }
    std::shared_ptr<const void> owner = sharedOwnerOf(*object);
    if constexpr (requires { sharedOwnerOf(*object->view()); }) {
        if (!owner && object->view() != nullptr) {
            owner = sharedOwnerOf(*object->view());
        }
    }
    return std::shared_ptr<Output>(std::move(owner), object);
}

template <class Model, AnswerReading reading> ApiOutcome<Model> read(const kits::http::Result& result) {
    if constexpr (reading == AnswerReading::judged) {
        return readAnswer<Model>(result);
    } else if constexpr (reading == AnswerReading::raw) {
        if (const auto* error = result.error()) {
            return clientFailure(*error);
        }
        return Model::of(*result.response());
    } else {
        return readDecoded<Model>(result);
    }
}

} // namespace detail

// The completion of every request a feature sends: the answer is read once (a client failure, an
// undecodable body as "Internal Error", a status failure unless `reading` leaves the status to the
// output, or the model) and handed to `answered` on the output when the output, held weakly, is
// still there; an answer that finds no output is dropped. `bound` values come before the outcome:
//
//     provider.request(ApiConstant::UGCUserFollow{userID},
//                      deliver<VideoTalentEntity>(output, &Output::followAnswered, userID, true));
//
// calls `output->followAnswered(userID, true, ApiOutcome<VideoTalentEntity>)`. The output is a
// `std::weak_ptr` (an interactor's presenter) or a `platform::WeakRef` (a view, or a presenter the
// view keeps that is itself a platform object). It is held strongly while `answered` runs (a
// WeakRef through its screen's owner, see lockOutput), so a handler that closes its screen goes on
// in memory that is still there.
template <class Model, AnswerReading reading = AnswerReading::judged, class Holder, class Method,
          class... Bound>
std::function<void(const kits::http::Result&)> deliver(Holder output, Method answered, Bound... bound) {
    return [output = std::move(output), answered, bound...](const kits::http::Result& result) {
        auto target = detail::lockOutput(output);
        if (!target) {
            return;
        }
        ApiOutcome<Model> outcome = detail::read<Model, reading>(result);
        static_assert(std::is_invocable_v<Method, decltype(*target), const Bound&..., ApiOutcome<Model>>,
                      "the output's method takes the bound values, then ApiOutcome<Model>");
        std::invoke(answered, *target, bound..., std::move(outcome));
    };
}

// The completion of a request whose answer must do one thing whether or not its output is still
// there (store a token or a profile): `step` sees the outcome first, then the output hears it as
// with deliver, when it is still there.
//
//     provider.request(ApiConstant::userProfile{},
//                      deliverAfter<ProfileModel>(storeProfileOf, output, &Output::profileAnswered));
template <class Model, AnswerReading reading = AnswerReading::judged, class Step, class Holder, class Method,
          class... Bound>
std::function<void(const kits::http::Result&)> deliverAfter(Step step, Holder output, Method answered,
                                                            Bound... bound) {
    return [step = std::move(step), output = std::move(output), answered,
            bound...](const kits::http::Result& result) {
        ApiOutcome<Model> outcome = detail::read<Model, reading>(result);
        static_assert(std::is_invocable_v<Step&, const ApiOutcome<Model>&>,
                      "the step takes const ApiOutcome<Model>&");
        step(std::as_const(outcome));
        auto target = detail::lockOutput(output);
        if (!target) {
            return;
        }
        static_assert(std::is_invocable_v<Method, decltype(*target), const Bound&..., ApiOutcome<Model>>,
                      "the output's method takes the bound values, then ApiOutcome<Model>");
        std::invoke(answered, *target, bound..., std::move(outcome));
    };
}

} // namespace orvo
