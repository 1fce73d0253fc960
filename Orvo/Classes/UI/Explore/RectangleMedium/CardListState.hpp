#pragma once

#include "Analytics/TypeAnalytic.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

class RectangleMediumDelegate;

// The kind of content a card list shows.
enum class CardListKind { episode, extras, clip, foto };
// Where a card list is shown: a search page or a programme page.
enum class CardListPage { search, other };

// What the parts of a card list read of its opener's settings.
struct CardListContext {
    std::int64_t programId = 0;
    std::string programTitle;
    TypeAnalytic typeAnalytic = TypeAnalytic::other;
    std::optional<CardListKind> kind;
    CardListPage page = CardListPage::other;
    // The page the list is shown on (none once it has gone).
    RectangleMediumDelegate* owner = nullptr;

    // The kind's word in requests and events ("episode", "extra", "clip"; empty for photos).
    std::string typeWord() const;
    bool listsContent() const { return kind && *kind != CardListKind::foto; }
};

// How far one kind's list has come: the viewer has asked for more of it, or it is complete (no
// extra row).
struct CardKindProgress {
    bool more = false;
    bool last = false;
};

// What a card list knows besides its items (which its content presenters add up): the season
// shown, the keyword searched, whether a request runs, each kind's progress and the Altura row.
struct CardListState {
    static constexpr std::int64_t kProgramPageLength = 5;
    static constexpr std::int64_t kSearchPageLength = 10;

    std::int64_t selectedSeason = 1;
    // A search page's keyword; absent between a new keyword and its request.
    std::optional<std::string> keyword;
    bool requesting = false;
    CardKindProgress episodes, extras, clips;
    // The programme's episodes end with the Altura row ("isShowAltura"), once they are all shown.
    bool showAltura = false;
    bool isShowAlturaView = false;

    // The progress of `kind` (none for photos).
    CardKindProgress* progress(std::optional<CardListKind> kind);
    const CardKindProgress* progress(std::optional<CardListKind> kind) const;
};

} // namespace orvo
