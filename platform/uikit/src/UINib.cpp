/*
 * Builds view trees from factories registered under a name, and calls awakeFromNib on the views
 * once the factory has returned. Instantiating opens a scope, runs the factory and closes the
 * scope; views reported through viewCreated meanwhile go to the innermost scope, so a nib built
 * inside another keeps its own list.
 */
#include "platform/uikit/UINib.hpp"

#include "NibLoading.hpp"
#include "platform/uikit/FatalError.hpp"
#include "platform/uikit/UIView.hpp"

#include <map>
#include <set>

namespace platform {
namespace {

std::map<std::string, UINib::Factory>& registry() {
    static std::map<std::string, UINib::Factory> factories;
    return factories;
}

std::vector<std::vector<WeakRef<UIView>>>& scopes() {
    static std::vector<std::vector<WeakRef<UIView>>> stack;
    return stack;
}

} // namespace

void UINib::registerNib(const std::string& name, Factory factory) {
    registry()[name] = std::move(factory);
}

void UINib::unregisterNib(const std::string& name) {
    registry().erase(name);
}

bool UINib::exists(const std::string& name) {
    return registry().count(name) > 0;
}

std::vector<std::shared_ptr<UIView>> UINib::instantiate(Object* owner) const {
    auto it = registry().find(name_);
    if (it == registry().end())
        fatalError("Could not load NIB in bundle with name '" + name_ + "'");
    // Copied out of the map, so a factory that unregisters or replaces its own name does not
    // destroy the function being run.
    Factory factory = it->second;
    detail::NibLoading::begin();
    std::vector<std::shared_ptr<UIView>> views = factory(owner);
    detail::NibLoading::end();
    return views;
}

namespace detail {

void NibLoading::viewCreated(UIView& view) {
    if (!scopes().empty())
        scopes().back().push_back(WeakRef<UIView>(&view));
}

void NibLoading::begin() {
    scopes().emplace_back();
}

void NibLoading::end() {
    // The scope leaves the stack before any view wakes, so views created by awakeFromNib are
    // recorded in the enclosing scope, if there is one.
    std::vector<WeakRef<UIView>> made = std::move(scopes().back());
    scopes().pop_back();
    std::set<const UIView*> awoken;
    // Views that died during loading come back null and are skipped, and the set wakes a view once
    // even if it was recorded twice.
    for (auto& ref : made)
        if (UIView* view = ref.get(); view && awoken.insert(view).second)
            view->awakeFromNib();
}

} // namespace detail
} // namespace platform
