#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Trunel::Testing {

struct ServedRequest {
    std::string Method;
    /// As it was sent, with the query.
    std::string Target;
    /// Unescaped, without the query.
    std::string Path;
    std::map<std::string, std::string> Headers;
    std::string Body;
    int ClientPort = 0;
};

struct HttpAnswer {
    std::string Body;
    int Status = 200;
    std::map<std::string, std::string> Headers;
    /// Announces the whole body, sends half of it and hangs up.
    bool IsCutShort = false;
};

struct HttpServerOptions {
    /// Speaks HTTPS, with a self-signed certificate for the name "localhost".
    bool IsSecure = false;
    /// Stop then waits for the clients to hang up, so let them go first.
    bool KeepsConnections = false;
};

/// A real web server on loopback, running from its construction. A request gets the first of: what the handler says,
/// the answer set for its path, the file in the served folder, and 404.
class HttpServer {
public:
    /// Runs on a thread of the server. Null passes the request on.
    using Handler = std::function<std::optional<HttpAnswer>(const ServedRequest&)>;

    explicit HttpServer(HttpServerOptions options = {});
    ~HttpServer();

    std::uint16_t Port() const;
    /// `path` is empty or begins with "/".
    std::string Url(std::string_view path = {}) const;
    /// The PEM file that a client has to trust.
    std::filesystem::path CertificatePath() const;

    void Handle(Handler handler);
    void Answer(const std::string& path, HttpAnswer answer);
    void ServeFolder(std::filesystem::path folder);

    /// Requests whose path begins with `prefix` are recorded, and then wait for the Release of the same prefix.
    void Hold(const std::string& prefix = {});
    void Release(const std::string& prefix = {});

    /// In the order of their arrival.
    std::vector<ServedRequest> Requests() const;
    /// How many requests had a path that begins with `prefix`.
    int Count(std::string_view prefix = {}) const;
    void ClearRequests();

    /// Refuses connections until Start, and keeps its port meanwhile.
    void Stop();
    void Start();

private:
    struct State;
    std::unique_ptr<State> m_State;
};

} // namespace Trunel::Testing
