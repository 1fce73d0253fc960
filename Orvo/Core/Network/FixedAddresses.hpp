#pragma once

#include <string>

namespace orvo {

// Addresses of the central target that are the same in every environment. Their hosts are in
// ServiceHosts.json (the "tracking-probe" and "news-count" kinds, read from the production section
// like every host the flavours share); a missing host gives the empty text, which no request accepts.

// The sticky-ad tracking probe: "https://<tracking-probe>/probes/event.php".
std::string stickyTrackerAddress();

// The news-count service's counters, with the news-count key (the bundle setting "newsCountApiKey")
// as their "apikey" query item: "https://<news-count>/news/tags/count?apikey=..." and
// "https://<news-count>/news/news/count?apikey=...".
std::string newsTagCountAddress();
std::string newsCountAddress();

} // namespace orvo
