/*
 * Plain enumerations for a bar's metrics and style, without behaviour.
 */
#pragma once

namespace platform {

enum class UIBarMetrics { defaultMetrics, compact, defaultPrompt, compactPrompt };
enum class UIBarStyle { defaultStyle, black };

} // namespace platform
