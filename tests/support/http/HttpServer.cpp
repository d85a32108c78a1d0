/*
 * Runs a real HTTP or HTTPS server on a reserved loopback port, with answers that a test can
 * change while it runs. The library's worker threads pass each request to State::Serve, which
 * records it, waits while its path is held, and picks an answer that Respond streams out. The
 * test's thread changes the same state under its lock. Stop and Start may alternate, and keep the
 * port, the certificate and the configured answers.
 */
#include "support/http/HttpServer.h"

#include "platform/base/File.h"
#include "support/LoopbackPort.h"
#include "support/TempDir.h"
#include "support/Wait.h"

#include <fmt/format.h>

#include <httplib.h>

// The library is built without TSan, which therefore cannot see the guards of its function-local statics.
extern "C" const char* __tsan_default_suppressions()
{
    return "race:libcpp-httplib.so\n";
}

namespace Trunel::Testing {
namespace {

/// More than any test holds at once.
constexpr std::size_t ThreadCount = 24;

void WriteSelfSignedCertificate(const TempDir& folder)
{
    const std::string command = fmt::format(
        "cd '{}' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 "
        "-subj /CN=localhost -addext subjectAltName=DNS:localhost -keyout key.pem -out cert.pem 2>/dev/null",
        folder.Path().string());
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("openssl made no certificate.");
}

void Respond(std::shared_ptr<const HttpAnswer> answer, httplib::Response& response)
{
    response.status = answer->Status;
    response.headers.insert(answer->Headers.begin(), answer->Headers.end());
    if (answer->Body.empty())
        return;
    // The library calls the provider after the handler has returned, so the lambda shares
    // ownership of the answer to keep its body alive.
    response.set_content_provider(answer->Body.size(), "application/octet-stream",
                                  [answer](std::size_t offset, std::size_t size, httplib::DataSink& sink) {
                                      // To cut an answer short, half of the offered bytes are
                                      // written and false ends the transfer: of a body of 100, the
                                      // client gets 50 although 100 were announced.
                                      sink.write(answer->Body.data() + offset, answer->IsCutShort ? size / 2 : size);
                                      return !answer->IsCutShort;
                                  });
}

} // namespace

struct HttpServer::State {
    HttpServerOptions Options;
    // Stays reserved while the server is stopped, so connections are refused meanwhile and a new
    // Start finds the same number.
    LoopbackPort Port;
    std::optional<TempDir> Certificate;
    std::unique_ptr<httplib::Server> Server;
    std::jthread Listener;

    std::mutex Lock;
    std::condition_variable Released;
    bool IsStopping = false;
    Handler OnRequest;
    std::map<std::string, std::shared_ptr<const HttpAnswer>> Answers;
    std::filesystem::path Folder;
    std::set<std::string> HeldPrefixes;
    std::vector<ServedRequest> Requests;

    // The caller must hold Lock. Prefixes are compared as plain text: "/a" holds "/a/b" and also
    // "/abc". Stopping overrides every hold.
    bool IsHeld(const std::string& path) const
    {
        return !IsStopping && std::ranges::any_of(HeldPrefixes, [&](auto& prefix) { return path.starts_with(prefix); });
    }

    std::shared_ptr<const HttpAnswer> Serve(const ServedRequest& request)
    {
        std::unique_lock lock(Lock);
        // Recorded before the wait, so a test can see through Requests or Count that a held
        // request has arrived.
        Requests.push_back(request);
        Released.wait(lock, [&] { return !IsHeld(request.Path); });
        // Copied only after the hold has ended, so an answer that is set during the hold still
        // counts. The handler then runs without the lock, and may call this server's methods
        // itself.
        const Handler handler = OnRequest;
        auto answer = Answers.contains(request.Path) ? Answers.at(request.Path) : nullptr;
        // Joined as text because the request path starts with a slash: the path operator would
        // take "/a.txt" as absolute and drop the folder. Without a folder the file name stays
        // empty, and the lookup ends in a 404.
        const std::filesystem::path file = Folder.empty() ? "" : Folder.string() + request.Path;
        lock.unlock();

        // The handler comes first; when it returns nothing, the fixed answer is tried, then the
        // folder.
        if (std::optional<HttpAnswer> handled = handler ? handler(request) : std::nullopt)
            return std::make_shared<HttpAnswer>(std::move(*handled));
        if (answer)
            return answer;
        if (StaysInsideDirectory(request.Path) && std::filesystem::is_regular_file(file))
            return std::make_shared<HttpAnswer>(HttpAnswer{.Body = std::string(File::ReadAll(file).Text())});
        return std::make_shared<HttpAnswer>(HttpAnswer{.Status = 404});
    }
};

HttpServer::HttpServer(HttpServerOptions options) : m_State(std::make_unique<State>())
{
    m_State->Options = options;
    if (options.IsSecure)
        WriteSelfSignedCertificate(m_State->Certificate.emplace());
    Start();
}

HttpServer::~HttpServer()
{
    Stop();
}

std::uint16_t HttpServer::Port() const
{
    return m_State->Port.Number();
}

std::string HttpServer::Url(std::string_view path) const
{
    return fmt::format("{}:{}{}", m_State->Options.IsSecure ? "https://localhost" : "http://127.0.0.1", Port(), path);
}

std::filesystem::path HttpServer::CertificatePath() const
{
    // Throws std::bad_optional_access when the server is not secure.
    return m_State->Certificate.value() / "cert.pem";
}

void HttpServer::Handle(Handler handler)
{
    const std::scoped_lock lock(m_State->Lock);
    m_State->OnRequest = std::move(handler);
}

void HttpServer::Answer(const std::string& path, HttpAnswer answer)
{
    const std::scoped_lock lock(m_State->Lock);
    // Replaces the pointer, not the answer behind it, so a response that is being streamed keeps
    // its old body.
    m_State->Answers[path] = std::make_shared<HttpAnswer>(std::move(answer));
}

void HttpServer::ServeFolder(std::filesystem::path folder)
{
    const std::scoped_lock lock(m_State->Lock);
    m_State->Folder = std::move(folder);
}

void HttpServer::Hold(const std::string& prefix)
{
    const std::scoped_lock lock(m_State->Lock);
    m_State->HeldPrefixes.insert(prefix);
}

void HttpServer::Release(const std::string& prefix)
{
    const std::scoped_lock lock(m_State->Lock);
    // Removes that exact prefix only. With "/a" and "/a/b" held, releasing "/a" leaves a request
    // for "/a/b/c" waiting.
    m_State->HeldPrefixes.erase(prefix);
    m_State->Released.notify_all();
}

std::vector<ServedRequest> HttpServer::Requests() const
{
    const std::scoped_lock lock(m_State->Lock);
    return m_State->Requests;
}

int HttpServer::Count(std::string_view prefix) const
{
    const std::scoped_lock lock(m_State->Lock);
    const auto matches = [&](const ServedRequest& request) { return request.Path.starts_with(prefix); };
    return static_cast<int>(std::ranges::count_if(m_State->Requests, matches));
}

void HttpServer::ClearRequests()
{
    const std::scoped_lock lock(m_State->Lock);
    m_State->Requests.clear();
}

void HttpServer::Start()
{
    State& state = *m_State;
    if (state.Server)
        return;
    // Reset while no worker thread exists; left true, it would make Hold useless after a restart.
    state.IsStopping = false;
    if (state.Certificate)
        state.Server =
            std::make_unique<httplib::SSLServer>(CertificatePath().c_str(), (*state.Certificate / "key.pem").c_str());
    else
        state.Server = std::make_unique<httplib::Server>();

    const auto serve = [&state](const httplib::Request& request, httplib::Response& response) {
        Respond(state.Serve({request.method,
                             request.target,
                             request.path,
                             {request.headers.begin(), request.headers.end()},
                             request.body,
                             request.remote_port}),
                response);
    };
    httplib::Server& server = *state.Server;
    server.Get(".*", serve).Post(".*", serve).set_tcp_nodelay(true);
    server.set_keep_alive_max_count(state.Options.KeepsConnections ? 1000 : 1);
    // A held request occupies its thread, so once 24 are held, a further one is not even recorded.
    // The library takes ownership of the raw pointer.
    server.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(ThreadCount).release(); };

    int listener = -1;
    // Without sharing, the bind would fail on the port that LoopbackPort holds. The callback also
    // keeps the descriptor for the listen call below.
    server.set_socket_options([&listener](int socket) { LoopbackPort::Share(listener = socket); });
    if (!server.bind_to_port("127.0.0.1", Port()))
        throw std::runtime_error("The test server cannot listen.");
    // The library's backlog of 5 would make a burst of connections wait a second for their retry.
    listen(listener, SOMAXCONN);

    state.Listener = std::jthread([&server] { server.listen_after_bind(); });
    // Returns only once the accept loop runs, so that Stop has a running loop to end.
    if (!WaitUntil([&] { return server.is_running(); }))
        throw std::runtime_error("The test server did not start.");
}

void HttpServer::Stop()
{
    State& state = *m_State;
    if (!state.Server)
        return;
    state.Server->stop();
    {
        const std::scoped_lock lock(state.Lock);
        // Set under the lock, so a worker that has just checked the hold but does not sleep yet
        // cannot miss the wake-up.
        state.IsStopping = true;
    }
    state.Released.notify_all();
    // The listener's thread ends after its workers do, so held requests must be woken first. The
    // server is destroyed last because that thread uses it by reference.
    state.Listener.join();
    state.Server.reset();
}

} // namespace Trunel::Testing
