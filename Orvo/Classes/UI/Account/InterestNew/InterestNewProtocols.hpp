#pragma once

#include "Classes/UI/Account/InterestNew/Model/InterestNewEntity.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/TrendingModel.hpp"
#include "Core/Storage/ProfileModel.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvo {

class InterestNewInteractorOutputProtocol;

// What the interest picker shows of the module's answers. The presenter holds it weakly.
class InterestNewViewProtocol : public virtual platform::Object {
public:
    virtual ~InterestNewViewProtocol() = default;
    // The busy overlay, on the next turn of the main queue.
    virtual void displayLoading(bool show) = 0;
    // An alert with the message and "OK", on the next turn of the main queue.
    virtual void displayError(const std::string& message) = 0;
    virtual void showInterestList(const InterestNewEntity& entity) = 0;
    virtual void interestSaved(const InterestNewEntity& entity) = 0;
    virtual void profileUpdated() = 0;
};

class InterestNewInteractorInputProtocol {
public:
    virtual ~InterestNewInteractorInputProtocol() = default;
    std::weak_ptr<InterestNewInteractorOutputProtocol> output;
    // GET v1 /genre?infos=id,name,image&status=active.
    virtual void getGenre() = 0;
    // POST v2 /interest with the chosen ids, signed with "loginNew".
    virtual void saveInterest(const std::vector<std::int64_t>& ids) = 0;
    // GET v3 /user; on code 0 stores the profile.
    virtual void getUserProfile() = 0;
    // POST /token on the news base; stores the news token (empty text when the answer has none).
    virtual void postTokenNews(const std::string& hostToken) = 0;
};

class InterestNewInteractorOutputProtocol {
public:
    virtual ~InterestNewInteractorOutputProtocol() = default;
    virtual void genreLoaded(InterestNewEntity entity) = 0;
    virtual void interestSaved(InterestNewEntity entity) = 0;
    // The profile was stored; a refused profile reports `profileRefused`.
    virtual void profileLoaded() = 0;
    virtual void profileRefused() = 0;
    virtual void newsTokenLoaded() = 0;
    virtual void requestFailed(const std::string& message) = 0;

    // The answers as they arrive (read without judging the status), told as the calls above; a
    // failure is requestFailed.
    virtual void genreAnswered(ApiOutcome<InterestNewEntity> outcome);
    virtual void interestAnswered(ApiOutcome<InterestNewEntity> outcome);
    virtual void profileAnswered(ApiOutcome<ProfileModel> outcome);
    virtual void newsTokenAnswered(ApiOutcome<TrendingModel> outcome);
};

} // namespace orvo
