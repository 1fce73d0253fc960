#pragma once

#include "platform/docstore/Firestore.hpp"
#include "platform/docstore/ListenerRegistration.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace orvo {

// Listens to one quiz's document in COLLECTION ("statusQuiz" or "quiz", keyed by the quiz id),
// metadata changes included, for as long as the screen lives: each snapshot goes to the screen's
// HANDLER while the screen is there, and to nobody once it has gone. Keep the registration in
// the screen and remove it when the screen stops following.
template <class Screen>
platform::ListenerRegistration
listenToQuizDocument(const char* collection, std::int64_t liveQuizId, Screen* screen,
                     void (Screen::*handler)(const std::optional<platform::DocumentState>&,
                                             const std::optional<platform::FirestoreError>&)) {
    platform::WeakRef<Screen> self = screen;
    return platform::Firestore::firestore()
        .collection(collection)
        .document(std::to_string(liveQuizId))
        .addSnapshotListener(true, [self, handler](const auto& snapshot, const auto& error) {
            if (auto* target = self.get()) {
                (target->*handler)(snapshot, error);
            }
        });
}

// The fields of a snapshot such a listener delivered; none when it brought an error (printed) or
// no document.
inline const boost::json::object* quizDocumentData(const std::optional<platform::DocumentState>& snapshot,
                                                   const std::optional<platform::FirestoreError>& error) {
    if (error) {
        std::printf("Error getting documents: %s\n", error->localizedDescription.c_str());
        return nullptr;
    }
    return snapshot ? snapshot->data() : nullptr;
}

// The quiz's status document's "isActive": true only for the boolean true.
inline bool quizIsActive(const boost::json::object& fields) {
    const auto* active = fields.if_contains("isActive");
    return active != nullptr && active->is_bool() && active->get_bool();
}

} // namespace orvo
