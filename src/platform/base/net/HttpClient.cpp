#include "platform/base/net/HttpClient.h"

#include "platform/base/net/HttpTransfer.h"

#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

namespace Trunel {

class HttpClient::Worker {
public:
    Worker() : m_Multi(CreateMulti(), curl_multi_cleanup), m_Thread([this](const std::stop_token& stop) { Run(stop); })
    {
    }

    std::stop_token GetStopToken() const { return m_Thread.get_stop_token(); }

    void Post(std::unique_ptr<HttpTransfer> transfer)
    {
        {
            const std::scoped_lock lock(m_PostedLock);
            m_Posted.push_back(std::move(transfer));
        }
        curl_multi_wakeup(m_Multi.get());
    }

private:
    static CURLM* CreateMulti()
    {
        static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        CURLM* multi = initialised == CURLE_OK ? curl_multi_init() : nullptr;
        if (!multi)
            throw std::runtime_error("The HTTP library did not start.");
        return multi;
    }

    void Run(const std::stop_token& stop)
    {
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(m_Multi.get()); });
        while (!stop.stop_requested()) {
            BeginPosted();
            int runningCount = 0;
            curl_multi_perform(m_Multi.get(), &runningCount);
            EndFinishedHops();
            // Returns sooner when a socket, a time-out or a wake-up asks for it.
            curl_multi_poll(m_Multi.get(), nullptr, 0, 60'000, nullptr);
        }
        for (const auto& [handle, transfer] : m_Running)
            curl_multi_remove_handle(m_Multi.get(), handle);
    }

    void BeginPosted()
    {
        std::unique_lock lock(m_PostedLock);
        auto posted = std::exchange(m_Posted, {});
        lock.unlock();
        for (std::unique_ptr<HttpTransfer>& transfer : posted) {
            if (transfer->Begin())
                StartHop(std::move(transfer));
        }
    }

    void StartHop(std::unique_ptr<HttpTransfer> transfer)
    {
        CURL* handle = transfer->GetHandle();
        if (curl_multi_add_handle(m_Multi.get(), handle) == CURLM_OK)
            m_Running.emplace(handle, std::move(transfer));
        else
            transfer->EndHop(CURLE_FAILED_INIT);
    }

    void EndFinishedHops()
    {
        int queuedCount = 0;
        while (const CURLMsg* message = curl_multi_info_read(m_Multi.get(), &queuedCount)) {
            const CURLcode code = message->data.result;
            std::unique_ptr<HttpTransfer> transfer = std::move(m_Running.extract(message->easy_handle).mapped());
            curl_multi_remove_handle(m_Multi.get(), transfer->GetHandle());
            if (transfer->EndHop(code))
                StartHop(std::move(transfer));
        }
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_Multi;
    std::unordered_map<CURL*, std::unique_ptr<HttpTransfer>> m_Running;

    std::mutex m_PostedLock;
    std::vector<std::unique_ptr<HttpTransfer>> m_Posted;

    std::jthread m_Thread;
};

HttpClient::HttpClient(std::filesystem::path trustedCertificates)
    : m_TrustedCertificates(std::move(trustedCertificates))
{
}

HttpClient::~HttpClient() = default;

std::future<HttpResult> HttpClient::Send(HttpRequest request)
{
    if (!m_Worker)
        m_Worker = std::make_unique<Worker>();
    auto transfer = std::make_unique<HttpTransfer>(std::move(request), m_TrustedCertificates, m_Worker->GetStopToken());
    std::future<HttpResult> result = transfer->GetResult();
    m_Worker->Post(std::move(transfer));
    return result;
}

} // namespace Trunel
