#include "demo_service/Response.hpp"

#include <boost/json/serialize.hpp>

namespace demo_service {

Response Response::json(const boost::json::value& body, int status) {
    return jsonText(boost::json::serialize(body), status);
}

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

Response Response::statusBlock(int httpStatus, long long code, std::string messageClient,
                               std::string messageServer) {
    boost::json::object status{{"code", code},
                               {"message_client", std::move(messageClient)},
                               {"message_server", std::move(messageServer)}};
    return json(boost::json::object{{"status", std::move(status)}}, httpStatus);
}

} // namespace demo_service
