#pragma once

#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

#include <functional>
#include <string>

namespace orvo {

// POST v3 /user/exist {"username"} for a new e-mail address or phone number. `report` gets whether
// it is free (status code 0) and the text to show: the status's messageClient, the transport's
// description or "Internal Error". A transport failure also prints "errror".
void checkAvailability(NetworkManager<ApiConstant>& provider, const std::string& username,
                       std::function<void(bool available, const std::string& message)> report);

} // namespace orvo
