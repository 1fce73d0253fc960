#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UITableViewCell.hpp"

namespace orvo {

// The row that promotes the sister video service Altura; its one button opens Altura's page
// (nib "LibraryAlturaCell").
class LibraryAlturaCell : public platform::UITableViewCell {
public:
    using platform::UITableViewCell::UITableViewCell;

    static constexpr platform::CGFloat kRowHeight = 96;

    platform::WeakRef<platform::UIButton> button;
};

// Registers the nib "LibraryAlturaCell" (once).
void registerLibraryAlturaCellNib();

} // namespace orvo
