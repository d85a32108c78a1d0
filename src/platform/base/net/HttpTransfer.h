#pragma once

#include "platform/base/FreeWith.h"
#include "platform/base/net/HttpClient.h"
#include "platform/base/net/Url.h"

#include <curl/curl.h>

#include <chrono>
#include <stop_token>

namespace Trunel {

/// One request of HttpClient, on its way through libcurl. Redirects are followed here rather than by the library, so
/// that each hop gets its own check of the scheme and its own choice of proxy.
class HttpTransfer {
public:
    HttpTransfer(HttpRequest request, std::filesystem::path trustedCertificates, std::stop_token stop);

    std::future<HttpResult> GetResult() { return m_Result.get_future(); }
    CURL* GetHandle() const { return m_Handle.get(); }

    // Both return whether the handle is ready for a hop. When it is not, the result has been delivered.
    bool Begin();
    bool EndHop(CURLcode code);

private:
    void PrepareHop();
    void PrepareHeaders();
    void AddHeaderLine(const std::string& line);
    void Redirect(long status);
    bool Fail(std::string error);
    static std::size_t OnData(char* data, std::size_t, std::size_t size, void* transfer) noexcept;

    HttpRequest m_Request;
    std::filesystem::path m_TrustedCertificates;
    std::stop_token m_Stop;
    std::chrono::steady_clock::time_point m_Deadline;
    Url m_Url;
    int m_RedirectCount = 0;

    ByteBuffer m_Body;
    char m_ErrorText[CURL_ERROR_SIZE] = {};
    std::promise<HttpResult> m_Result;

    std::unique_ptr<curl_slist, FreeWith<curl_slist_free_all>> m_HeaderLines;
    std::unique_ptr<CURL, FreeWith<curl_easy_cleanup>> m_Handle;
};

} // namespace Trunel
