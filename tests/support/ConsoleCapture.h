#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Trunel::Testing {

/// Records what any thread writes to the engine's console.
class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();

    std::vector<std::string> Lines() const;
    /// How many messages hold that text.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear();

private:
    struct Record {
        std::mutex Lock;
        std::vector<std::string> Lines;
    };

    std::shared_ptr<Record> m_Record = std::make_shared<Record>();
};

} // namespace Trunel::Testing
