/*
 * Defines one list answer as four class templates and stamps out a separate set of types for
 * several screens. The entity holds an optional item list, an optional meta block with its paging
 * numbers, and a status that must be there. The `Family` parameter is never used for a member; it
 * only makes the instantiations distinct, so an entity of one family can't be assigned to one of
 * another. A change to a template's fields or keys therefore reaches all the families at once.
 */
#pragma once

#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace orvo {

// The list-answer shape that several screen modules name apart (a presenter's `entity`): one
// generic family, instantiated under each module's names by a tag type. The names differ, the
// fields, keys and rules are the same.

template <class Family> struct NameListPagination {
    // These four are plain integers without `orDefault()`, so a meta block that is present needs
    // all of them.
    std::int64_t currentPage = 0;
    std::int64_t perPage = 0;
    std::int64_t total = 0;
    std::int64_t totalPage = 0;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("current_page", &NameListPagination::currentPage),
                        kits::json::key("per_page", &NameListPagination::perPage),
                        kits::json::key("total", &NameListPagination::total),
                        kits::json::key("total_page", &NameListPagination::totalPage));
};

// The tag is passed on to the paging block, which keeps the nested types within the same family.
template <class Family> struct NameListMeta {
    NameListPagination<Family> pagination;
    std::string imagePath;
    std::optional<std::string> videoPath;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("pagination", &NameListMeta::pagination),
                                                     kits::json::key("image_path", &NameListMeta::imagePath),
                                                     kits::json::key("video_path", &NameListMeta::videoPath));
};

// An item without an `id` still takes its place in the list, so the list's size can exceed the
// number of usable ids.
template <class Family> struct NameListItem {
    std::optional<std::int64_t> id;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("id", &NameListItem::id));
};

// An absent `data` and an empty list are different states; check the optional before reading the
// items.
template <class Family> struct NameListEntity {
    std::optional<std::vector<NameListItem<Family>>> data;
    std::optional<NameListMeta<Family>> meta;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &NameListEntity::data),
                                                     kits::json::key("meta", &NameListEntity::meta),
                                                     kits::json::key("status", &NameListEntity::status));
};

// Declares a family's four names: `<List>`, `<Item>`, `<Meta>`, `<Pagination>`.
#define ORVO_NAME_LIST_FAMILY(Tag, List, Item, Meta, Paging)                                                 \
    struct Tag;                                                                                              \
    using List = NameListEntity<Tag>;                                                                        \
    using Item = NameListItem<Tag>;                                                                          \
    using Meta = NameListMeta<Tag>;                                                                          \
    using Paging = NameListPagination<Tag>

// Expands to a declaration of `BirthdateFamily` and four aliases, such as `BirthdateEntity` for
// `NameListEntity<BirthdateFamily>`. The tag is never defined, which is enough for a template
// argument. The macro's last alias has no semicolon, so the one here ends it.
ORVO_NAME_LIST_FAMILY(BirthdateFamily, BirthdateEntity, BirthdateNameEntityModel, MetaBirthdateNameModel,
                      PaginationBirthdateNameModel);
ORVO_NAME_LIST_FAMILY(RegisterFormFamily, RegisterFormEntity, RegisterFormNameEntityModel,
                      MetaRegisterFormNameModel, PaginationRegisterFormNameModel);
ORVO_NAME_LIST_FAMILY(EmailFamily, EmailEntity, EmailNameEntityModel, MetaEmailNameModel,
                      PaginationEmailNameModel);
ORVO_NAME_LIST_FAMILY(FullNameFamily, FullNameEntity, FullNameNameEntityModel, MetaFullNameNameModel,
                      PaginationFullNameNameModel);
ORVO_NAME_LIST_FAMILY(GenderFamily, GenderEntity, GenderNameEntityModel, MetaGenderNameModel,
                      PaginationGenderNameModel);
// These names lack the `Name` part that the other families carry in their item, meta and paging
// types.
ORVO_NAME_LIST_FAMILY(CountryCodeFamily, CountryCodeEntity, CountryCodeEntityModel, MetaCountryCodeModel,
                      PaginationCountryCodeModel);
ORVO_NAME_LIST_FAMILY(SuccessViewFamily, SuccessViewEntity, SuccessViewNameEntityModel,
                      MetaSuccessViewNameModel, PaginationSuccessViewNameModel);

#undef ORVO_NAME_LIST_FAMILY

} // namespace orvo
