#pragma once

#include "platform/base/Bytes.h"
#include "platform/base/Strings.h"

#include <filesystem>
#include <future>
#include <map>
#include <memory>

namespace Trunel {

using HttpHeaders = std::map<std::string, std::string>;

struct HttpRequest {
    /// An http, https or file URL.
    std::string Url;
    HttpHeaders Headers;
    /// Makes the request a POST. It goes out as it is, typed as a form unless the headers say otherwise.
    NullableString Body;
    /// For the whole request, redirects included. 0 is none.
    int TimeoutSec = 0;
};

struct HttpResult {
    Bytes Body;
    /// Null on success. An error status is a failure, and so is a request that could not be sent.
    NullableString Error;
};

/// Carries out requests on a thread of its own, reusing connections.
///
/// Certificates and host names are verified. A redirect leads only to http or https, and never from https to http.
/// A proxy that the environment names is used, except for loopback.
class HttpClient {
public:
    /// `trustedCertificates` is a PEM file that takes the place of the system's roots.
    explicit HttpClient(std::filesystem::path trustedCertificates = {});
    /// Abandons what is under way, without waiting for any peer.
    ~HttpClient();

    std::future<HttpResult> Send(HttpRequest request);

private:
    class Worker;

    std::filesystem::path m_TrustedCertificates;
    /// Started by the first request.
    std::unique_ptr<Worker> m_Worker;
};

} // namespace Trunel
