#pragma once

#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/LoginNewEntity.hpp"
#include "Core/Network/Models/TrendingModel.hpp"
#include "Core/Storage/ProfileModel.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace orvo {

class LoginNewInteractorOutputProtocol;

// What the sign-in screen shows of the module's answers. The presenter holds the screen weakly.
class LoginNewViewProtocol : public virtual platform::Object {
public:
    virtual ~LoginNewViewProtocol() = default;

    // The full-screen busy overlay, on the next turn of the main queue.
    virtual void setLoading(bool show) = 0;
    // The credentials were accepted and stored; the screen asks for the news token and profile.
    virtual void loginDidSucceed() = 0;
    // The profile is stored: the screen closes and tells the app.
    virtual void profileDidLoad() = 0;
    // The service refused: code 7 under the password, 1 under the name, else the "Failed" alert.
    virtual void showLoginError(std::int64_t code, const std::string& message) = 0;
};

// The requests of the sign-in module. The interactor holds the presenter weakly.
class LoginNewInteractorInputProtocol {
public:
    virtual ~LoginNewInteractorInputProtocol() = default;

    std::weak_ptr<LoginNewInteractorOutputProtocol> output;

    // POST v3 /login; on code 0 stores "token", "login" and "loginNew" and tells the push and
    // analytics services who the user is, whether or not the screen is still there.
    virtual void login(const std::string& username, const std::string& password) = 0;
    // POST /token on the news base; stores the news token (empty text when the answer has none).
    virtual void postTokenNews(const std::string& hostToken) = 0;
    // GET v3 /user; on code 0 stores the profile, which signs the app in.
    virtual void getUserProfile() = 0;
};

// The answers, on the main queue.
class LoginNewInteractorOutputProtocol {
public:
    virtual ~LoginNewInteractorOutputProtocol() = default;

    // A transport failure, or an answer that does not decode.
    virtual void requestFailed() = 0;
    // A sign-in answer without status (code 0, empty text) or with a code other than 0; a profile
    // answer with a code other than 0. The message is the status's messageServer.
    virtual void requestRejected(std::int64_t code, const std::string& message) = 0;
    virtual void loginSucceeded() = 0;
    virtual void profileLoaded() = 0;
    virtual void tokenNewsLoaded(const std::string& token) = 0;

    // The answers as they arrive (read without judging the status), told as the calls above.
    virtual void loginAnswered(ApiOutcome<LoginNewEntity> outcome);
    virtual void newsTokenAnswered(ApiOutcome<TrendingModel> outcome);
    virtual void profileAnswered(ApiOutcome<ProfileModel> outcome);
};

} // namespace orvo
