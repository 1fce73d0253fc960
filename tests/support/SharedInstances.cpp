#include "support/SharedInstances.hpp"

#include "support/UIKitFixture.hpp"

#include "kits/imagecache/ImageDownloader.hpp"

#include "platform/device/AVCaptureDevice.hpp"
#include "platform/device/AVCaptureSession.hpp"
#include "platform/device/PHPhotoLibrary.hpp"
#include "platform/docstore/Firestore.hpp"
#include "platform/foundation/Keychain.hpp"
#include "platform/foundation/Locale.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/media/AVAudioSession.hpp"
#include "platform/media/MPNowPlayingInfoCenter.hpp"
#include "platform/media/MPRemoteCommandCenter.hpp"
#include "platform/media/MediaConditions.hpp"
#include "platform/services/AdvertisingIdentifierManager.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/services/AppServicesConfiguration.hpp"
#include "platform/services/AttributionService.hpp"
#include "platform/services/AudienceMeasurementService.hpp"
#include "platform/services/CrashReportingService.hpp"
#include "platform/services/ErrorMonitoringService.hpp"
#include "platform/services/KeyboardAvoidanceManager.hpp"
#include "platform/services/MarketingService.hpp"
#include "platform/services/ServiceRecorder.hpp"
#include "platform/services/TrackingAuthorization.hpp"
#include "platform/services/UserNotificationCenter.hpp"
#include "platform/services/VendorIdentifier.hpp"
#include "platform/services/VideoQualityService.hpp"
#include "platform/services/WebViewPrewarmer.hpp"
#include "platform/system/NetworkConditions.hpp"
#include "platform/system/TelephonyConditions.hpp"
#include "platform/web/HTTPCookieStorage.hpp"
#include "support/SignInCredentials.hpp"

namespace support {

void resetPlatformSharedInstances() {
    resetUIKit(); // also resets the main run loop and the application (its remote registration)
    platform::NotificationCenter::defaultCenter().reset();
    platform::TimeZone::resetCurrent();
    platform::Locale::resetCurrent();
    platform::UserDefaults::resetStandard();
    recordSignInCredentials();
    platform::Keychain::resetStandard();
    platform::NetworkConditions::current().reset();
    platform::TelephonyConditions::current().reset();
    platform::MediaConditions::current().reset();
    platform::AVAudioSession::sharedInstance().reset();
    platform::MPNowPlayingInfoCenter::defaultCenter().reset();
    platform::MPRemoteCommandCenter::shared().reset();
    platform::HTTPCookieStorage::shared().removeAllCookies();
    platform::PHPhotoLibrary::reset();
    platform::AVCaptureDevice::reset();
    platform::playedSystemSounds().clear();
    platform::Firestore::resetShared();
    platform::AnalyticsService::shared().reset();
    platform::AppServicesConfiguration::shared().reset();
    platform::AttributionService::sharedTracker().reset();
    platform::AudienceMeasurementService::configuration().reset();
    platform::CrashReportingService::crashlytics().reset();
    platform::ErrorMonitoringService::shared().reset();
    platform::KeyboardAvoidanceManager::shared().reset();
    platform::MarketingService::sharedInstance().reset();
    platform::TrackingAuthorization::shared().reset();
    platform::UserNotificationCenter::current().reset();
    platform::VendorIdentifier::shared().reset();
    platform::VideoQualityService::shared().reset();
    platform::WebViewPrewarmer::shared().reset();
    platform::AdvertisingIdentifierManager::sharedManager().reset();
    platform::ServiceRecorder::clearJournal();
    kits::imagecache::ImageDownloader::resetShared();
}

} // namespace support
