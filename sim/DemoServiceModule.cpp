/*
 * Opens the demo service's shared library, looks up its factory function by name and calls it to
 * make a service. Failure to load or to find the factory gives null and a reason.
 */
#include "DemoServiceModule.hpp"

#include <dlfcn.h>

namespace orvo::sim {
namespace {

// The module's entry, the module loaded for the rest of the process (its services' code lives there).
demo_service::MakeInProcessService* moduleEntry(std::string& error) {
    static demo_service::MakeInProcessService* entry = nullptr;
    // Only a found entry is remembered; after a failure the pointer is still null and the next
    // call tries again.
    if (entry)
        return entry;
    // RTLD_NOW resolves the module's function references here, so a missing one fails with a
    // message instead of at a later call.
    void* module = ::dlopen(ORVO_DEMO_SERVICE_MODULE, RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        // dlerror may return null, which std::string cannot be built from, so the module's path
        // stands in.
        const char* reason = ::dlerror();
        error = "the demo service module does not load: " +
                std::string(reason ? reason : ORVO_DEMO_SERVICE_MODULE);
        return nullptr;
    }
    entry = reinterpret_cast<demo_service::MakeInProcessService*>(
        ::dlsym(module, demo_service::makeInProcessServiceName));
    if (!entry)
        error = std::string("the demo service module has no ") + demo_service::makeInProcessServiceName;
    return entry;
}

} // namespace

std::unique_ptr<demo_service::InProcessService>
makeInProcessService(const demo_service::InProcessService::Options& options, std::string& error) {
    demo_service::MakeInProcessService* make = moduleEntry(error);
    if (!make)
        return nullptr;
    return std::unique_ptr<demo_service::InProcessService>(make(options));
}

} // namespace orvo::sim
