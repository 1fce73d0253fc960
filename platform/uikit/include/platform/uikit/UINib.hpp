#pragma once

#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/Object.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class UIView;

// What an interface file hands the views it creates (their constructor from a coder).
struct NSCoder {
    CGRect frame;
};

// An interface file. Here an interface file is code: a factory registered under the file's name
// that builds the top-level views, connects the owner's outlets and actions, and returns the
// top-level views in order. After the factory returns, every view it created (and that is still
// alive) gets awakeFromNib once.
class UINib {
public:
    using Factory = std::function<std::vector<std::shared_ptr<UIView>>(Object* owner)>;

    static void registerNib(const std::string& name, Factory factory);
    static void unregisterNib(const std::string& name);
    static bool exists(const std::string& name);

    explicit UINib(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    // The top-level views. A missing file is a programming error that stops the program:
    // "Could not load NIB in bundle with name '<name>'".
    std::vector<std::shared_ptr<UIView>> instantiate(Object* owner = nullptr) const;

private:
    std::string name_;
};

} // namespace platform
