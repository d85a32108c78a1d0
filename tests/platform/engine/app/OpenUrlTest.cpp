/*
 * Makes a folder with a fake xdg-open the whole PATH and reads from the script's log what
 * Application::OpenURL passed to it.
 */
#include "platform/base/ScopeExit.h"
#include "platform/engine/app/Application.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Trunel::Engine {
namespace {

TEST(OpenUrlTest, TheHandlerGetsTheUrlAsOneArgumentAndNeverAsAnOption)
{
    Testing::TestHost engine;
    const Testing::TempDir& bin = engine.DataDir;
    // Puts brackets around each argument, so a URL split at its space would give more than one
    // pair.
    bin.Write("xdg-open", "#!/bin/sh\nprintf '[%s]' \"$@\" >> \"$0.log\"\n");
    bin.Write("xdg-open.log", "");
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    const ScopeExit restore([path = std::string(std::getenv("PATH"))] { setenv("PATH", path.c_str(), 1); });
    setenv("PATH", bin.Path().c_str(), 1);

    const std::string url = "https://example.com/?a=1&b=$(echo x) 'c'; \"d\"";
    // Must be reported as malformed and not reach the script, where it would be read as an option.
    Application::OpenURL("--manual");
    Application::OpenURL(url);
    ASSERT_TRUE(Testing::WaitUntil([&] { return !bin.Read("xdg-open.log").empty(); }));
    EXPECT_EQ(bin.Read("xdg-open.log"), "[" + url + "]");
    EXPECT_EQ(engine.Console.Count("malformed"), 1);
}

} // namespace
} // namespace Trunel::Engine
