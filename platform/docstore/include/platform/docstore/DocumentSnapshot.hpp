#pragma once

#include <boost/json/object.hpp>

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// What the snapshot's data says about where it came from.
struct SnapshotMetadata {
    bool hasPendingWrites = false;
    bool isFromCache = false; // the stream is down; the documents are the last ones received
    bool operator==(const SnapshotMetadata&) const = default;
};

// One document: its id and its typed fields (strings, numbers, booleans, null, arrays, maps).
struct DocumentSnapshot {
    std::string documentID;
    boost::json::object fields;

    const boost::json::object& data() const { return fields; }
    // The field, or null when it is absent.
    const boost::json::value* get(const std::string& field) const { return fields.if_contains(field); }
};

// The documents of a snapshot, in the query's order: read-only, indexed and iterable like a vector.
// Snapshots share their documents with the listener that made them, so handing one over costs
// nothing however long the collection is; a list taken from a snapshot stays as it was.
class DocumentList {
public:
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = DocumentSnapshot;
        using difference_type = std::ptrdiff_t;
        using pointer = const DocumentSnapshot*;
        using reference = const DocumentSnapshot&;

        const_iterator() = default;
        const_iterator(const DocumentList* list, std::size_t index) : list_(list), index_(index) {}
        reference operator*() const { return (*list_)[index_]; }
        pointer operator->() const { return &(*list_)[index_]; }
        reference operator[](difference_type offset) const { return *(*this + offset); }
        const_iterator& operator++() { return ++index_, *this; }
        const_iterator operator++(int) { return {list_, index_++}; }
        const_iterator& operator--() { return --index_, *this; }
        const_iterator operator--(int) { return {list_, index_--}; }
        const_iterator& operator+=(difference_type offset) { return index_ += offset, *this; }
        const_iterator& operator-=(difference_type offset) { return index_ -= offset, *this; }
        friend const_iterator operator+(const_iterator it, difference_type offset) { return it += offset; }
        friend const_iterator operator+(difference_type offset, const_iterator it) { return it += offset; }
        friend const_iterator operator-(const_iterator it, difference_type offset) { return it -= offset; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }
        auto operator<=>(const const_iterator& other) const { return index_ <=> other.index_; }

    private:
        const DocumentList* list_ = nullptr;
        std::size_t index_ = 0;
    };

    DocumentList() = default;
    // Documents already in order.
    DocumentList(std::vector<DocumentSnapshot> documents); // NOLINT: a list converts, as before
    // The first `count` documents of `stored`, read from the back when `reversed`.
    DocumentList(std::shared_ptr<const std::vector<DocumentSnapshot>> stored, bool reversed,
                 std::size_t count);

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const DocumentSnapshot& operator[](std::size_t index) const {
        return (*stored_)[reversed_ ? stored_->size() - 1 - index : index];
    }
    const DocumentSnapshot& front() const { return (*this)[0]; }
    const DocumentSnapshot& back() const { return (*this)[count_ - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, count_}; }

private:
    std::shared_ptr<const std::vector<DocumentSnapshot>> stored_;
    bool reversed_ = false;
    std::size_t count_ = 0;
};

// The documents a query matches, in the query's order.
struct QuerySnapshot {
    DocumentList documents;
    SnapshotMetadata metadata;

    std::size_t count() const { return documents.size(); }
    bool isEmpty() const { return documents.empty(); }
};

} // namespace platform
