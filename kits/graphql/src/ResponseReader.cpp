#include "kits/graphql/ResponseReader.hpp"

#include "ResultArena.hpp"
#include "SameKey.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string_view>
#include <vector>

namespace kits::graphql {

namespace {

std::optional<std::int64_t> integerFromJson(const boost::json::value& json) {
    if (json.is_int64()) {
        return json.get_int64();
    }
    if (json.is_uint64()) {
        const auto value = json.get_uint64();
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return static_cast<std::int64_t>(value);
        }
        return std::nullopt;
    }
    const double number = json.get_double();
    // 2^63 is the first double beyond the int64 range.
    if (std::trunc(number) == number && number >= -9223372036854775808.0 && number < 9223372036854775808.0) {
        return static_cast<std::int64_t>(number);
    }
    return std::nullopt;
}

// The object's __typename: the one already read into `read` (a table reads it first), else the
// answer's. Valid until `read` changes.
std::optional<std::string_view> typenameOf(const boost::json::object& object, const ResultMap& read) {
    if (const Value* stored = read.find("__typename")) {
        if (const auto* text = std::get_if<std::string>(stored)) {
            return std::string_view(*text);
        }
    }
    const auto* value = object.if_contains("__typename");
    if (value == nullptr || !value->is_string()) {
        return std::nullopt;
    }
    return std::string_view(value->get_string());
}

bool isOneOf(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Where a walk over one object is: the member after the last one found (an answer lists an
// object's members in the order its table reads them, so that one is tried first), and which of the
// first 64 members were read (a fragment may read a field the object's own table read).
struct Walk {
    std::size_t cursor = 0;
    std::uint64_t read = 0;
};

// The member under `key`, or nullptr; `fresh` tells whether the walk reads it for the first time.
const boost::json::value* memberOf(const boost::json::object& object, std::string_view key, Walk& walk,
                                   bool& fresh) {
    auto at = object.begin() + static_cast<std::ptrdiff_t>(walk.cursor);
    if (walk.cursor >= object.size() || !sameKey(at->key(), key)) {
        at = object.find(key);
        if (at == object.end()) {
            return nullptr;
        }
    }
    const auto index = static_cast<std::size_t>(at - object.begin());
    walk.cursor = index + 1;
    const std::uint64_t bit = index < 64 ? std::uint64_t{1} << index : 0;
    fresh = bit != 0 && (walk.read & bit) == 0;
    walk.read |= bit;
    return &at->value();
}

class Reader {
public:
    Reader() : arena_(ResultArena::create()) {}
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader() { arena_->release(); }

    // An object read into a map. A map holds at most one entry for each of the object's members:
    // its storage is taken once, at that size, from the answer's arena, and filled in place.
    bool readMap(const boost::json::object& object, const Selections& selections, ResultMap& out) {
        ResultMap map(object.size(), *arena_);
        Walk walk;
        if (!readObject(object, selections, walk, map)) {
            return false;
        }
        out = std::move(map);
        return true;
    }

    std::string error() const { return error_; }

private:
    bool readObject(const boost::json::object& object, const Selections& selections, Walk& walk,
                    ResultMap& out) {
        for (const auto& selection : selections) {
            if (const auto* field = std::get_if<FieldSelection>(&selection)) {
                if (!readField(object, *field, walk, out)) {
                    return false;
                }
            } else if (const auto* spread = std::get_if<FragmentSpreadSelection>(&selection)) {
                const auto name = typenameOf(object, out);
                if (!name) {
                    return fail("__typename", "missing __typename");
                }
                if (isOneOf(spread->fragment.possibleTypes(), *name) &&
                    !readObject(object, spread->fragment.selections(), walk, out)) {
                    return false;
                }
            } else {
                const auto& typeCase = std::get<TypeCaseSelection>(selection);
                const auto name = typenameOf(object, out);
                if (!name) {
                    return fail("__typename", "missing __typename");
                }
                const auto variant = typeCase.variants.find(*name);
                const Selections& chosen =
                    variant != typeCase.variants.end() ? variant->second : typeCase.defaults;
                if (!readObject(object, chosen, walk, out)) {
                    return false;
                }
            }
        }
        return true;
    }

    bool readField(const boost::json::object& object, const FieldSelection& field, Walk& walk,
                   ResultMap& out) {
        const std::string& key = field.responseKey();
        bool fresh = false;
        const auto* json = memberOf(object, key, walk, fresh);
        const bool nonNull = field.type.kind() == FieldType::Kind::NonNull;
        if (json == nullptr) {
            return nonNull ? fail(key, "missing " + key) : true;
        }
        if (nonNull && !json->is_string()) {
            // Only __typename is non-null: text, never null.
            return fail(key, json->is_null() ? "null " + key : key + " is not text");
        }
        path_.push_back({key, 0});
        Value value;
        const bool ok = convert(*json, field.type.nullable(), value);
        path_.pop_back();
        if (ok) {
            if (fresh) {
                out.append(key, std::move(value));
            } else {
                out.set(key, std::move(value)); // replaces what the walk read before
            }
        }
        return ok;
    }

    bool convert(const boost::json::value& json, const FieldType& type, Value& out) {
        if (type.kind() == FieldType::Kind::Object && json.is_object()) {
            ResultMap nested;
            if (!readMap(json.get_object(), type.objectSelections(), nested)) {
                return false;
            }
            out = std::move(nested);
            return true;
        }
        if (type.kind() == FieldType::Kind::List && json.is_array()) {
            const FieldType& element = type.inner().nullable();
            if (element.kind() == FieldType::Kind::Object) {
                return convertObjectList(json.get_array(), element.objectSelections(), out);
            }
        }
        out = valueFromJson(json);
        return true;
    }

    bool convertObjectList(const boost::json::array& array, const Selections& selections, Value& out) {
        const bool allObjects = std::all_of(array.begin(), array.end(),
                                            [](const auto& e) { return e.is_object() || e.is_null(); });
        if (!allObjects) {
            out = nullptr; // a list of objects with a foreign element reads as absent
            return true;
        }
        ResultList list;
        list.reserve(array.size());
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (array[i].is_null()) {
                list.emplace_back(std::nullopt);
                continue;
            }
            path_.push_back({{}, i});
            ResultMap element;
            const bool ok = readMap(array[i].get_object(), selections, element);
            path_.pop_back();
            if (!ok) {
                return false;
            }
            list.emplace_back(std::move(element));
        }
        out = std::move(list);
        return true;
    }

    bool fail(const std::string& key, const std::string& message) {
        std::string where;
        for (const auto& part : path_) {
            if (part.key.empty()) {
                where.append(1, '[').append(std::to_string(part.index)).append(1, ']');
                continue;
            }
            if (!where.empty()) {
                where += '.';
            }
            where += part.key;
        }
        if (!where.empty()) {
            where += '.';
        }
        error_ = where + key + ": " + message;
        return false;
    }

    // Where the reader is: a field's response key, or a list index (no key). Kept as views into the
    // selection tables, so reading builds no texts; the path is spelled out only on a failure.
    struct Step {
        std::string_view key;
        std::size_t index;
    };
    std::vector<Step> path_;
    std::string error_;
    ResultArena* arena_;
};

} // namespace

ReadOutcome readResponseObject(const boost::json::object& object, const Selections& selections) {
    Reader reader;
    ResultMap map;
    if (!reader.readMap(object, selections, map)) {
        return {std::nullopt, reader.error()};
    }
    return {std::move(map), {}};
}

Value valueFromJson(const boost::json::value& json) {
    switch (json.kind()) {
    case boost::json::kind::null:
        return nullptr;
    case boost::json::kind::bool_:
        return json.get_bool();
    case boost::json::kind::string:
        return std::string(json.get_string());
    case boost::json::kind::int64:
    case boost::json::kind::uint64:
    case boost::json::kind::double_: {
        const auto integer = integerFromJson(json);
        return integer ? Value(*integer) : Value(nullptr);
    }
    case boost::json::kind::object: {
        ResultMap map;
        for (const auto& member : json.get_object()) {
            map.set(member.key(), valueFromJson(member.value()));
        }
        return map;
    }
    case boost::json::kind::array: {
        ResultList list;
        for (const auto& element : json.get_array()) {
            if (element.is_null()) {
                list.emplace_back(std::nullopt);
            } else if (element.is_object()) {
                list.emplace_back(std::get<ResultMap>(valueFromJson(element)));
            } else {
                return nullptr;
            }
        }
        return list;
    }
    }
    return nullptr;
}

} // namespace kits::graphql
