#pragma once

#include "Classes/UGC/TalentCategory/Model/CategoryTalentPostEntity.hpp"
#include "Classes/UGC/Upload/Model/JoinCompetitionModel.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "platform/foundation/URL.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// The road from a competition's join button to an upload, as the competition screens walk it: the
// join answer (200 opens the upload pop-up for that competition), the file the user confirmed in
// the preview, and the upload-data answer (an accepted one that names the new video hands the file
// to the uploader). The screens draw each step their own way.
class CompetitionJoin {
public:
    // What an answer asks the screen to do.
    struct Step {
        enum class Kind {
            none,        // nothing (an answer without a status block, or one that did not decode)
            openUpload,  // the join was accepted: the upload pop-up opens
            refused,     // the join was refused: the refusal alert
            upload,      // the registration was accepted: `file` uploads under `videoId`
            notUploaded, // the registration names no video: `message` is the service's text
            failed,      // the request failed: `message`
        };
        Kind kind = Kind::none;
        std::string message;
        std::optional<platform::URL> file;
        std::int64_t videoId = 0;

        bool operator==(const Step&) const = default;
    };

    Step joinAnswered(std::int64_t competitionId, const ApiOutcome<JoinCompetitionModel>& outcome);
    // The user confirmed `file` in the preview: the competition to register it with, or none when
    // no join was accepted.
    std::optional<std::int64_t> uploadConfirmed(const platform::URL& file);
    Step uploadDataAnswered(const ApiOutcome<CategoryTalentPostEntity>& outcome) const;

    // The competition whose join the service accepted last.
    std::optional<std::int64_t> acceptedCompetition() const { return accepted_; }

    bool operator==(const CompetitionJoin&) const = default;

private:
    std::optional<std::int64_t> accepted_;
    std::optional<platform::URL> file_;
};

} // namespace orvo
