/*
 * Appends a child program's output to a file beside the request log, one file for each test
 * process.
 */
#include "support/ChildOutput.hpp"

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace support {

void recordChildOutput(std::string_view text) {
    const char* requestLog = std::getenv("ORVO_REQUEST_LOG");
    if (requestLog == nullptr || *requestLog == '\0' || text.empty()) {
        return;
    }
    std::string path = requestLog;
    // With process id 123, run.log gives run.children-123.log; a path without that ending just
    // gets the suffix added.
    if (path.ends_with(".log")) {
        path.resize(path.size() - 4);
    }
    path += ".children-" + std::to_string(::getpid()) + ".log";
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.put('\n');
}

} // namespace support
