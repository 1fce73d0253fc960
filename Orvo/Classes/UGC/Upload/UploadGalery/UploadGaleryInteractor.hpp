#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class UploadGaleryPresenter;

// The work of the screen `UploadGaleryViewController` that is not shown on it.
class UploadGaleryInteractor : public ModuleInteractor<UploadGaleryPresenter> {};

} // namespace orvo
