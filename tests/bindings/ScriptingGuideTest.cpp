#include "bindings/Bindings.h"
#include "platform/base/File.h"
#include "platform/lua/State.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <regex>
#include <set>

// docs/scripting.md teaches the API by its snippets, so every name that they use must be one that scripts can reach.
namespace Trunel::Testing {
namespace {

std::string GuidePage()
{
    return std::string(File::ReadAll(TRUNEL_SOURCE_DIR "/docs/scripting.md").Text());
}

std::vector<std::string> GuideSnippets()
{
    const std::string page = GuidePage();
    std::vector<std::string> snippets;
    const std::string fence = "```lua\n";
    for (size_t begin = page.find(fence); begin != std::string::npos; begin = page.find(fence, begin + 1)) {
        const size_t end = page.find("```", begin + fence.size());
        snippets.push_back(page.substr(begin + fence.size(), end - begin - fence.size()));
    }
    return snippets;
}

/// The code of a snippet without its comments, its strings and the functions that it defines for the runtime to call.
std::string CodeOf(const std::string& snippet)
{
    std::string code = std::regex_replace(snippet, std::regex("--[^\n]*"), "");
    code = std::regex_replace(code, std::regex(R"("[^"\n]*")"), "\"\"");
    return std::regex_replace(code, std::regex(R"(function [\w.]+:\w+)"), "function");
}

struct BoundNames {
    /// "Trunel.NetComponent"
    std::set<std::string> Classes;
    /// "Trunel.NetComponent.HttpGet", with the members of the bases too.
    std::set<std::string> Statics;
    /// With the two methods of every event.
    std::set<std::string> Members{"Add", "Remove"};

    explicit BoundNames(const Lua::Api& api)
    {
        for (const Lua::ClassInfo& info : api.GetClasses()) {
            for (const auto& [module, name] : info.Names) {
                const std::string full = module + "." + name;
                Classes.insert(full);
                for (const Lua::ClassInfo* owner = &info; owner; owner = owner->Base) {
                    for (const Lua::MemberInfo& member : owner->Members) {
                        Statics.insert(full + "." + member.Name);
                        Members.insert(member.Name);
                    }
                }
            }
        }
    }
};

std::vector<std::string> FindAll(const std::string& text, const std::regex& pattern, int group)
{
    std::vector<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern); match != std::sregex_iterator(); ++match)
        found.push_back((*match)[group]);
    return found;
}

TEST(ScriptingGuide, EverySnippetCompilesAndNamesOnlyBoundMembers)
{
    const Lua::Api api = Bindings::CreateApi();
    const BoundNames bound(api);
    const std::shared_ptr<Lua::State> lua = Lua::State::Create();
    const std::vector<std::string> snippets = GuideSnippets();
    ASSERT_GT(snippets.size(), 20U) << "docs/scripting.md has lost its Lua snippets";

    const std::regex className(R"(\b((?:Trunel|Engine|UiKit)\.\w+))");
    const std::regex staticName(R"(\b((?:Trunel|Engine|UiKit)\.\w+\.\w+))");
    const std::regex componentName(R"re(GetComponent\("(\w+)"\))re");
    // A method called, or a field, property or event read, on anything but a table of the script's own.
    const std::regex memberName(R"((?::|\b[a-z_]\w*\.)([A-Z]\w*))");
    for (const std::string& snippet : snippets) {
        EXPECT_NO_THROW(lua->Compile(snippet, "docs/scripting.md")) << snippet;
        const std::string code = CodeOf(snippet);
        for (const std::string& name : FindAll(code, className, 1))
            EXPECT_TRUE(bound.Classes.contains(name)) << name << " in\n" << snippet;
        for (const std::string& name : FindAll(code, staticName, 1))
            EXPECT_TRUE(bound.Statics.contains(name)) << name << " in\n" << snippet;
        for (const std::string& name : FindAll(snippet, componentName, 1))
            EXPECT_TRUE(bound.Classes.contains("Trunel." + name)) << name << " in\n" << snippet;
        for (const std::string& name : FindAll(code, memberName, 1))
            EXPECT_TRUE(bound.Members.contains(name)) << name << " in\n" << snippet;
    }
    // The text names classes and their static members in full, too.
    const std::regex quoted(R"(`((?:Trunel|Engine|UiKit)(?:\.\w+)+))");
    for (const std::string& name : FindAll(GuidePage(), quoted, 1)) {
        const bool isClass = std::ranges::count(name, '.') == 1;
        EXPECT_TRUE((isClass ? bound.Classes : bound.Statics).contains(name)) << name << " in the text";
    }
}

} // namespace
} // namespace Trunel::Testing
