#include "cli/curl_http_client.h"

#include <curl/curl.h>

#include <string>

namespace sorvanta::cli {

namespace {
struct Transfer {
    HttpResponse* response;
    std::size_t maxBytes;
    const std::atomic<bool>* stop;
    const std::function<void(std::uint64_t, std::uint64_t)>* progress;
    bool tooLarge = false;
};

size_t onData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t->response->body.size() + n > t->maxBytes) {
        t->tooLarge = true;
        return 0;  // ends the transfer
    }
    t->response->body.append(data, n);
    return n;
}

int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    if (total > 0 && static_cast<std::size_t>(total) > t->maxBytes) {
        t->tooLarge = true;
        return 1;
    }
    if (*t->progress)
        (*t->progress)(static_cast<std::uint64_t>(now > 0 ? now : 0),
                       static_cast<std::uint64_t>(total > 0 ? total : 0));
    return t->stop && t->stop->load() ? 1 : 0;
}
}  // namespace

CurlHttpClient::CurlHttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}
CurlHttpClient::~CurlHttpClient() {
    curl_global_cleanup();
}

HttpResponse CurlHttpClient::get(const HttpRequest& request, const std::atomic<bool>* stop) {
    HttpResponse response;
    if (!isWebAddress(request.url)) {
        response.failure = HttpFailure::BadAddress;
        return response;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.failure = HttpFailure::Network;
        response.errorText = "the HTTP library could not start";
        return response;
    }
    Transfer transfer{&response, request.maxBytes, stop, &request.progress};
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const std::string agent = serverUserAgent();
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(request.maxRedirects));
    curl_easy_setopt(curl, CURLOPT_USERAGENT, agent.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.timeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalMilliseconds));
    // No byte for timeoutSeconds: a stalled server.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.timeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    response.status = static_cast<int>(status);

    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.failure = HttpFailure::TooLarge;
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        response.failure = HttpFailure::Stopped;
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        response.failure = HttpFailure::Timeout;
    } else if (code == CURLE_COULDNT_RESOLVE_HOST) {
        response.failure = HttpFailure::HostNotFound;
        response.errorText = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    } else if (code == CURLE_UNSUPPORTED_PROTOCOL || code == CURLE_URL_MALFORMAT) {
        response.failure = HttpFailure::BadAddress;
    } else if (code == CURLE_TOO_MANY_REDIRECTS) {
        response.failure = HttpFailure::Network;
        response.errorText = "the server sent more than " + std::to_string(request.maxRedirects) +
                             " redirects (a redirect loop)";
    } else if (code != CURLE_OK) {
        response.failure = HttpFailure::Network;
        response.errorText = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    } else if (status != 200) {
        response.failure = HttpFailure::Status;
    }
    if (!response.ok()) response.body.clear();
    return response;
}

}  // namespace sorvanta::cli
