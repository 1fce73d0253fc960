#pragma once

#include "Classes/UGC/TalentUsersWeb/UsersTalentProtocols.hpp"

namespace orvo {

// The web profile's interactor: it makes no request and owns no request provider.
class UsersTalentInteractor : public UsersTalentInteractorInputProtocol {};

} // namespace orvo
