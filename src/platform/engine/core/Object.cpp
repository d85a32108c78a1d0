/*
 * Gives each object an id as it is constructed and maps ids to addresses until the object is
 * retired. An object goes from Alive through Disposing to Destroyed, and DestroyImmediate calls
 * Dispose before Retire, so Find still reaches it while it lets go. Destroy only hands the object
 * to the world. The destructor retires too, so an object deleted directly also leaves the table.
 */
#include "platform/engine/core/Object.h"

#include "platform/engine/scene/World.h"

#include <array>
#include <limits>
#include <stdexcept>
#include <vector>

namespace Trunel::Engine {
namespace {

/// Ids are handed out in order, so a paged array finds an object in two steps however many there are, and a page
/// goes once its objects have.
class InstanceTable {
public:
    InstanceId Add(Object& object)
    {
        if (m_LastId == std::numeric_limits<InstanceId>::max())
            throw std::overflow_error("The engine has run out of instance ids.");
        const InstanceId id = ++m_LastId;
        // Ids only grow, so this never shrinks the table: id 511 takes the last slot of page 0,
        // and id 512 opens page 1 at slot 0.
        m_Pages.resize(PageOf(id) + 1);
        if (!m_Pages.back())
            m_Pages.back() = std::make_unique<Page>();
        m_Pages.back()->Objects[id % PageSize] = &object;
        ++m_Pages.back()->Count;
        ++m_Count;
        return id;
    }

    void Remove(InstanceId id)
    {
        std::unique_ptr<Page>& page = m_Pages[PageOf(id)];
        page->Objects[id % PageSize] = nullptr;
        --m_Count;
        // An empty page stays while the next id still falls in it, or making and destroying one
        // object at a time would allocate a page each time.
        if (--page->Count == 0 && PageOf(id) != PageOf(m_LastId + 1U))
            page.reset();
    }

    Object* Find(InstanceId id) const
    {
        const std::size_t page = PageOf(id);
        // A negative id becomes a page number past the end, and slot 0 of the first page is never
        // filled, so both give null.
        return page < m_Pages.size() && m_Pages[page] ? m_Pages[page]->Objects[id % PageSize] : nullptr;
    }

    int Count() const { return m_Count; }

private:
    static constexpr std::uint32_t PageSize = 512;

    struct Page {
        std::array<Object*, PageSize> Objects{};
        int Count = 0;
    };

    static std::size_t PageOf(std::uint32_t id) { return id / PageSize; }

    std::vector<std::unique_ptr<Page>> m_Pages;
    InstanceId m_LastId = 0;
    int m_Count = 0;
};

constinit InstanceTable s_Instances;

} // namespace

Object::Object() : m_InstanceId(s_Instances.Add(*this)) {}

Object::~Object()
{
    Retire();
}

Object* Object::Find(InstanceId id)
{
    return s_Instances.Find(id);
}

int Object::GetLiveCount()
{
    return s_Instances.Count();
}

void Object::Retire()
{
    // DestroyImmediate retires the object and its destructor retires it again later; only the
    // first call may touch the table and its counts.
    if (std::exchange(m_State, State::Destroyed) == State::Destroyed)
        return;
    s_Instances.Remove(m_InstanceId);
    m_Lifetime.End();
}

void Destroy(Object* object)
{
    if (object && !object->IsDestroyed())
        World::Get().DestroyAtEndOfFrame(*object);
}

void DestroyImmediate(Object* object)
{
    // A Dispose that destroys its own object again ends here, because the state is already
    // Disposing.
    if (!object || object->IsBeingDestroyed() || !object->CanBeDestroyed())
        return;
    object->m_State = Object::State::Disposing;
    object->Dispose();
    object->Retire();
}

} // namespace Trunel::Engine
