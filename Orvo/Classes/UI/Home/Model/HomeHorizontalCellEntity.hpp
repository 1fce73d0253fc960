/*
 * Describes one lineup section for list diffing: the inherited identifier says which section it
 * is, and the comparison here says whether its contents are still the same.
 */
#pragma once

#include "Classes/UI/Home/Model/BaseListDiffable.hpp"
#include "Classes/UI/Home/Model/HeaderTitleCollectionViewEntity.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// The section of a horizontal lineup: the lineup it asks for and its title header.
class HomeHorizontalCellEntity : public BaseListDiffable {
public:
    std::optional<std::int64_t> id;
    std::optional<std::string> title;
    std::optional<std::string> type;
    std::optional<std::string> contentType;
    std::optional<std::string> apiUrl;
    std::optional<HeaderTitleCollectionViewEntity> header;

    bool isEqualToDiffableObject(const kits::listdiff::ListDiffable& other) const override {
        const auto* entity = dynamic_cast<const HomeHorizontalCellEntity*>(&other);
        // Both tuples must list the members in the same order: several share a type, so a mismatch
        // would compile and compare the wrong values. The null test comes first because the cast
        // gives null for another entity type.
        return entity != nullptr && std::tie(entity->id, entity->title, entity->contentType, entity->apiUrl,
                                             entity->type, entity->header, entity->identifier) ==
                                        std::tie(id, title, contentType, apiUrl, type, header, identifier);
    }
};

} // namespace orvo
