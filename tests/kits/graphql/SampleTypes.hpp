/*
 * Gives typed access to a nested query result through structs that add no data members: getters
 * look fields up by key in the inherited result map, and setters write to its mutable form. Each
 * struct also publishes a static selection table, and a parent's table is built from its child's,
 * from ShelfData through Shelf, Item and Detail down to BookData. ShelfQuery joins the root table
 * to the operation text and the variables. A field's key is therefore spelled out in both the
 * table and the accessors, and the spellings must match.
 */
#pragma once

// Result types written by hand in the shape the generator gives them, so the kit is tested without
// the app's generated code: a shelf query whose items carry a detail that is a book or a film.

#include "kits/graphql/FieldReads.hpp"
#include "kits/graphql/FieldWrites.hpp"
#include "kits/graphql/QueryOperation.hpp"
#include "kits/graphql/ResultValue.hpp"
#include "kits/graphql/Selection.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sample {

using namespace kits::graphql;

struct BookData : TypedResultValue {
    using TypedResultValue::TypedResultValue;
    static constexpr std::string_view fragmentName = "BookData";
    static const std::vector<std::string>& possibleTypes() {
        static const std::vector<std::string> types{"Book"};
        return types;
    }
    // Built on the first call and kept until the program ends, so a reference to the table stays
    // good after the value that led to it is gone.
    static const Selections& selections() {
        static const Selections table{typenameField(), field("title", FieldType::scalar(ScalarKind::String)),
                                      field("pages", FieldType::scalar(ScalarKind::Int))};
        return table;
    }
    std::optional<std::string> title() const { return fieldString(resultMap(), "title"); }
    void set_title(std::optional<std::string> value) {
        setFieldString(mutableResultMap(), "title", std::move(value));
    }
    std::optional<std::int64_t> pages() const { return fieldInt(resultMap(), "pages"); }
};

struct Detail : TypedResultValue {
    using TypedResultValue::TypedResultValue;
    static const std::vector<std::string>& possibleTypes() {
        static const std::vector<std::string> types{"Book", "Film", "Unknown"};
        return types;
    }
    static const Selections& selections() {
        // Title and pages are not listed here; they come in through BookData's own table, which is
        // why BookData has to be defined above.
        static const Selections table{typenameField(), FragmentSpreadSelection{FragmentRef::of<BookData>()}};
        return table;
    }
    std::optional<BookData> bookData() const { return conditionalFragment<BookData>(resultMap()); }
    void set_bookData(const std::optional<BookData>& value) {
        // No key is passed: the fragment's fields share this detail's own map, the same one
        // bookData() reads, instead of sitting in a nested object.
        mergeConditionalFragment(mutableResultMap(), value);
    }
};

struct Item : TypedResultValue {
    using TypedResultValue::TypedResultValue;
    static const std::vector<std::string>& possibleTypes() {
        static const std::vector<std::string> types{"Item"};
        return types;
    }
    static const Selections& selections() {
        static const Selections table{typenameField(), field("id", FieldType::scalar(ScalarKind::Int)),
                                      field("label", FieldType::scalar(ScalarKind::String)),
                                      field("live", FieldType::scalar(ScalarKind::Bool)),
                                      field("detail", FieldType::object(Detail::selections()))};
        return table;
    }
    std::optional<std::int64_t> id() const { return fieldInt(resultMap(), "id"); }
    std::optional<std::string> label() const { return fieldString(resultMap(), "label"); }
    void set_label(std::optional<std::string> value) {
        setFieldString(mutableResultMap(), "label", std::move(value));
    }
    // Reads the label, lets fn work on that value and stores the outcome through set_label. The
    // setter lambda captures this, so it must not outlive the Item.
    template <class Fn> void modify_label(Fn&& fn) {
        modifyInPlace(
            label(), [this](std::optional<std::string> v) { set_label(std::move(v)); }, std::forward<Fn>(fn));
    }
    std::optional<bool> live() const { return fieldBool(resultMap(), "live"); }
    std::optional<Detail> detail() const { return fieldObject<Detail>(resultMap(), "detail"); }
    void set_detail(const std::optional<Detail>& value) {
        setFieldObject(mutableResultMap(), "detail", value);
    }
};

struct Shelf : TypedResultValue {
    using TypedResultValue::TypedResultValue;
    static const std::vector<std::string>& possibleTypes() {
        static const std::vector<std::string> types{"Shelf"};
        return types;
    }
    static const Selections& selections() {
        // Initialising this table runs Item::selections(), which in turn runs Detail's. The chain
        // must stay free of cycles, since re-entering a static's initialisation is undefined
        // behaviour.
        static const Selections table{typenameField(),
                                      field("items", FieldType::list(FieldType::object(Item::selections())))};
        return table;
    }
    // The outer optional stands for the whole list and the inner one for a single element, so a
    // missing list, an empty list and a list with a gap remain distinct.
    std::optional<std::vector<std::optional<Item>>> items() const {
        return fieldObjectList<Item>(resultMap(), "items");
    }
    void set_items(const std::optional<std::vector<std::optional<Item>>>& value) {
        setFieldObjectList(mutableResultMap(), "items", value);
    }
};

// The root takes the plain base and, unlike the types below it, has no typename field in its
// table.
struct ShelfData : ResultValue {
    using ResultValue::ResultValue;
    static const std::vector<std::string>& possibleTypes() {
        static const std::vector<std::string> types{"Query"};
        return types;
    }
    static const Selections& selections() {
        // The first string of an argument is its name in the query; for page the second names the
        // variable, which must equal the key used in ShelfQuery::variables(). The size is fixed at
        // 5, as in the operation text.
        static const Selections table{
            field("shelf", FieldType::object(Shelf::selections()),
                  std::vector<Argument>{variableArgument("page", "page"), literalArgument("size", 5)})};
        return table;
    }
    std::optional<Shelf> shelf() const { return fieldObject<Shelf>(resultMap(), "shelf"); }
};

class ShelfQuery final : public QueryOperation {
public:
    using Data = ShelfData;
    // Public and read afresh by variables(), so a change made after construction shows up in the
    // next call.
    std::optional<std::int64_t> page;

    explicit ShelfQuery(std::optional<std::int64_t> page = std::nullopt) : page(page) {}

    std::string_view operationDefinition() const override {
        return "query Shelf($page: Int) {\n  shelf(page: $page, size: 5) {\n    __typename\n  }\n}";
    }
    std::string_view operationName() const override { return "Shelf"; }
    const std::string& queryDocument() const override {
        // One string can serve all instances because the page travels as $page and is never
        // spliced into the text.
        static const std::string document(operationDefinition());
        return document;
    }
    // The page key is listed even when no page was given; ShelfQuery(2) yields page = 2.
    std::optional<Variables> variables() const override { return Variables{{"page", page}}; }
    const Selections& rootSelections() const override { return Data::selections(); }
};

} // namespace sample
