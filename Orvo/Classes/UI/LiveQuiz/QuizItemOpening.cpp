/*
 * Decides where opening a quiz item leads: a sign-in dialog, a popup saying the questions have
 * ended, or the guide screen. The sign-in check comes first and needs no document; after it, one
 * snapshot of the item's status document picks between popup and guide. That snapshot arrives
 * through a callback, so the item is copied into it and the home screen is held weakly.
 */
#include "Classes/UI/LiveQuiz/QuizItemOpening.hpp"

#include "Classes/UI/Home/Model/LandscapeLargeCollectionCellEntity.hpp"
#include "Classes/UI/LiveQuiz/GuideQuizViewController.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "ScreenKit/Helpers/PopupMessage.hpp"
#include "platform/docstore/Firestore.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <cstdio>
#include <memory>

namespace orvo {

namespace {

// True only when isActive is the boolean true and show is the string "result". A null document, a
// missing field or another type gives false: isActive true with show "result" leads to the popup,
// but isActive false with the same show leads to the guide.
bool showsResult(const boost::json::object* data) {
    if (data == nullptr) {
        return false;
    }
    const auto* active = data->if_contains("isActive");
    const auto* show = data->if_contains("show");
    return active != nullptr && active->is_bool() && active->get_bool() && show != nullptr &&
           show->is_string() && *show == "result";
}

void pushGuide(const LandscapeLargeCollectionCellEntity& item, platform::UIViewController& home) {
    auto guide = std::make_shared<GuideQuizViewController>();
    // The guide's fields are filled before the push, so they are set by the time it appears; a
    // missing contentId becomes 0.
    guide->liveQuizId = item.contentId.value_or(0);
    guide->descQuiz = item.terms.value_or("");
    guide->headerUrl = item.landscapeImage.value_or("");
    guide->setHidesBottomBarWhenPushed(true);
    // Without a navigation controller nothing is shown, and the guide is released on return.
    if (auto* navigation = home.navigationController()) {
        navigation->pushViewController(guide, true);
    }
}

} // namespace

void openQuizItem(const LandscapeLargeCollectionCellEntity& item, platform::UIViewController& home) {
    std::printf("start\n");
    // Only the value 1 demands a sign-in; a missing flag counts as 0 and lets the item through.
    if (item.mandatoryLogin.value_or(0) == 1 && !ProfileStore::isSignedIn()) {
        showCustomDialog(home, "\nto access this feature.");
        return;
    }
    // The first snapshot decides; the listener ends with it.
    auto registration = std::make_shared<platform::ListenerRegistration>();
    platform::WeakRef<platform::UIViewController> weakHome(&home);
    *registration =
        platform::Firestore::firestore()
            .collection("statusQuiz")
            .document(std::to_string(item.contentId.value_or(0)))
            .addSnapshotListener(
                true, [registration, weakHome, item](const auto& snapshot, const auto& error) {
                    // Placed ahead of the early returns so that an error or a vanished home screen
                    // also ends the listening, and later changes to the document cannot push a
                    // second guide.
                    registration->remove();
                    if (error) {
                        std::printf("Error getting documents: %s\n", error->localizedDescription.c_str());
                        return;
                    }
                    auto* screen = weakHome.get();
                    if (screen == nullptr) {
                        return;
                    }
                    // A missing document is passed as null and so opens the guide, unlike an
                    // error, which opens nothing.
                    if (showsResult(snapshot ? snapshot->data() : nullptr)) {
                        showPopupMessage(
                            "Questions End", "Don't forget to join our next Trivia Quiz", std::nullopt, {},
                            "OK", [] { hidePopupMessage(); }, false);
                        return;
                    }
                    pushGuide(item, *screen);
                });
}

} // namespace orvo
