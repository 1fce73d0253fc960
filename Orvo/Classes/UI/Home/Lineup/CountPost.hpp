#pragma once

#include "Classes/UI/Home/Lineup/LineupSectionProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/Deliver.hpp"
#include "Core/Network/NetworkManager.hpp"

#include <iostream>
#include <memory>
#include <string>
#include <utility>

namespace orvo {

// Sends a news-count post of a row. Any answer, whatever it holds, is written to the console as
// `logLine` followed by its status code, whether or not the row is still there; a request that got
// no answer reaches the row as its failure.
template <class Item>
void postCount(NetworkManager<ApiConstant>& provider, const ApiConstant& target,
               std::weak_ptr<LineupInteractorOutputProtocol<Item>> output, std::string logLine) {
    const auto log = [logLine = std::move(logLine)](const ApiOutcome<RawAnswer>& outcome) {
        if (const RawAnswer* answer = outcome.model()) {
            std::cout << logLine << answer->statusCode << '\n';
        }
    };
    provider.request(target,
                     deliverAfter<RawAnswer, AnswerReading::raw>(
                         log, std::move(output), &LineupInteractorOutputProtocol<Item>::countPostAnswered));
}

} // namespace orvo
