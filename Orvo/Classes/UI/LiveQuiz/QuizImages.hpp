#pragma once

namespace orvo {

// Registers, once, the pictures of the quiz screens that the app's catalogue lacks.
void registerQuizImages();

} // namespace orvo
