/*
 * Compares a 64 MiB download through NetComponent's requests, driven frame by frame, with a plain
 * blocking libcurl transfer. A local HTTP server answers both with the same body. Both ways end in
 * CheckSize, which turns a failed or short transfer into an exception, so that it can't pass for a
 * fast one.
 */
#include "net/NetComponent.h"
#include "support/Bench.h"
#include "support/TestEngine.h"
#include "support/http/HttpServer.h"

#include <curl/curl.h>

#include <thread>

namespace Trunel::Bench {
namespace {

constexpr std::size_t DownloadSize = 64 << 20;
constexpr std::chrono::duration<double> Frame(1.0 / 60);

void CheckSize(std::size_t size)
{
    if (size != DownloadSize)
        throw std::runtime_error("The download failed.");
}

/// As fast as that gets: the buffer has its full size from the start.
void DownloadBlocking(const std::string& url)
{
    // libcurl takes any return value other than the number of bytes offered as an error and
    // aborts. Its item size is always 1, so the third parameter alone gives that number.
    const curl_write_callback append = [](char* data, std::size_t, std::size_t size, void* target) {
        static_cast<std::string*>(target)->append(data, size);
        return size;
    };
    std::string body;
    body.reserve(DownloadSize);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(handle.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &body);
    curl_easy_perform(handle.get());
    CheckSize(body.size());
}

void DownloadThroughQueue(Testing::TestEngine& engine, NetComponent& net, const std::string& url)
{
    std::optional<std::size_t> size;
    // Either callback ends the loop below. A failure sets the size to 0, which CheckSize then
    // rejects.
    net.RequestResource(
        url, {[&](auto&, const Bytes& body, auto&&...) { size = body.size(); }, [&](auto&&...) { size = 0; }});
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 1; !size; ++frame) {
        // Waits for a fixed point in time, not for a fixed span, so that slow frames do not push
        // back all the later ones.
        std::this_thread::sleep_until(start + frame * Frame);
        engine.Step();
    }
    CheckSize(*size);
}

} // namespace

void Run()
{
    Testing::HttpServer server;
    server.Answer("/large", {.Body = std::string(DownloadSize, 'x')});
    const std::string url = server.Url("/large");
    Testing::TestEngine engine;
    auto& net = engine.Add<NetComponent>();
    net.InitComponent();

    const double blocking = Seconds([&] { DownloadBlocking(url); });
    const double queued = Seconds([&] { DownloadThroughQueue(engine, net, url); });
    // The queued download is seen to be finished only at a step, up to about 1/60 s after the
    // fact. The subtracted frame makes up for that wait.
    ReportAtMost("64 MiB download through the queue, less one frame / blocking libcurl",
                 (queued - Frame.count()) / blocking, 1.5);
}

} // namespace Trunel::Bench
