/*
 * Builds the ApiEndpoint for whichever request case `value` holds. A visitor turns the case into a
 * complete address, query included, so endpoint() passes an empty path and starts from a
 * token-signed GET. It then adjusts the cases that differ: one gets its platform through a task,
 * two lose their authorization, and the schedule passes through withAppierId.
 */
#include "Core/Network/HomeApi.hpp"

#include "Core/Network/AppierIdQuery.hpp"
#include "Core/Network/Environment.hpp"
#include "Core/Network/QueryItem.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"

#include <string>

namespace orvo {

namespace {

using Integer = HomeApi::Integer;

std::string decimal(Integer value) {
    return std::to_string(value);
}

std::string paged(const std::string& address, Integer page, Integer length) {
    return appendingQueryItems(address, {{"page", page}, {"length", length}});
}

// The platform goes into the address here, so these lists need no task of their own, unlike
// homepageCustom.
std::string homepageList(const std::string& address, Integer page, Integer length) {
    return appendingQueryItems(address, {{"page", page}, {"length", length}, {"platform", "ios"}});
}

struct HomeAddress {
    std::string operator()(const HomeApi::banner& c) const {
        // Page and length are dropped on this branch: page 2, length 10 and category 7 give
        // /banner/category/7.
        if (c.isSubCategory) {
            return restBaseV2() + "/banner/category/" + decimal(c.categoryId);
        }
        return paged(restBaseV2() + "/banner", c.page, c.length);
    }
    std::string operator()(const HomeApi::story& c) const {
        // Both must be 0 to go unpaged; page 0 with length 10 still sends page=0&length=10.
        if (c.page == 0 && c.length == 0) {
            return restBaseV1() + "/story";
        }
        return paged(restBaseV1() + "/story", c.page, c.length);
    }
    std::string operator()(const HomeApi::storyLineUp& c) const {
        return restBaseV1() + "/homepage/" + decimal(c.homePageId) + "/stories";
    }
    std::string operator()(const HomeApi::stories& c) const {
        // Paging is tested before the category, so page 1, length 10 with category 7 asks for
        // /stories?page=1&length=10 and category 7 is lost.
        if (c.page != 0 || c.length != 0) {
            return paged(restBaseV2() + "/stories", c.page, c.length);
        }
        if (c.isSubCategory) {
            return restBaseV2() + "/stories/category/" + decimal(c.categoryId);
        }
        return restBaseV2() + "/stories";
    }
    std::string operator()(const HomeApi::homepage& c) const {
        // Here category and paging combine, unlike in stories: category 7, page 1, length 10 keeps
        // all three.
        if (c.isSubCategory) {
            return homepageList(restBaseV2() + "/homepage/category/" + decimal(c.categoryId), c.page,
                                c.length);
        }
        return homepageList(restBaseV2() + "/homepage", c.page, c.length);
    }
    std::string operator()(const HomeApi::homepageContent& c) const {
        return homepageList(restBaseV1() + "/homepage/" + decimal(c.homepageId) + "/contents", c.page,
                            c.length);
    }
    std::string operator()(const HomeApi::schedule& c) const {
        return appendingQueryItems(restBaseV1() + "/epg", {{"date", c.date}, {"channel", c.channel}});
    }
    // The service's address as it is; the task adds "platform" after page and length.
    std::string operator()(const HomeApi::homepageCustom& c) const {
        return paged(c.apiUrl, c.page, c.length);
    }
    std::string operator()(const HomeApi::homeCustomParam& c) const {
        return appendingQueryItems(adsApiBase() + "/cust-params", {{"platform", "ios"}, {"aid", c.appierId}});
    }
    std::string operator()(const HomeApi::homeCategory& c) const {
        return paged(restBaseV2() + "/category", c.page, c.length);
    }
    std::string operator()(const HomeApi::homeSubCategory& c) const {
        return paged(restBaseV2() + "/category/" + decimal(c.categoryId) + "/sub-category", c.page, c.length);
    }
    std::string operator()(const HomeApi::visitor&) const {
        return appendingQueryItems(restBaseV1() + "/visitor",
                                   {{"platform", "ios"}, {"device_id", deviceIdentifier()}});
    }
};

} // namespace

ApiEndpoint HomeApi::endpoint() const {
    // std::visit needs an overload for each alternative, so a case added to the variant without an
    // address here does not compile.
    ApiEndpoint call = ApiEndpoint::get(std::visit(HomeAddress{}, value), "", AuthorizationRule::token);
    if (std::holds_alternative<homepageCustom>(value)) {
        // paged() leaves the platform out of this address; adding it there as well would send it
        // twice.
        call.task =
            kits::http::ParametersTask{{{"platform", "ios"}}, kits::http::ParameterEncoding::urlQuery};
    }
    if (std::holds_alternative<homeCustomParam>(value) || std::holds_alternative<visitor>(value)) {
        call.authorization = AuthorizationRule::none;
    }
    // The move happens only in the schedule arm, so the other arm still returns an intact
    // endpoint.
    return std::holds_alternative<schedule>(value) ? withAppierId(std::move(call)) : call;
}

} // namespace orvo
