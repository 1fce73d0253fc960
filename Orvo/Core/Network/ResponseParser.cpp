/*
 * Holds the single decoder instance and writes the decoding failures of the header's templates to
 * stderr.
 */
#include "Core/Network/ResponseParser.hpp"

#include <cstdio>

namespace orvo {

ResponseParser& ResponseParser::shared() {
    static ResponseParser parser;
    return parser;
}

void ResponseParser::printFailure(const std::string& description) {
    std::fprintf(stderr, "ResponseParser: the answer does not decode: %s\n", description.c_str());
}

} // namespace orvo
