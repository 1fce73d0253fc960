/*
 * Connects a caller's callback to the season picker through a small listener object. The picker is
 * given only a raw pointer to it, so the returned handle is what keeps the listener alive.
 */
#include "App/Routing/PresentSeasonPicker.hpp"

#include "Classes/UI/LiveTV/ItemCalendar/ItemCalendarDelegate.hpp"
#include "Classes/UI/LiveTV/ItemCalendar/ItemCalendarViewController.hpp"

#include <memory>
#include <utility>

namespace orvo {

namespace {

// Hears the picker's choice; the picker holds it weakly, so it lives as long as the picker.
class SeasonPickerListener : public ItemCalendarDelegate {
public:
    explicit SeasonPickerListener(std::function<void()> chosen) : chosen_(std::move(chosen)) {}
    void didSelectCalendarItem() override {
        // Calling an empty std::function throws, so a caller that passes no callback is allowed
        // for here.
        if (chosen_) {
            chosen_();
        }
    }

private:
    std::function<void()> chosen_;
};

} // namespace

std::shared_ptr<void> presentSeasonPicker(platform::UIViewController& screen, std::int64_t programId,
                                          TypeAnalytic typeAnalytic, const std::string& programName,
                                          std::function<void()> chosen) {
    auto listener = std::make_shared<SeasonPickerListener>(std::move(chosen));
    auto picker =
        ItemCalendarViewController::instantiate("", programId, typeAnalytic, programName, listener.get());
    picker->setModalPresentationStyle(platform::UIModalPresentationStyle::overFullScreen);
    picker->setModalTransitionStyle(platform::UIModalTransitionStyle::crossDissolve);
    screen.present(picker, true);
    // The type is erased to void, yet the shared_ptr still destroys a SeasonPickerListener
    // correctly. A caller that discards the result destroys the listener as soon as this call
    // ends.
    return listener;
}

} // namespace orvo
