#pragma once

#include <array>

namespace orvo {

// The tabs of a programme's page, in the order they stand.
enum class ProgramTab { episode, extras, clips, photos };

inline constexpr std::array<ProgramTab, 4> kProgramTabs{ProgramTab::episode, ProgramTab::extras,
                                                        ProgramTab::clips, ProgramTab::photos};

// The tab's title: "Episode", "Extras", "Clips", "Photos".
constexpr const char* programTabTitle(ProgramTab tab) {
    switch (tab) {
    case ProgramTab::episode:
        return "Episode";
    case ProgramTab::extras:
        return "Extras";
    case ProgramTab::clips:
        return "Clips";
    case ProgramTab::photos:
        break;
    }
    return "Photos";
}

} // namespace orvo
