#include "Classes/UI/Player/ItemCatchUpTV/ItemCatchUpTVPresenter.hpp"

#include "Core/Network/ResponseHandling.hpp"
#include "Core/Network/ResponseParser.hpp"

namespace orvo {

void ItemCatchUpTVPresenter::getSchedule(const std::string& date, const std::string& channel) {
    auto* page = view();
    if (!page) {
        return;
    }
    page->startLoading();
    const platform::WeakRef<ItemCatchUpTVView> weakView(page);
    provider.request(ItemCatchUpTVApi::schedule{date, channel}, [weakView](const kits::http::Result& result) {
        auto* target = weakView.get();
        if (!target) {
            return;
        }
        const auto answer = readAnswer<ScheduleModel>(result);
        if (const auto* schedule = answer.model()) {
            target->getScheduleSuccess(*schedule);
        } else {
            target->showMessage(answer.failure()->message);
        }
        target->finishLoading();
    });
}

void ItemCatchUpTVPresenter::getLink(std::int64_t id) {
    const platform::WeakRef<ItemCatchUpTVView> weakView(view());
    provider.request(ItemCatchUpTVApi::getLink{id}, [weakView](const kits::http::Result& result) {
        auto* page = weakView.get();
        if (!page) {
            return;
        }
        if (const auto* error = result.error()) {
            page->showMessage(clientFailure(*error).message);
        } else if (auto link = ResponseParser::shared().decode<GetLinkModel>(*result.response()); !link) {
            page->showMessage(kInternalError);
        } else if (link->isSuccess()) {
            page->getLinkSuccess(*link);
        } else if (link->status) {
            page->getLinkFailure(link->status->code, link->status->messageClient);
        } else {
            page->getLinkFailure(0, "");
        }
        page->finishLoading();
    });
}

} // namespace orvo
