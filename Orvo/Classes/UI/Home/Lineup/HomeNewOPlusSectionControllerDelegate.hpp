#pragma once

#include "Classes/UI/Home/Model/LiveTypeData.hpp"
#include "GraphQL/Fragments/MetaData.hpp"
#include "platform/uikit/Object.hpp"

#include <optional>

namespace orvo {

// The home page as its live-TV sections reach it besides HomeNewSectionControllerDelegate: the
// live-TV sheet of a programme that has not started.
class HomeNewOPlusSectionControllerDelegate : public virtual platform::Object {
public:
    virtual ~HomeNewOPlusSectionControllerDelegate() = default;

    virtual void showLiveTVModal(const LiveTypeData& item, const std::optional<graphql::MetaData>& meta) = 0;
};

} // namespace orvo
