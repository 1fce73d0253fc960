#pragma once

namespace orvo {

// What the end of the older sign-up is opened with: whether the account signed up with a phone
// number (the user is signed in and the screen goes home by itself).
struct SuccessSignUpInput {
    bool isPhoneNumber = false;
};

} // namespace orvo
