#pragma once

#include "Core/Network/ApiFailure.hpp"

#include <utility>
#include <variant>

namespace orvo {

// What a REST call gave: the decoded model of a successful call, or the failure to report.
template <class Model> class ApiOutcome {
public:
    ApiOutcome(Model model) : value_(std::in_place_index<0>, std::move(model)) {}
    ApiOutcome(ApiFailure failure) : value_(std::in_place_index<1>, std::move(failure)) {}

    bool isSuccess() const { return value_.index() == 0; }
    Model* model() { return std::get_if<0>(&value_); }
    const Model* model() const { return std::get_if<0>(&value_); }
    const ApiFailure* failure() const { return std::get_if<1>(&value_); }

private:
    std::variant<Model, ApiFailure> value_;
};

} // namespace orvo
