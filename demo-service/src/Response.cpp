/*
 * Builds the service's answers: JSON from a value or from ready text, plain text of a chosen type,
 * and the status block wrapped in JSON. The JSON builders end in jsonText, which leaves the
 * content type at the default that Response declares.
 */
#include "demo_service/Response.hpp"

#include <boost/json/serialize.hpp>

#include <array>

namespace demo_service {

std::optional<Fault> faultNamed(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Fault>, 5> names{{{"none", Fault::none},
                                                                              {"truncate", Fault::truncate},
                                                                              {"reset", Fault::reset},
                                                                              {"stall", Fault::stall},
                                                                              {"trickle", Fault::trickle}}};
    for (const auto& [text, fault] : names) {
        if (text == name) {
            return fault;
        }
    }
    // An unknown name gives no value, which differs from "none", a fault kind of its own. Matching
    // is case-sensitive.
    return std::nullopt;
}

// Works on a copy, so one stored response can be handed out both with and without a fault.
Response Response::withFault(Fault kind, double seconds) const {
    Response faulty = *this;
    faulty.fault = kind;
    faulty.faultSeconds = seconds;
    return faulty;
}

Response Response::json(const boost::json::value& body, int status) {
    return jsonText(boost::json::serialize(body), status);
}

// The text is taken as it stands and not parsed, so a body that is not valid JSON can be sent too.
Response Response::jsonText(std::string body, int status) {
    Response response;
    response.status = status;
    response.body = std::move(body);
    return response;
}

Response Response::text(std::string body, int status, std::string contentType) {
    Response response;
    response.status = status;
    response.contentType = std::move(contentType);
    response.body = std::move(body);
    return response;
}

// httpStatus goes on the HTTP response and code into the body; the two are independent, so a 200
// can carry an error code.
Response Response::statusBlock(int httpStatus, long long code, std::string messageClient,
                               std::string messageServer) {
    boost::json::object status{{"code", code},
                               {"message_client", std::move(messageClient)},
                               {"message_server", std::move(messageServer)}};
    return json(boost::json::object{{"status", std::move(status)}}, httpStatus);
}

} // namespace demo_service
