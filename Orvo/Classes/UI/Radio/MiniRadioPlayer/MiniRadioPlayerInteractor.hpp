#pragma once

#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerProtocols.hpp"

namespace orvo {

// Installs the bar's list in the shared stream manager and starts the chosen item.
class MiniRadioPlayerInteractor : public MiniRadioPlayerInteractorInputProtocol {
public:
    void playFirstFlagged(const std::vector<RadioPlayerEntityModel>& list) override;
    void playItem(const std::vector<RadioPlayerEntityModel>& list, std::int64_t audioId) override;

private:
    template <class Match> void start(const std::vector<RadioPlayerEntityModel>& list, Match matches);
};

} // namespace orvo
