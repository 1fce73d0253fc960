#include "Classes/UI/More/EditProfileNew/EditProfileNewViewController.hpp"

#include "App/Helpers/NavigationBarHelpers.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/UI/More/EditProfileNew/EditProfileNewPresenter.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <algorithm>
#include <cctype>

namespace orvo {

namespace {

std::string identifierFor(const std::string& row) {
    std::string id;
    for (char c : row) {
        if (c != ' ') {
            id.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
    }
    return "editProfile." + id;
}

std::vector<std::shared_ptr<platform::UIView>> makeRowsView(platform::Object* owner) {
    auto* screen = dynamic_cast<EditProfileNewViewController*>(owner);
    const auto bounds = platform::UIScreen::main().bounds();
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(platform::UIColor::white(40.0 / 255));
    double y = 80;
    for (const auto& row : EditProfileNewRouter::rows()) {
        auto button = nibparts::add(
            *root, nibparts::button(row, platform::UIColor::white(), platform::UIColor::white(60.0 / 255)),
            platform::CGRect{16, y, bounds.size.width - 32, 44}, identifierFor(row));
        button->setContentHorizontalAlignment(platform::UIControlContentHorizontalAlignment::left);
        button->setContentEdgeInsets({0, 16, 0, 16});
        if (screen != nullptr) {
            platform::WeakRef<EditProfileNewViewController> self(screen);
            button->addAction(platform::touchUpInside, [self, row](platform::UIControl&) {
                if (auto* target = self.get()) {
                    target->rowTapped(row);
                }
            });
        }
        y += 52;
    }
    return {root};
}

} // namespace

EditProfileNewViewController::EditProfileNewViewController()
    : BaseViewController("EditProfileNewViewController") {
    if (!platform::UINib::exists(nibName())) {
        platform::UINib::registerNib(nibName(), makeRowsView);
    }
}

void EditProfileNewViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
}

void EditProfileNewViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    setupNavigationBar(*this, "Edit Profile", false, TypeAnalytic::other);
}

void EditProfileNewViewController::rowTapped(const std::string& row) {
    if (presenter) {
        presenter->didSelectRow(row);
    }
}

} // namespace orvo
