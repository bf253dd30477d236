#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace sorvanta {

// The version the update server and the news see: the User-Agent carries it,
// "[loadlots]" sections and "version:" ranges compare against it.
inline constexpr const char* kServerVersionText = "3.304";
inline constexpr int kServerVersion = 3304;  // the version times 1000

// "VandorUser:3.304", the value of the User-Agent header of every request.
std::string serverUserAgent();

// One HTTP GET. The body is refused once it would pass `maxBytes`; a request
// that receives nothing for `timeoutSeconds` (or takes longer than
// `totalMilliseconds` in all) fails. At most `maxRedirects` redirects are followed,
// and only to http or https addresses.
struct HttpRequest {
    std::string url;
    std::size_t maxBytes = 1 << 20;
    int timeoutSeconds = 30;
    int totalMilliseconds = 120 * 1000;
    int maxRedirects = 3;
    // When set, called now and then with the bytes received so far and the
    // body's whole size (0 while unknown).
    std::function<void(std::uint64_t received, std::uint64_t total)> progress = nullptr;
};

enum class HttpFailure {
    None,
    BadAddress,    // not an http or https address
    HostNotFound,  // the host name does not resolve (no message, as for a missing server)
    Network,       // refused, reset, ... (errorText says what)
    Status,        // an answer other than 200 (status says which)
    TooLarge,      // the body passed maxBytes
    Timeout,       // errorText, when set, says which limit ran out
    Stopped,       // the stop flag was set
};

struct HttpResponse {
    HttpFailure failure = HttpFailure::None;
    int status = 0;
    std::string body;       // complete only when ok()
    std::string errorText;  // the transport's own words, when it has any
    bool ok() const { return failure == HttpFailure::None; }
};

// The request seam of the engine, as FileSystem is for files: the desktop
// program answers it with QtNetwork, the command-line tool with libcurl, tests
// with a fake. get() blocks until the answer is complete or has failed; a set
// `stop` flag ends it soon with Stopped. Implementations send serverUserAgent().
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual HttpResponse get(const HttpRequest& request,
                             const std::atomic<bool>* stop = nullptr) = 0;
};

// One line about a failed response for the user ("HTTP status 404",
// "the answer was larger than 65536 bytes", the transport's text, ...).
std::string describeFailure(const HttpResponse& response);

// True for an address that starts with "http://" or "https://" (any case) and
// names a host.
bool isWebAddress(std::string_view url);

// `base` and `name` joined with exactly one "/".
std::string joinAddress(std::string_view base, std::string_view name);

}  // namespace sorvanta
