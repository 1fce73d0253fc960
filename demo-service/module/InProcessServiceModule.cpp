// The demo service module's entry: the service behind the in-process interface.

#include "demo_service/DemoService.hpp"
#include "demo_service/InProcessService.hpp"
#include "demo_service/UploadForwarding.hpp"

namespace demo_service {
namespace {

// Each override passes straight to the DemoService held by value, so the service is built with
// this object and destroyed with it.
class ModuleService final : public InProcessService {
public:
    explicit ModuleService(const Options& options) : service_(serviceOptions(options)) {}

    std::optional<std::string> start() override { return service_.start(); }
    void stop() override { service_.stop(); }
    int httpsPort() const override { return service_.httpsPort(); }
    int httpPort() const override { return service_.httpPort(); }
    std::filesystem::path caFile() const override { return service_.caFile(); }
    std::size_t requestCount() const override { return service_.requestCount(); }
    // The qualified name is needed: inside the class, plain forwardUploads finds this member and
    // hides the namespace function that takes the service.
    void forwardUploads(int port) override { demo_service::forwardUploads(service_, port); }
    bool isCollectionName(const std::string& name) const override {
        return demo_service::isCollectionName(name);
    }
    std::uint64_t addDocument(const std::string& collection, std::string id,
                              boost::json::object fields) override {
        return service_.documentStore().add(collection, std::move(id), std::move(fields));
    }

private:
    // Static because it runs in the constructor's initialiser list, before service_ exists.
    // Options not copied here keep DemoService's own defaults.
    static DemoService::Options serviceOptions(const Options& options) {
        DemoService::Options serviceOptions;
        serviceOptions.stateDir = options.stateDir;
        serviceOptions.scheduleNow = options.scheduleNow;
        return serviceOptions;
    }

    DemoService service_;
};

} // namespace
} // namespace demo_service

// C linkage leaves the symbol unmangled, so it must stay spelled exactly as
// makeInProcessServiceName for a lookup by name to find it. Default visibility exports it even
// from a module built with hidden symbols.
extern "C" __attribute__((visibility("default"))) demo_service::InProcessService*
orvoMakeInProcessDemoService(const demo_service::InProcessService::Options& options) {
    return new demo_service::ModuleService(options);
}
