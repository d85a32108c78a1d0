/*
 * Collects console messages and lets a test search them. The listener and the queries share one
 * record under its lock, and the listener owns a share of it, so a message that arrives during
 * destruction still has a record to go to.
 */
#include "support/ConsoleCapture.h"

#include "platform/engine/core/Console.h"

#include <algorithm>

namespace Trunel::Testing {

ConsoleCapture::ConsoleCapture()
{
    Engine::Console::AddListener(this, [record = m_Record](std::string_view message, auto, auto, auto) {
        const std::scoped_lock lock(record->Lock);
        record->Lines.emplace_back(message);
    });
}

ConsoleCapture::~ConsoleCapture()
{
    Engine::Console::RemoveListener(this);
}

std::vector<std::string> ConsoleCapture::Lines() const
{
    const std::scoped_lock lock(m_Record->Lock);
    return m_Record->Lines;
}

int ConsoleCapture::Count(std::string_view text) const
{
    const auto holdsText = [&](const std::string& line) { return line.find(text) != std::string::npos; };
    // Lines() returns a copy, so the search runs without the lock.
    return static_cast<int>(std::ranges::count_if(Lines(), holdsText));
}

void ConsoleCapture::Clear()
{
    const std::scoped_lock lock(m_Record->Lock);
    m_Record->Lines.clear();
}

} // namespace Trunel::Testing
