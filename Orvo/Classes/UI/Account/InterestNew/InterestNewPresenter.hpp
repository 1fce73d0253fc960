#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/InterestNew/InterestNewProtocols.hpp"
#include "Classes/UI/Account/InterestNew/InterestNewState.hpp"

#include <cstddef>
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
    // Exactly this many genres are saved.
    static constexpr std::size_t kMaxSelectedInterest = 3;

    // What a tap on a genre did.
    enum class Choice { chosen, unchosen, overLimit };

    const InterestNewState& state() const { return state_; }

    // The interests and choice the picker is opened with; called by the factory.
    void open(InterestNewInput input);
    // Chooses the genre, or unchooses a chosen one; a fourth stays unchosen.
    Choice toggle(std::int64_t id);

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
