#pragma once

#include "Classes/UI/Home/Lineup/LineupColCell.hpp"

namespace orvo {

// The full-width cell of a horizontal lineup: its row of portrait cards with the spinner of the
// first page (the lineup row's cell under its own interface file, "HomeHorizontalCell").
class HomeHorizontalCell : public LineupColCell {
public:
    using LineupColCell::LineupColCell;

    // Colours #282828 and the row's side insets of 16.
    void setupCollectionView();

    static void registerNib() { registerRowNib<HomeHorizontalCell>("HomeHorizontalCell"); }
};

} // namespace orvo
