/*
 * Builds document lists over a vector of their own or one shared with a listener.
 */
#include "platform/docstore/DocumentSnapshot.hpp"

#include <algorithm>

namespace platform {

DocumentList::DocumentList(std::vector<DocumentSnapshot> documents)
    : stored_(std::make_shared<const std::vector<DocumentSnapshot>>(std::move(documents))),
      count_(stored_->size()) {}

// A count above the size is cut to it, and a null vector gives an empty list.
DocumentList::DocumentList(std::shared_ptr<const std::vector<DocumentSnapshot>> stored, bool reversed,
                           std::size_t count)
    : stored_(std::move(stored)), reversed_(reversed),
      count_(stored_ ? std::min(count, stored_->size()) : 0) {}

} // namespace platform
