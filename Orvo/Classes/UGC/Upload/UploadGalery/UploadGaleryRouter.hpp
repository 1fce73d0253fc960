#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class UploadGaleryViewController;

// Navigation away from the screen `UploadGaleryViewController`.
class UploadGaleryRouter : public ModuleRouter<UploadGaleryViewController> {};

} // namespace orvo
