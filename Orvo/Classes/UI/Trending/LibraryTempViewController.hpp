#pragma once

#include "Classes/UI/Trending/NewsWebPage.hpp"

namespace orvo {

// The partner music tab's web page: the news page's twin, without the back message, the pill
// switching and the clearing on leaving.
class LibraryTempViewController : public NewsWebPage {
public:
    LibraryTempViewController();
};

} // namespace orvo
