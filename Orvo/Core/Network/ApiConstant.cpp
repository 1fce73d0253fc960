/*
 * Defines the copy, move and destroy operations of the shared request target and lets std::visit
 * pass endpoint() on to the case held in `value`.
 */
#include "Core/Network/ApiConstant.hpp"

namespace orvo {

ApiConstant::ApiConstant(const ApiConstant& other) = default;
ApiConstant::ApiConstant(ApiConstant&& other) noexcept = default;
ApiConstant& ApiConstant::operator=(const ApiConstant& other) = default;
ApiConstant& ApiConstant::operator=(ApiConstant&& other) noexcept = default;
ApiConstant::~ApiConstant() = default;

ApiEndpoint ApiConstant::endpoint() const {
    return std::visit([](const auto& c) { return c.endpoint(); }, value);
}

} // namespace orvo
