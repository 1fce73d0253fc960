/*
 * Turns constant tables of selection rows into GraphQL selection trees, and compares and measures
 * such trees. buildSelections walks a table and hands each row to selectionOf, which makes a
 * field, a fragment spread or a type case; a type case's defaults go back through buildSelections,
 * so the two recurse. The trees are plain values with no global state, and a nested type is held
 * through a shared pointer to const data.
 */
#include "kits/graphql/Selection.hpp"

#include <algorithm>

namespace kits::graphql {

FieldType FieldType::scalar(ScalarKind kind) {
    FieldType type;
    type.kind_ = Kind::Scalar;
    type.scalar_ = kind;
    return type;
}

FieldType FieldType::object(Selections selections) {
    FieldType type;
    type.kind_ = Kind::Object;
    // Copies of the type share this one selection list instead of cloning the subtree; const keeps
    // a holder of one copy from changing what the others see.
    type.selections_ = std::make_shared<const Selections>(std::move(selections));
    return type;
}

FieldType FieldType::nonNull(FieldType inner) {
    FieldType type;
    type.kind_ = Kind::NonNull;
    type.inner_ = std::make_shared<const FieldType>(std::move(inner));
    return type;
}

FieldType FieldType::list(FieldType inner) {
    FieldType type;
    type.kind_ = Kind::List;
    type.inner_ = std::make_shared<const FieldType>(std::move(inner));
    return type;
}

// Compares by structure, not by pointer: two separately built trees can be equal. The kinds must
// match first, because each kind fills only its own member and the others may be null pointers.
bool operator==(const FieldType& a, const FieldType& b) {
    if (a.kind_ != b.kind_) {
        return false;
    }
    switch (a.kind_) {
    case FieldType::Kind::Scalar:
        return a.scalar_ == b.scalar_;
    case FieldType::Kind::Object:
        return *a.selections_ == *b.selections_;
    case FieldType::Kind::NonNull:
    case FieldType::Kind::List:
        return *a.inner_ == *b.inner_;
    }
    return false;
}

bool TypeCaseSelection::operator==(const TypeCaseSelection& other) const {
    return variants == other.variants && defaults == other.defaults;
}

FieldSelection field(std::string name, FieldType type, std::optional<std::vector<Argument>> arguments) {
    return FieldSelection{std::move(name), std::nullopt, std::move(arguments), std::move(type)};
}

FieldSelection typenameField() {
    return field("__typename", FieldType::nonNull(FieldType::scalar(ScalarKind::String)));
}

Argument variableArgument(std::string name, std::string variable) {
    return Argument{std::move(name), VariableRef{std::move(variable)}};
}

Argument literalArgument(std::string name, std::int64_t value) {
    return Argument{std::move(name), value};
}

// Upper bound on the fields one object can get at this level; an object field counts as one,
// whatever it nests. Only one branch of a type case applies to an object, so its largest counts:
// two fields plus a type case with 1 default and variants of 3 and 2 give 2 + 3 = 5. A field also
// repeated in a spread counts twice.
std::size_t fieldCountBound(const Selections& selections) {
    std::size_t count = 0;
    for (const auto& selection : selections) {
        if (std::holds_alternative<FieldSelection>(selection)) {
            ++count;
        } else if (const auto* spread = std::get_if<FragmentSpreadSelection>(&selection)) {
            count += fieldCountBound(spread->fragment.selections());
        } else {
            const auto& typeCase = std::get<TypeCaseSelection>(selection);
            std::size_t largest = fieldCountBound(typeCase.defaults);
            for (const auto& [name, variant] : typeCase.variants) {
                largest = std::max(largest, fieldCountBound(variant));
            }
            count += largest;
        }
    }
    return count;
}

namespace {

std::optional<std::vector<Argument>> argumentsOf(const SelectionRow& row) {
    if (row.argumentCount == 0) {
        return std::nullopt;
    }
    std::vector<Argument> arguments;
    for (std::size_t i = 0; i < row.argumentCount; ++i) {
        const ArgumentRow& argument = row.arguments[i];
        // A variable takes precedence; the literal is read only when the variable is null.
        arguments.push_back(argument.variable != nullptr ? variableArgument(argument.name, argument.variable)
                                                         : literalArgument(argument.name, argument.literal));
    }
    return arguments;
}

Selection selectionOf(const SelectionRow& row) {
    using Kind = SelectionRow::Kind;
    switch (row.kind) {
    case Kind::typeName:
        return typenameField();
    case Kind::scalar:
        return field(row.name, FieldType::scalar(row.scalar), argumentsOf(row));
    case Kind::object:
        return field(row.name, FieldType::object(row.nested()), argumentsOf(row));
    case Kind::objectList:
        return field(row.name, FieldType::list(FieldType::object(row.nested())), argumentsOf(row));
    case Kind::spread:
        return FragmentSpreadSelection{row.fragment()};
    case Kind::typeCase: {
        TypeCaseSelection typeCase;
        for (std::size_t i = 0; i < row.variantCount; ++i) {
            typeCase.variants.emplace(row.variants[i].typeName, row.variants[i].selections());
        }
        typeCase.defaults = buildSelections(row.defaults, row.defaultCount);
        return typeCase;
    }
    }
    return typenameField();
}

} // namespace

// Keeps row order, one selection per row. With a count of 0 the rows pointer is never read, so it
// may be null.
Selections buildSelections(const SelectionRow* rows, std::size_t count) {
    Selections table;
    table.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        table.push_back(selectionOf(rows[i]));
    }
    return table;
}

} // namespace kits::graphql
