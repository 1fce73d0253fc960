#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeInteractor.hpp"
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomePresenter.hpp"
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<LiveEventHomeViewController> LiveEventHomeRouter::createModule() {
    return beginModule<LiveEventHomePresenter>().finish();
}

} // namespace orvo
