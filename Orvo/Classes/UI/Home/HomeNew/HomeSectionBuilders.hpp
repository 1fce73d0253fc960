#pragma once

#include "Classes/UI/Home/Lineup/HomeNewSectionControllerDelegate.hpp"
#include "kits/listdiff/ListSectionController.hpp"

namespace orvo {

// The module of a home section entity, by the entity's class, with `home` as its delegate. An
// entity of any other class is a programming error that stops the program.
kits::listdiff::ListSectionControllerPtr makeHomeSectionController(const kits::listdiff::ListDiffable& entity,
                                                                   HomeNewSectionControllerDelegate* home);

// Registers the interface files of the home sections and their cards (once).
void registerHomeSectionNibs();

} // namespace orvo
