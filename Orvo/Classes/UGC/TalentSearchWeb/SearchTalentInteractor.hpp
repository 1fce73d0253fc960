#pragma once

#include "Classes/UGC/TalentSearchWeb/SearchTalentProtocols.hpp"

namespace orvo {

// The web search's interactor: no request, no request provider.
class SearchTalentInteractor : public SearchTalentInteractorInputProtocol {};

} // namespace orvo
