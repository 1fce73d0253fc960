/*
 * Finds a shared owner for a platform object by testing its dynamic type.
 */
#include "Core/Network/OutputOwner.hpp"

#include "platform/uikit/UIView.hpp"
#include "platform/uikit/UIViewController.hpp"

namespace orvo {

std::shared_ptr<const void> sharedOwnerOf(const platform::Object& object) {
    if (const auto* controller = dynamic_cast<const platform::UIViewController*>(&object)) {
        // lock() gives an empty pointer when no shared_ptr owns the controller, where
        // shared_from_this() would throw.
        return controller->weak_from_this().lock();
    }
    if (const auto* view = dynamic_cast<const platform::UIView*>(&object)) {
        return view->weak_from_this().lock();
    }
    return nullptr;
}

} // namespace orvo
