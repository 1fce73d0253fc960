#pragma once

#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIColor.hpp"

#include <memory>
#include <string>

namespace orvo {

// The full-width cell of a lineup section: a horizontal list of the lineup's cards, with a
// spinner over it while a page is on its way.
class LineupColCell : public platform::UICollectionViewCell {
public:
    using platform::UICollectionViewCell::UICollectionViewCell;

    platform::WeakRef<platform::UICollectionView> collectionView;
    std::shared_ptr<platform::UIView> bgLoadingView = std::make_shared<platform::UIView>();
    std::shared_ptr<platform::UIActivityIndicatorView> loadingView =
        std::make_shared<platform::UIActivityIndicatorView>(platform::UIActivityIndicatorViewStyle::white);

    // The row's colours and insets; the card nib registered under its own name.
    void setupCollectionView(platform::UIColor background, platform::UIEdgeInsets contentInset,
                             const std::string& cardNibName);
    void showLoadingView();
    void hideLoadingView();
    // A cell taken for another section does not keep the spinner of the last one.
    void prepareForReuse() override;

    // Registers the interface file "LineupColCell" (once).
    static void registerNib();
    // Registers the interface file `name` of a row cell of class Cell (once).
    template <class Cell> static void registerRowNib(const std::string& name) {
        registerRowNib(name, [](platform::CGRect frame) -> std::shared_ptr<LineupColCell> {
            return std::make_shared<Cell>(frame);
        });
    }

private:
    static void registerRowNib(const std::string& name,
                               std::shared_ptr<LineupColCell> (*make)(platform::CGRect frame));
};

} // namespace orvo
