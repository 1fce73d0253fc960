#pragma once

#include "kits/graphql/Selection.hpp"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kits::graphql {

enum class OperationType { Query, Mutation, Subscription };

// An operation's variables by name, in the order they are declared. Every variable the documents
// declare is an Int; an absent value is sent as null.
using Variables = std::vector<std::pair<std::string, std::optional<std::int64_t>>>;

// What the client needs of an operation to send it and read its answer. Generated query classes
// implement it; each also names its result type as `Data`.
class QueryOperation {
public:
    virtual ~QueryOperation() = default;

    OperationType operationType() const { return OperationType::Query; }
    // Persisted operations are not used: always absent.
    std::optional<std::string> operationIdentifier() const { return std::nullopt; }

    virtual std::string_view operationDefinition() const = 0;
    virtual std::string_view operationName() const = 0;
    // The operation text followed by the text of every fragment it reaches.
    virtual const std::string& queryDocument() const = 0;
    // One entry per declared variable, null where the value is absent; absent without variables.
    virtual std::optional<Variables> variables() const = 0;
    // The table of the result type, with which the answer's data object is read.
    virtual const Selections& rootSelections() const = 0;
};

// An operation's document: its text, then each fragment text it reaches, one line feed between.
std::string joinDocument(std::initializer_list<std::string_view> parts);

// A constant list of schema type names (possibleTypes).
std::vector<std::string> typeNames(std::initializer_list<std::string_view> names);

} // namespace kits::graphql
