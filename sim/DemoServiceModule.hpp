#pragma once

#include "demo_service/InProcessService.hpp"

#include <memory>
#include <string>

namespace orvo::sim {

// A demo service for `orvo --demo` to start in its own process, from the demo service module (built
// beside this program), which is loaded on the first call and stays loaded. Null, with the reason in
// `error`, when the module does not load.
std::unique_ptr<demo_service::InProcessService>
makeInProcessService(const demo_service::InProcessService::Options& options, std::string& error);

} // namespace orvo::sim
