#pragma once

namespace orvo {

// Where a competition's detail page was opened from.
enum class TalentComDetailPageSource { listCompetition, detailCompetition, pushNotif };

} // namespace orvo
