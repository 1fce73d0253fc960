#include "Classes/UI/Trending/TrendingWebViewPresenter.hpp"

#include "Core/Network/Models/TrendingModel.hpp"
#include "Core/Network/ResponseParser.hpp"

#include <cstdio>

namespace orvo {

void TrendingWebViewPresenter::postTokenNews(const std::string& hostToken) {
    platform::WeakRef<BaseWebView> page = view();
    provider.request(ApiConstant::tokenNews{hostToken}, [page](const kits::http::Result& result) {
        auto* target = page.get();
        if (result.error()) {
            std::printf("error\n");
        } else if (auto model = ResponseParser::shared().decode<TrendingModel>(*result.response())) {
            if (target) {
                target->didReceiveNewsToken(model->data.newsToken.value_or(""));
            }
        } else if (target) {
            target->showFailure(kInternalError);
        }
        if (auto* last = page.get()) {
            last->finishLoading();
        }
    });
}

} // namespace orvo
