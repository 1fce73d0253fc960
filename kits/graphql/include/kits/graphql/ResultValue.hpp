#pragma once

#include "kits/graphql/FieldReads.hpp"
#include "kits/graphql/FieldWrites.hpp"
#include "kits/graphql/ResultMap.hpp"
#include "kits/graphql/Selection.hpp"

#include <concepts>
#include <string>
#include <utility>
#include <vector>

namespace kits::graphql {

// The common part of every generated result type and fragment view: one result map, held as a
// value. Construction from a map stores it unchanged: no copy, no check.
class ResultValue {
public:
    ResultValue() = default;
    explicit ResultValue(ResultMap unsafeResultMap) : resultMap_(std::move(unsafeResultMap)) {}

    const ResultMap& resultMap() const { return resultMap_; }

protected:
    ResultMap& mutableResultMap() { return resultMap_; }
    void replaceResultMap(ResultMap map) { resultMap_ = std::move(map); }

private:
    ResultMap resultMap_;
};

// A result value that selects __typename: every type below a query's root. Reading it from a map
// without a textual __typename ends the process (the client never delivers such a map).
class TypedResultValue : public ResultValue {
public:
    using ResultValue::ResultValue;

    std::string __typename() const { return fieldTypename(resultMap()); }
    void set__typename(std::string value) { setFieldTypename(mutableResultMap(), std::move(value)); }
    template <class Fn> void modify__typename(Fn&& fn) {
        modifyInPlace(
            __typename(), [this](std::string v) { set__typename(std::move(v)); }, std::forward<Fn>(fn));
    }
};

// A result type the client can fill: it describes what it reads from one response object.
template <class T>
concept SelectionSetType =
    std::derived_from<T, ResultValue> && std::constructible_from<T, ResultMap> && requires {
    { T::selections() } -> std::same_as<const Selections&>;
    { T::possibleTypes() } -> std::same_as<const std::vector<std::string>&>;
};

} // namespace kits::graphql
