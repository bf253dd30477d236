#include "core/online/http_client.h"

#include <cctype>

namespace sorvanta {

std::string serverUserAgent() {
    return std::string("VandorUser:") + kServerVersionText;
}

std::string describeFailure(const HttpResponse& r) {
    switch (r.failure) {
        case HttpFailure::None:
            return "no failure";
        case HttpFailure::BadAddress:
            return "the address is not an http or https address";
        case HttpFailure::HostNotFound:
            return r.errorText.empty() ? "the server's host name is not known" : r.errorText;
        case HttpFailure::Network:
            return r.errorText.empty() ? "the connection failed" : r.errorText;
        case HttpFailure::Status:
            return "the server answered with status " + std::to_string(r.status);
        case HttpFailure::TooLarge:
            return "the answer was larger than allowed";
        case HttpFailure::Timeout:
            return r.errorText.empty() ? "the server did not answer in time" : r.errorText;
        case HttpFailure::Stopped:
            return "stopped";
    }
    return "failed";
}

namespace {
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

bool isWebAddress(std::string_view url) {
    size_t hostStart = 0;
    if (startsWithNoCase(url, "http://"))
        hostStart = 7;
    else if (startsWithNoCase(url, "https://"))
        hostStart = 8;
    else
        return false;
    if (hostStart >= url.size()) return false;
    const char c = url[hostStart];
    if (c == '/' || c == ':' || c == '?' || c == '#' || c == '@') return false;
    for (char ch : url)
        if (static_cast<unsigned char>(ch) <= ' ' || ch == '\\') return false;
    return true;
}

std::string joinAddress(std::string_view base, std::string_view name) {
    while (!base.empty() && base.back() == '/') base.remove_suffix(1);
    while (!name.empty() && name.front() == '/') name.remove_prefix(1);
    std::string out(base);
    out += '/';
    out += name;
    return out;
}

}  // namespace sorvanta
