#pragma once

#include "platform/store/AttributeValue.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// A fetch condition: every term's attribute equals its value (an absent value matches absent).
/// Keys must name attributes of the fetched entity; values are always bound, never spliced
/// into SQL.
struct Predicate {
    struct Term {
        std::string key;
        AttributeValue value;
    };
    std::vector<Term> terms;

    static Predicate equal(std::string key, AttributeValue value) {
        return Predicate{{Term{std::move(key), std::move(value)}}};
    }
    Predicate andEqual(std::string key, AttributeValue value) && {
        terms.push_back(Term{std::move(key), std::move(value)});
        return std::move(*this);
    }
};

struct SortDescriptor {
    std::string key;
    bool ascending = true;
};

/// What to fetch: the rows of one entity, optionally filtered and sorted. Without sort
/// descriptors rows come in store order (the order they were first saved).
struct FetchRequest {
    std::string entityName;
    std::optional<Predicate> predicate;
    std::vector<SortDescriptor> sortDescriptors;

    static FetchRequest forEntity(std::string name) {
        return FetchRequest{std::move(name), std::nullopt, {}};
    }
};

} // namespace platform
