#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class UploadGaleryViewController;
class UploadGaleryInteractor;
class UploadGaleryRouter;

// The state of the screen `UploadGaleryViewController` and what it asks of its interactor and router.
class UploadGaleryPresenter
    : public ModulePresenter<UploadGaleryViewController, UploadGaleryInteractor, UploadGaleryRouter> {};

} // namespace orvo
