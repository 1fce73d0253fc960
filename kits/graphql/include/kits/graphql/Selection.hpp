#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kits::graphql {

struct Selection;
using Selections = std::vector<Selection>;

enum class ScalarKind { String, Int, Bool };

// The output type of a field: a scalar, an object read with a nested table, or a non-null or list
// wrapper around another type.
class FieldType {
public:
    enum class Kind { Scalar, Object, NonNull, List };

    static FieldType scalar(ScalarKind kind);
    static FieldType object(Selections selections);
    static FieldType nonNull(FieldType inner);
    static FieldType list(FieldType inner);

    Kind kind() const { return kind_; }
    ScalarKind scalarKind() const { return scalar_; }
    // Object: the nested table. Non-null and list: the wrapped type. Precondition: the kind has one.
    const Selections& objectSelections() const { return *selections_; }
    const FieldType& inner() const { return *inner_; }
    // The type without its non-null wrapper, if it has one.
    const FieldType& nullable() const { return kind_ == Kind::NonNull ? *inner_ : *this; }

    friend bool operator==(const FieldType& a, const FieldType& b);

private:
    Kind kind_ = Kind::Scalar;
    ScalarKind scalar_ = ScalarKind::String;
    std::shared_ptr<const Selections> selections_;
    std::shared_ptr<const FieldType> inner_;
};

// An argument value: a reference to an operation variable, or an integer literal.
struct VariableRef {
    std::string name;
    bool operator==(const VariableRef&) const = default;
};
using ArgumentValue = std::variant<VariableRef, std::int64_t>;

struct Argument {
    std::string name;
    ArgumentValue value;
    bool operator==(const Argument&) const = default;
};

struct FieldSelection {
    std::string name;
    std::optional<std::string> alias;
    std::optional<std::vector<Argument>> arguments;
    FieldType type;

    const std::string& responseKey() const { return alias ? *alias : name; }
    bool operator==(const FieldSelection&) const = default;
};

// A fragment type as a table refers to it: its name, its table and the schema types it applies to.
struct FragmentRef {
    std::string name;
    const Selections& (*selections)();
    const std::vector<std::string>& (*possibleTypes)();

    template <class Fragment> static FragmentRef of() {
        return {std::string(Fragment::fragmentName), &Fragment::selections, &Fragment::possibleTypes};
    }
    bool operator==(const FragmentRef& other) const { return name == other.name; }
};

struct FragmentSpreadSelection {
    FragmentRef fragment;
    bool operator==(const FragmentSpreadSelection&) const = default;
};

// Chooses a table by the object's __typename: the variant of that name, else the default.
struct TypeCaseSelection {
    std::map<std::string, Selections, std::less<>> variants;
    Selections defaults;
    bool operator==(const TypeCaseSelection&) const;
};

struct Selection : std::variant<FieldSelection, FragmentSpreadSelection, TypeCaseSelection> {
    using variant::variant;
    friend bool operator==(const Selection& a, const Selection& b) {
        return static_cast<const variant&>(a) == static_cast<const variant&>(b);
    }
};

// A constant description of a table, from which generated code builds its table with one call.
struct ArgumentRow {
    const char* name;
    const char* variable; // nullptr: the literal
    std::int64_t literal;
};

struct SelectionRow;

struct TypeCaseVariantRow {
    const char* typeName;
    const Selections& (*selections)();
};

struct SelectionRow {
    enum class Kind : unsigned char { typeName, scalar, object, objectList, spread, typeCase };
    Kind kind = Kind::typeName;
    const char* name = nullptr;
    ScalarKind scalar = ScalarKind::String;
    const Selections& (*nested)() = nullptr; // object and objectList
    const ArgumentRow* arguments = nullptr;
    std::size_t argumentCount = 0;
    FragmentRef (*fragment)() = nullptr; // spread
    const TypeCaseVariantRow* variants = nullptr;
    std::size_t variantCount = 0;
    const SelectionRow* defaults = nullptr; // typeCase: the table for other types
    std::size_t defaultCount = 0;
};

// How many entries an object read with `selections` can have at most: its fields, those of every
// fragment it spreads and those of the largest table of each type case (a field read twice counts
// twice). The cache makes room for them in a new record at once.
std::size_t fieldCountBound(const Selections& selections);

Selections buildSelections(const SelectionRow* rows, std::size_t count);
template <std::size_t N> Selections buildSelections(const SelectionRow (&rows)[N]) {
    return buildSelections(rows, N);
}

// Shorthands for tables written by hand.
FieldSelection field(std::string name, FieldType type, std::optional<std::vector<Argument>> arguments = {});
FieldSelection typenameField();
Argument variableArgument(std::string name, std::string variable);
Argument literalArgument(std::string name, std::int64_t value);

} // namespace kits::graphql
