#pragma once

#include "Classes/UI/Home/Model/LandscapeLargeCollectionCellEntity.hpp"
#include "Classes/UI/Home/Model/PortraitTypeData.hpp"

#include <optional>
#include <string>

namespace orvo {

// The tapped entity of a portrait, square or square-mini card (fields the card does not carry
// keep their neutral values).
LandscapeLargeCollectionCellEntity portraitTapEntity(const std::optional<PortraitTypeData>& item);

// The tapped entity of a square or square-mini card: the item's id as content id, no titles or
// summary; the lineup title as cluster name only when `withClusterName`.
LandscapeLargeCollectionCellEntity squareTapEntity(const std::optional<PortraitTypeData>& item,
                                                   bool withClusterName);

// The pop-up text when a signed-out user taps a sign-in-only promoted ("special") card; none
// otherwise.
std::optional<std::string> portraitSignInMessage(const std::optional<PortraitTypeData>& item);

} // namespace orvo
