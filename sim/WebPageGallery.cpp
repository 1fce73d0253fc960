/*
 * Builds a fixed list of gallery entries, each a title with a closure that makes the controller
 * for one web page when called.
 */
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
             // The cast gives the closure a shared UIViewController as its result, whatever class
             // was made.
             return std::static_pointer_cast<platform::UIViewController>(
                 std::make_shared<GamesViewController>(GamesOpening{.url = gamesWebUrl()}));
         }},
        {"Short-video web profile",
         [] {
             return std::static_pointer_cast<platform::UIViewController>(UsersTalentRouter::createModule());
         }},
        {"Short-video web search",
         [] {
             // The base address is asked for when the closure runs, not when the list is built.
             return std::static_pointer_cast<platform::UIViewController>(
                 SearchTalentRouter::createModule(shortVideoWebBase() + "/search?platform=ios"));
         }},
    };
}

} // namespace orvo::sim
