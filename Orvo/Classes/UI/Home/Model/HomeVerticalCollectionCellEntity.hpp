#pragma once

#include "Classes/UI/Home/Model/BaseListDiffable.hpp"
#include "Classes/UI/Home/Model/HeaderTitleCollectionViewEntity.hpp"
#include "Classes/UI/Home/Model/HomeVerticalCollectionFooterEntity.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// The section of a vertical lineup: a "custom" lineup reads its own REST address (`apiUrl`), any
// other reads the lineup contents query for `id`.
class HomeVerticalCollectionCellEntity : public BaseListDiffable {
public:
    std::optional<std::string> title;
    std::string type;
    std::optional<std::string> contentType;
    std::optional<std::string> apiUrl;
    std::optional<std::int64_t> id;
    std::optional<HomeVerticalCollectionFooterEntity> footer;
    std::optional<HeaderTitleCollectionViewEntity> header;
    std::optional<bool> isLabelShow;
    std::optional<std::int64_t> height;
    std::optional<bool> isContentAvailable;

    auto comparedValues() const {
        return std::tie(type, title, contentType, apiUrl, id, footer, header, isLabelShow, height,
                        isContentAvailable, identifier);
    }
    bool isEqualToDiffableObject(const kits::listdiff::ListDiffable& other) const override {
        const auto* entity = dynamic_cast<const HomeVerticalCollectionCellEntity*>(&other);
        return entity != nullptr && entity->comparedValues() == comparedValues();
    }
};

} // namespace orvo
