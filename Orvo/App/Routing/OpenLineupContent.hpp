#pragma once

namespace orvo {

class HomeNewRouter;
class LandscapeLargeCollectionCellEntity;
class SmartWKWebViewControllerDelegate;

// Opens what a tapped lineup item leads to, from the item alone: a permalink of the service's
// content pages goes to the permalink router; otherwise its action picks the explore pager of a
// genre, the QR scanner or a web page, and then the home router opens programme detail or the
// player (with `link` as the content id). Everything opens from the router's home page; nothing
// happens once it is gone.
void openLineupContent(const LandscapeLargeCollectionCellEntity& item,
                       SmartWKWebViewControllerDelegate* delegate, bool isSubCategory, HomeNewRouter& router);

} // namespace orvo
