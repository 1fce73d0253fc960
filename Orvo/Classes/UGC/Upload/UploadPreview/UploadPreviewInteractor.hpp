#pragma once

#include "Classes/UGC/Upload/UploadPreview/UploadPreviewProtocols.hpp"

namespace orvo {

// The preview's requests: none (its opener uploads the file).
class UploadPreviewInteractor : public UploadPreviewInteractorInputProtocol {};

} // namespace orvo
