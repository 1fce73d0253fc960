#include "WebPageGallery.hpp"

#include "Classes/UGC/TalentSearchWeb/SearchTalentRouter.hpp"
#include "Classes/UGC/TalentSearchWeb/SearchTalentViewController.hpp"
#include "Classes/UGC/TalentUsersWeb/UsersTalentRouter.hpp"
#include "Classes/UGC/TalentUsersWeb/UsersTalentViewController.hpp"
#include "Classes/UI/Games/GamesViewController.hpp"
#include "Core/Network/Environment.hpp"

namespace orvo::sim {

std::vector<GalleryEntry> webPageGalleryEntries() {
    return {
        {"Games page",
         [] {
             auto page = std::make_shared<GamesViewController>();
             page->url = gamesWebUrl();
             return std::static_pointer_cast<platform::UIViewController>(page);
         }},
        {"Short-video web profile",
         [] {
             return std::static_pointer_cast<platform::UIViewController>(UsersTalentRouter::createModule());
         }},
        {"Short-video web search",
         [] {
             return std::static_pointer_cast<platform::UIViewController>(
                 SearchTalentRouter::createModule(shortVideoWebBase() + "/search?platform=ios"));
         }},
    };
}

} // namespace orvo::sim
