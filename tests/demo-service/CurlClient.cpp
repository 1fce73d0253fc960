/*
 * Turns a CurlRequest into one blocking libcurl transfer and gathers the answer in a CurlResult.
 * perform sets up a new handle per call, and while the transfer runs libcurl calls appendBody and
 * appendHeader, which write straight into the result. Nothing is thrown when the transfer fails:
 * code tells how the transfer went and status what the server said, so a 404 still comes with
 * CURLE_OK.
 */
#include "CurlClient.hpp"

#include <algorithm>
#include <cctype>
#include <memory>

namespace {

// libcurl takes a return value other than the number of bytes it passed as a write error and ends
// the transfer.
size_t appendBody(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

// libcurl passes one whole header line per call, so "Content-Type: text/html\r\n" is stored as
// "content-type" and "text/html". The status line and the closing blank line have no colon and are
// skipped.
size_t appendHeader(char* data, size_t size, size_t count, void* target) {
    std::string line(data, size * count);
    auto colon = line.find(':');
    if (colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(' '));
        // For a blank value nothing is found, and npos + 1 wraps to 0, so the whole value is
        // erased.
        value.erase(value.find_last_not_of("\r\n ") + 1);
        static_cast<std::multimap<std::string, std::string>*>(target)->emplace(name, value);
    }
    return size * count;
}

struct SlistFree {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using Slist = std::unique_ptr<curl_slist, SlistFree>;

Slist makeList(const std::vector<std::string>& items) {
    curl_slist* list = nullptr;
    for (const auto& item : items) {
        list = curl_slist_append(list, item.c_str());
    }
    return Slist(list);
}

} // namespace

std::string CurlResult::header(const std::string& lowerName) const {
    // A missing header and an empty one both give "". If a name came more than once, find may
    // return any of its entries.
    auto found = headers.find(lowerName);
    return found == headers.end() ? "" : found->second;
}

CurlResult perform(const CurlRequest& request) {
    CurlResult result;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    // libcurl keeps only pointers to these lists and to the request's body, so they have to live
    // until curl_easy_perform returns.
    Slist headers = makeList(request.headers);
    Slist connectTo = makeList(request.connectTo);
    curl_easy_setopt(curl.get(), CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // An empty POST goes in here too, so that it is sent with a body of length 0. The explicit
    // size lets a body contain zero bytes.
    if (!request.body.empty() || request.method == "POST") {
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, request.body.c_str());
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    }
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl.get(), CURLOPT_CONNECT_TO, connectTo.get());
    if (request.acceptEncoding) {
        curl_easy_setopt(curl.get(), CURLOPT_ACCEPT_ENCODING, request.acceptEncoding->c_str());
    }
    if (!request.caFile.empty()) {
        curl_easy_setopt(curl.get(), CURLOPT_CAINFO, request.caFile.c_str());
    }
    curl_easy_setopt(curl.get(), CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for its timeouts, since tests also call perform from other
    // threads.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, 30L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &result.body);
    curl_easy_setopt(curl.get(), CURLOPT_HEADERFUNCTION, appendHeader);
    curl_easy_setopt(curl.get(), CURLOPT_HEADERDATA, &result.headers);
    result.code = curl_easy_perform(curl.get());
    // Stays 0 when no response arrived, for instance after a failed certificate check.
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &result.status);
    return result;
}
