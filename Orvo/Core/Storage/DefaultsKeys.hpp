#pragma once

#include "Core/Storage/DefaultsKey.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvo {

// Records stored under registry keys; each is defined by the feature that owns it.
struct LoginNewEntity;
struct ProfileModel;
struct HistoryModel;
struct MyListByProgramModel;
struct LocationModel;
struct ContinueWatchModel;
struct CategoryModel;
struct PaginationStatusModel;

// The registry of typed keys, in declaration order. Every key reads as absent until written; read,
// write and remove them through Defaults (Core/Storage/Defaults.hpp).
//
// "token", "loginNew", "tokenNews" and "login" (whose record holds the access token) are
// credentials: they live in the keychain stand-in, and a value an earlier version left in the
// user-defaults store is moved there on first access.
namespace DefaultsKeys {

using IdList = std::vector<std::int64_t>;

inline constexpr DefaultsKey<std::string> idfaKey{"idfaKey"};
inline constexpr DefaultsKey<std::string> targetAudience{"targetAudience"};
inline constexpr DefaultsKey<std::string> token{"token", KeyPlace::keychain};
inline constexpr DefaultsKey<LoginNewEntity> login{"login", KeyPlace::keychain};
inline constexpr DefaultsKey<std::string> loginNew{"loginNew", KeyPlace::keychain};
inline constexpr DefaultsKey<ProfileModel> profile{"profile"};
inline constexpr DefaultsKey<std::string> countryCodeUser{"countryCodeUser"};
inline constexpr DefaultsKey<HistoryModel> history{"history"};
inline constexpr DefaultsKey<MyListByProgramModel> myListByProgram{"myListByProgram"};
inline constexpr DefaultsKey<LocationModel> location{"location"};
inline constexpr DefaultsKey<ContinueWatchModel> watch{"watch"};
inline constexpr DefaultsKey<std::string> selectedDate{"selectedDate"};
inline constexpr DefaultsKey<std::string> selectedSeason{"selectedSeason"};
inline constexpr DefaultsKey<std::string> isProgramRated{"isProgramRated"};
inline constexpr DefaultsKey<std::string> isBookmarked{"isBookmarked"};
inline constexpr DefaultsKey<CategoryModel> categoryList{"categoryList"};
inline constexpr DefaultsKey<bool> isShowAltura{"isShowAltura"};
inline constexpr DefaultsKey<std::string> selectedChannel{"selectedChannel"};
inline constexpr DefaultsKey<IdList> bookmarkProgramArray{"bookmarkProgramArray"};
inline constexpr DefaultsKey<IdList> bookmarkEpisodeArray{"bookmarkEpisodeArray"};
inline constexpr DefaultsKey<IdList> bookmarkExtraArray{"bookmarkExtraArray"};
inline constexpr DefaultsKey<IdList> bookmarkClipArray{"bookmarkClipArray"};
inline constexpr DefaultsKey<IdList> bookmarkPhotoArray{"bookmarkPhotoArray"};
inline constexpr DefaultsKey<std::string> tokenNews{"tokenNews", KeyPlace::keychain};
inline constexpr DefaultsKey<std::vector<PaginationStatusModel>> paginationStatusModelArray{
    "paginationStatusModelArray"};
inline constexpr DefaultsKey<std::string> quizTimer{"quizTimer"};

} // namespace DefaultsKeys

// Keys that a few screens read and write directly through platform::UserDefaults::standard()'s own
// accessors (boolean, string, dictionary array).
namespace PlainDefaultsKeys {

inline constexpr std::string_view launchedBefore = "launchedBefore";                   // boolean
inline constexpr std::string_view tracking = "Tracking";                               // boolean
inline constexpr std::string_view showPopupProfile = "showPopupProfile";               // text
inline constexpr std::string_view fromDividIdod = "fromDividIdod";                     // boolean
inline constexpr std::string_view historySearchTalentNew2 = "HistorySearchTalentNew2"; // [[text: text]]
inline constexpr std::string_view zapShowAds = "ZAP-SHOW-ADS";                         // integer

} // namespace PlainDefaultsKeys

} // namespace orvo
