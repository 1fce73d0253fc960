#pragma once

#include "Classes/UI/ProgramDetail/ProgramDetail/Model/ProgramTab.hpp"

#include <array>
#include <cstddef>
#include <vector>

namespace orvo {

// The four one-item probes of a programme's lists and the tabs they decide. Every answer counts,
// whatever it says; a tab stays when its probe found an item and it was not taken out otherwise (a
// film has no episode tab). The tabs are decided once, at the fourth answer.
class ProgramTabProbes {
public:
    // Takes a tab out whatever its probe says.
    void hide(ProgramTab tab) { hidden_[index(tab)] = true; }
    bool isHidden(ProgramTab tab) const { return hidden_[index(tab)]; }

    // Counts one answer; `found` says whether the list had an item. True exactly at the fourth.
    bool record(ProgramTab tab, bool found) {
        if (!found) {
            hide(tab);
        }
        count_ += 1;
        return count_ == kProgramTabs.size();
    }
    std::size_t count() const { return count_; }

    // The tabs that stay, in their fixed order.
    std::vector<ProgramTab> tabs() const {
        std::vector<ProgramTab> shown;
        for (ProgramTab tab : kProgramTabs) {
            if (!isHidden(tab)) {
                shown.push_back(tab);
            }
        }
        return shown;
    }

private:
    static std::size_t index(ProgramTab tab) { return static_cast<std::size_t>(tab); }

    std::array<bool, kProgramTabs.size()> hidden_{};
    std::size_t count_ = 0;
};

} // namespace orvo
