#pragma once

#include <string>

namespace orvo {

class PillarViewController;
class SmartWKWebViewControllerDelegate;

// The screens' steps on the running pillar container (the application object's). Each does
// nothing, or answers null, while there is none (before launch, a screen shown alone).

PillarViewController* runningContainer();

// The container as the in-app browser's delegate: it takes the browser's sign-in and registration
// requests.
SmartWKWebViewControllerDelegate* containerBrowserDelegate();

// Selects pill `index` (centred) without switching; the video pill (0) also switches the container
// back to the video pillar when another one shows.
void selectContainerPill(int index);

// A pop-up alert with `message` over the whole container.
void showAlertOverContainer(const std::string& message);

} // namespace orvo
