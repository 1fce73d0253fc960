#pragma once

#include "platform/uikit/UIView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <functional>
#include <memory>

namespace orvo::sim {

// The screen a person sees: the key window's root and the screens presented over it, the last on top.
std::vector<std::shared_ptr<platform::UIViewController>> visibleControllers();
// The top-most visible view of type T in the key window (presented screens first), or nullptr.
template <class T> std::shared_ptr<T> findVisibleView() {
    std::function<std::shared_ptr<T>(const std::shared_ptr<platform::UIView>&)> search =
        [&](const std::shared_ptr<platform::UIView>& view) -> std::shared_ptr<T> {
        if (!view || view->isHidden()) {
            return nullptr;
        }
        if (auto found = std::dynamic_pointer_cast<T>(view)) {
            return found;
        }
        const auto& children = view->subviews();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (auto found = search(*child)) {
                return found;
            }
        }
        return nullptr;
    };
    auto controllers = visibleControllers();
    for (auto controller = controllers.rbegin(); controller != controllers.rend(); ++controller) {
        if ((*controller)->isViewLoaded()) {
            if (auto found = search((*controller)->view())) {
                return found;
            }
        }
    }
    return nullptr;
}

// Splits "FIRST REST..." at the first blank.
std::pair<std::string, std::string> splitFirstWord(const std::string& argument);

} // namespace orvo::sim
