#include "platform/base/net/HttpTransfer.h"

#include <fmt/format.h>

namespace Trunel {
namespace {

constexpr int MaxRedirectCount = 32;
constexpr long ReceiveBufferSize = 256 * 1024;
/// A peer may announce any length, so no more than this is set aside before it has arrived.
constexpr curl_off_t MaxReservedSize = 256 * 1024 * 1024;

bool IsRedirectStatus(long status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

void CheckHeader(std::string_view name, std::string_view value)
{
    const auto endsName = [](unsigned char c) { return c <= ' ' || c == ':' || c == ';'; };
    if (name.empty() || std::ranges::any_of(name, endsName))
        throw std::invalid_argument("A request header has an invalid name.");
    if (std::ranges::any_of(value, [](char c) { return c == '\r' || c == '\n' || c == '\0'; }))
        throw std::invalid_argument(fmt::format("The request header {} holds a line break or a NUL.", name));
}

void RemoveHeaders(HttpHeaders& headers, std::initializer_list<std::string_view> lowerCaseNames)
{
    std::erase_if(headers, [&](const auto& header) {
        return std::ranges::count(lowerCaseNames, Strings::ToLower(header.first)) > 0;
    });
}

} // namespace

HttpTransfer::HttpTransfer(HttpRequest request, std::filesystem::path trustedCertificates, std::stop_token stop)
    : m_Request(std::move(request)),
      m_TrustedCertificates(std::move(trustedCertificates)),
      m_Stop(std::move(stop)),
      m_Deadline(std::chrono::steady_clock::now() + std::chrono::seconds(m_Request.TimeoutSec))
{
}

bool HttpTransfer::Begin()
{
    try {
        m_Url = Url::Parse(m_Request.Url);
        // The library would read a folder as an empty file, and wait on a pipe for ever.
        if (m_Url.Scheme == "file" && !std::filesystem::is_regular_file(Url::Unescape(m_Url.Path)))
            return Fail("No such file.");
        PrepareHop();
        return true;
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
}

bool HttpTransfer::EndHop(CURLcode code)
{
    if (code != CURLE_OK)
        return Fail(m_ErrorText[0] != '\0' ? m_ErrorText : curl_easy_strerror(code));

    long status = 0;
    curl_easy_getinfo(GetHandle(), CURLINFO_RESPONSE_CODE, &status);
    if (status >= 400)
        return Fail(fmt::format("HTTP status {}", status));
    if (!IsRedirectStatus(status)) {
        m_Result.set_value({.Body = Bytes(std::move(m_Body))});
        return false;
    }
    try {
        Redirect(status);
        return true;
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
}

void HttpTransfer::PrepareHop()
{
    m_Body.clear();
    m_Handle.reset(curl_easy_init());
    if (!m_Handle)
        throw std::bad_alloc();
    const auto set = [this](CURLoption option, auto value) {
        if (const CURLcode code = curl_easy_setopt(GetHandle(), option, value); code != CURLE_OK)
            throw std::runtime_error(curl_easy_strerror(code));
    };

    set(CURLOPT_URL, m_Url.ToString().c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https,file");
    set(CURLOPT_NOSIGNAL, 1L);
    // Leaves a name lookup that hangs behind instead of waiting for it.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_ERRORBUFFER, m_ErrorText);
    set(CURLOPT_BUFFERSIZE, ReceiveBufferSize);
    set(CURLOPT_WRITEFUNCTION, &HttpTransfer::OnData);
    set(CURLOPT_WRITEDATA, this);
    if (m_Url.IsLoopback())
        set(CURLOPT_PROXY, "");
    if (!m_TrustedCertificates.empty())
        set(CURLOPT_CAINFO, m_TrustedCertificates.c_str());
    if (m_Request.TimeoutSec > 0) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_Deadline - std::chrono::steady_clock::now());
        set(CURLOPT_TIMEOUT_MS, std::clamp<long>(left.count(), 1, std::numeric_limits<int>::max()));
    }
    if (m_Request.Body) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_Request.Body->size()));
        set(CURLOPT_POSTFIELDS, m_Request.Body->data());
    }
    PrepareHeaders();
    set(CURLOPT_HTTPHEADER, m_HeaderLines.get());
}

void HttpTransfer::PrepareHeaders()
{
    // To the library "Name;" is a header without a value, and "Name:" withdraws one that it would add by itself.
    m_HeaderLines.reset();
    for (const auto& [name, value] : m_Request.Headers) {
        CheckHeader(name, value);
        AddHeaderLine(Strings::Trim(value).empty() ? name + ";" : fmt::format("{}: {}", name, value));
    }
    AddHeaderLine("Expect:");
    if (Strings::IsNullOrEmpty(m_Request.Body))
        AddHeaderLine("Content-Type:");
}

void HttpTransfer::AddHeaderLine(const std::string& line)
{
    curl_slist* lines = curl_slist_append(m_HeaderLines.get(), line.c_str());
    if (!lines)
        throw std::bad_alloc();
    if (!m_HeaderLines)
        m_HeaderLines.reset(lines);
}

void HttpTransfer::Redirect(long status)
{
    const char* location = nullptr;
    curl_easy_getinfo(GetHandle(), CURLINFO_REDIRECT_URL, &location);
    if (!location)
        throw std::runtime_error(fmt::format("HTTP status {} without a location", status));
    if (++m_RedirectCount > MaxRedirectCount)
        throw std::runtime_error("Too many redirects.");

    Url target = Url::Parse(location);
    if (target.Scheme != "https" && (target.Scheme != "http" || m_Url.Scheme == "https"))
        throw std::runtime_error(fmt::format("Refused a redirect from {} to {}.", m_Url.Scheme, target.Scheme));
    if (!target.HasSameOrigin(m_Url))
        RemoveHeaders(m_Request.Headers, {"authorization", "cookie", "host"});
    if (status < 307) {
        m_Request.Body.reset();
        RemoveHeaders(m_Request.Headers, {"content-length", "content-type"});
    }
    m_Url = std::move(target);
    PrepareHop();
}

bool HttpTransfer::Fail(std::string error)
{
    m_Result.set_value({.Error = std::move(error)});
    return false;
}

std::size_t HttpTransfer::OnData(char* data, std::size_t, std::size_t size, void* transfer) noexcept
{
    auto& self = *static_cast<HttpTransfer*>(transfer);
    // A file is read in one go, so this is the only place to give up on it.
    if (self.m_Stop.stop_requested())
        return CURL_WRITEFUNC_ERROR;
    try {
        if (self.m_Body.empty()) {
            curl_off_t announced = 0;
            curl_easy_getinfo(self.GetHandle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
            self.m_Body.reserve(std::clamp<curl_off_t>(announced, 0, MaxReservedSize));
        }
        const ByteSpan bytes = AsBytes({data, size});
        self.m_Body.insert(self.m_Body.end(), bytes.data(), bytes.data() + size);
        return size;
    } catch (const std::bad_alloc&) {
        return CURL_WRITEFUNC_ERROR;
    }
}

} // namespace Trunel
