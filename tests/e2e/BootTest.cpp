/*
 * Publishes a small project, starts the player against a local CDN and reads from its output how
 * the start went. The tests cover protected scripts, updates, a CDN that is down, damaged
 * downloads and a socket conversation in protobuf. Files have to be written before Publish, which
 * puts them where the player finds them. Runs within one test share the data directory, so a later
 * run shows what an earlier one kept.
 */
#include "e2e/Game.h"
#include "platform/base/File.h"
#include "support/TcpServer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <csignal>

namespace Trunel::Testing {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Greets with the text of a second module, and quits at its third tick.
constexpr std::string_view GreetingMain = R"(
    GameMain = { ticks = 0 }
    function GameMain:Init()
        print("greeting: " .. require("words.greeting"))
        self.firstFrame = Engine.Time.FrameCount
    end
    function GameMain:Tick()
        self.ticks = self.ticks + 1
        if self.ticks == 3 then
            print("three ticks in " .. Engine.Time.FrameCount - self.firstFrame .. " frames")
            Trunel.GameEntry.GetComponent("BaseComponent"):ExitGame()
        end
    end
)";

struct Boot : testing::Test, Game {
    // A test can write other modules over these before it publishes, as the protobuf test does
    // with main.lua.
    Boot()
    {
        Write("Lua/main.lua", GreetingMain);
        Write("Lua/words/greeting.lua", "return 'good morning'");
    }

    /// The path below Dir of every file in a folder that holds the text.
    std::vector<std::string> FilesHolding(std::string_view folder, std::string_view text) const
    {
        std::vector<std::string> paths;
        // The iterator throws if the folder doesn't exist, so an empty result means that the files
        // were searched and none holds the text.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Dir / folder)) {
            if (entry.is_regular_file() && CountOccurrences(File::ReadAll(entry.path()).Text(), text) > 0)
                paths.push_back(entry.path().lexically_relative(Dir.Path()));
        }
        return paths;
    }
};

// One way to protect the scripts. HidesScripts tells whether their text must be unreadable in the
// downloaded files.
struct Protection {
    const char* Name;
    const char* Crypto;
    bool HidesScripts;
};

struct ProtectedBoot : Boot, testing::WithParamInterface<Protection> {};

TEST_P(ProtectedBoot, AllSixStepsLeadToATickEveryFrame)
{
    Write("Assets/Resources/Config/Crypto.txt", GetParam().Crypto);
    Publish();
    const std::string console = Play();

    // The expression also fixes the order of the steps. Init notes the frame number, so a third
    // tick exactly three frames later means that no frame went without one.
    EXPECT_THAT(console,
                testing::ContainsRegex("Init Web Config Procedure Complete.*Init Resource Cache Procedure Complete"
                                       ".*Init Resource Procedure Complete.*Init Localize Procedure Complete"
                                       ".*Init Proto Procedure Complete.*Init Lua Procedure Complete"
                                       ".*greeting: good morning.*three ticks in 3 frames"));
    EXPECT_THAT(console, Not(HasSubstr("[Error]")));
    // The plain case must find the text. This shows that the search works and that an empty result
    // in the other cases means something.
    EXPECT_EQ(FilesHolding("data/Download", "good morning").empty(), GetParam().HidesScripts);
    EXPECT_THAT(FilesHolding("app", "script-secret"), testing::IsEmpty());
    EXPECT_THAT(FilesHolding("data", "script-secret"), testing::IsEmpty());
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    , ProtectedBoot,
    testing::Values(
        Protection{"Plain", "", false},
        Protection{"EncryptedArchives", "[Crypto]\nIsEncrypt=True\nSecrectKey=0123456789abcdef\nHead=<\nTail=>", true},
        Protection{"EncryptedScripts", "[Lua]\nIsEncrypt=true\nSecrectKey=script-secret\nPageSize=64\nLoopNum=3", true},
        Protection{"CompatibleScripts", "[Lua]\nIsEncrypt=true\nIsCompat=true\nSecrectKey=script-secret", true}),
    [](const auto& test) { return test.param.Name; });

TEST_F(Boot, InCompatibilityModeTheCdnCanSwitchScriptEncryptionOff)
{
    Write("Assets/Resources/Config/Crypto.txt", "[Lua]\nIsEncrypt=true\nIsCompat=true\nSecrectKey=script-secret");
    Publish();
    std::string update = Dir.Read("out/cdn/update.ini");
    // 15 is the length of "LuaEncrypt=true". If the published file lacks that text, replace throws
    // and the test fails instead of running on an unchanged file.
    update.replace(update.find("LuaEncrypt=true"), 15, "LuaEncrypt=FALSE");
    Dir.Write("out/cdn/update.ini", update);

    EXPECT_THAT(Play(), testing::AllOf(HasSubstr("greeting: good morning"), Not(HasSubstr("Use Lua Encrypt"))));
}

TEST_F(Boot, TheUnchangedAppRunsAnUpdateAndDownloadsOnlyThat)
{
    Publish("1");
    Play();
    // Forgets the downloads of the first run, so that the count below belongs to the second.
    Cdn.ClearRequests();
    Play();
    EXPECT_EQ(Cdn.Count("/archives"), 0);

    Write("Lua/words/greeting.lua", "return 'good evening'");
    Publish("2");
    EXPECT_THAT(Play(), HasSubstr("greeting: good evening"));
    // One module changed, so one archive is fetched. The request list was not cleared again, but
    // the run before added none.
    EXPECT_EQ(Cdn.Count("/archives"), 1);
}

TEST_F(Boot, WithTheCdnDownTheFirstStepRetriesUntilItIsBack)
{
    Publish();
    Cdn.Stop();
    const auto player = Start({"--fixed-step", "0.0001"});
    ASSERT_TRUE(player->WaitForOutput("Retry Init Web Config Procedure", 2)) << player->Output();
    // The same process has to recover, as it is not started anew.
    Cdn.Start();
    EXPECT_EQ(player->Wait(), 0);
    EXPECT_THAT(player->Output(), HasSubstr("greeting: good morning"));
}

TEST_F(Boot, ATamperedLuaPackNeverRunsAndIsNotKept)
{
    Publish();
    const std::string archive = FilesHolding("out/cdn", "good morning").at(0);
    const std::string genuine = Dir.Read(archive);
    // "evil" is as long as "good", so the archive keeps its size and only its content gives the
    // change away. The genuine text is kept for the second half of the test.
    Dir.Write(archive, std::string(genuine).replace(genuine.find("good morning"), 4, "evil"));

    const auto player = Start({"--fixed-step", "0.001"});
    ASSERT_TRUE(player->WaitForOutput("Retry Init Lua Procedure", 2)) << player->Output();
    player->Signal(SIGTERM);
    // An exit status of 1 means that the player ended by itself on the signal. A process killed by
    // it would give a negative number.
    EXPECT_EQ(player->Wait(), 1);
    EXPECT_THAT(player->Output(), Not(HasSubstr("greeting:")));

    Dir.Write(archive, genuine);
    // Runs on the data that the first player left, so a stored copy of the changed pack would show
    // here.
    EXPECT_THAT(Play({"--fixed-step", "0.001"}), HasSubstr("greeting: good morning"));
}

TEST_F(Boot, AManifestWithOneWrongByteIsNotKept)
{
    Publish();
    const std::string manifest = FilesHolding("out/cdn", "[Dependence]").at(0);
    const std::string genuine = Dir.Read(manifest);
    // Turns LuaPack.bytes into MuaPack.bytes. The manifest keeps its size and its form, and only a
    // name in it is wrong.
    Dir.Write(manifest, std::string(genuine).replace(genuine.find("LuaPack.bytes="), 1, "M"));

    const auto player = Start({"--fixed-step", "0.001"});
    ASSERT_TRUE(player->WaitForOutput("The manifest is damaged.")) << player->Output();
    // SIGKILL can't be handled, so the player has no chance to tidy up. Whatever it stored by now
    // is what the next run finds.
    player->Signal(SIGKILL);
    player->Wait();

    Dir.Write(manifest, genuine);
    EXPECT_THAT(Play({"--fixed-step", "0.001"}), HasSubstr("greeting: good morning"));
}

TEST_F(Boot, AScriptSpeaksProtobufWithAServerAndProtocAgrees)
{
    Dir.Write("chat.proto",
              R"(syntax = "proto3"; message Chat { int64 id = 1; string text = 2; repeated sint32 moods = 3; })");
    // Runs the real protoc on chat.proto, with the message on its standard input, and returns what
    // it prints. It serves as the independent judge of the script's encoding.
    const auto protoc = [&](const std::string& action, std::string_view input = {}) {
        Process process({"protoc", "-I", Dir.Path(), action, "chat.proto"}, input);
        EXPECT_EQ(process.Wait(), 0);
        return process.Output();
    };
    std::filesystem::create_directories(Dir / "project/Proto");
    protoc("--descriptor_set_out=" + (Dir / "project/Proto/chat.pb").native());

    const TcpServer server;
    Write("Assets/Resources/Config/Game.txt", "[Socket]\nPacketHeadSize=2");
    // The port is known only once the server exists, so it reaches the script as a generated
    // module.
    Write("Lua/port.lua", fmt::format("return {}", server.Port()));
    Write("Lua/main.lua", R"(
        local protobuf = require("protobuf.c")
        local net = Trunel.GameEntry.GetComponent("NetComponent")
        GameMain = {}
        function GameMain:Init()
            assert(protobuf.register(net:LoadProtoData("chat.pb")))
            net.SocketReceveMessages:Add(function(_, e)
                local chat = assert(protobuf.decode("Chat", e.Messages[1]))
                local reply = { id = chat.id + 1, text = chat.text .. "!", moods = { chat.moods[2] } }
                net:SocketSend(assert(protobuf.encode("Chat", reply)))
            end)
            net.SocketStateClose:Add(function() Engine.Application.Quit() end)
            net:SocketConnect("127.0.0.1", (require("port")))
        end
    )");
    Publish();
    const auto player = Start();

    TcpPeer peer = server.Accept();
    // The id is 2 to the power of 53. Adding one gives a number that a double can't hold, so the
    // reply is right only if the id stays an integer all the way.
    const std::string message = protoc("--encode=Chat", "id: 9007199254740992 text: 'hello' moods: [3, -4]");
    // Messages to the player have a head of two bytes, as PacketHeadSize says, with the high byte
    // first. It is zero here, so the message must be shorter than 256 bytes.
    peer.Send(std::string{'\0', static_cast<char>(message.size())} + message);
    // The player's own messages have a head of four bytes. The last one alone gives the length,
    // which is enough for a reply of less than 128 bytes.
    const std::string heads = peer.Receive(4);
    ASSERT_EQ(heads.size(), 4U) << player->Output();
    EXPECT_EQ(protoc("--decode=Chat", peer.Receive(heads[3])), "id: 9007199254740993\ntext: \"hello!\"\nmoods: -4\n");
    // Closing the connection makes the script quit, which ends the wait below.
    peer.Close();
    EXPECT_EQ(player->Wait(), 0);
}

} // namespace
} // namespace Trunel::Testing
