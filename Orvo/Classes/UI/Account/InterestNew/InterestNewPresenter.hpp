#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/InterestNew/InterestNewProtocols.hpp"
#include "Classes/UI/Account/InterestNew/InterestNewState.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace orvo {

class InterestNewRouter;

// Turns the overlay on before each request and off before each answer reaches the picker.
class InterestNewPresenter
    : public ModulePresenter<InterestNewViewProtocol, InterestNewInteractorInputProtocol, InterestNewRouter>,
      public InterestNewInteractorOutputProtocol {
public:
    const InterestNewState& state() const { return state_; }

    void loadGenres();
    void save(const std::vector<std::int64_t>& ids);
    // After a save: the news token and the profile side by side.
    void refreshSession(const std::string& hostToken);

    void genreLoaded(InterestNewEntity entity) override;
    void interestSaved(InterestNewEntity entity) override;
    void profileLoaded() override;
    void profileRefused() override;
    void newsTokenLoaded() override;
    void requestFailed(const std::string& message) override;

    void genreAnswered(ApiOutcome<InterestNewEntity> outcome) override;
    void interestAnswered(ApiOutcome<InterestNewEntity> outcome) override;
    void profileAnswered(ApiOutcome<ProfileModel> outcome) override;
    void newsTokenAnswered(ApiOutcome<TrendingModel> outcome) override;

private:
    InterestNewViewProtocol* loadingOff();

    InterestNewState state_;
};

} // namespace orvo
