/*
 * Packs a small project, installs the result and plays it against the packed CDN folder, once with
 * plain and once with encrypted containers. The constructor writes the project, Pack turns it into
 * a numbered patch, and Play starts the app afresh, loads a scene, a template and a text, and
 * reports which archives were requested. What one Play caches is still there for the next, so the
 * order of the calls in a test matters.
 */
#include "pack/Packer.h"
#include "platform/engine/asset/Template.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "resource/ResourceFixture.h"
#include "support/http/HttpServer.h"

namespace Trunel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// What the packer makes, served over HTTP. The parameter is whether the containers are encrypted.
class PackedProjectTest : public ResourceFixture, public ::testing::WithParamInterface<bool> {
protected:
    PackedProjectTest()
    {
        Dir.Write("project/project.json", R"({"StreamingFolders": ["Assets/Resources/Packaged"]})");
        if (GetParam())
            Write("Config/Crypto.txt", "[Crypto]\nIsEncrypt=True\nSecrectKey=0123456789abcdef\nHead=H\nTail=T");
        Write("Packaged/story.txt", Story);
        Write("Materials/steel.material", R"({"Shader": "Additive"})");
        // The same object goes into a template and, inline, into the scene, so the material is
        // reached by two separate routes.
        const std::string knight =
            R"({"Name": "Knight", "Components": [{"Type": "MeshRenderer", "Material": "Assets/Resources/Materials/steel.material"}]})";
        Write("Units/knight.template", knight);
        Write("Scenes/Town.scene", R"({"Objects": [)" + knight + "]}");
        // The folder does not exist yet. Each Pack fills it, and the server then hands out the
        // newest patch.
        Server.ServeFolder(Dir / "out/cdn");
    }

    void Write(std::string_view name, std::string_view content) const
    {
        Dir.Write("project/" + AssetAt(name), content);
    }
    void Pack(std::string version) const
    {
        Pack::PackProject({Dir / "project", Dir / "out", Dir / "key.pem", Server.Url(), std::move(version)});
    }

    // The object must carry a MeshRenderer with a material, as no step of the chain is checked.
    static Engine::ShaderKind ShaderOf(const Engine::SceneObject& object)
    {
        return object.GetComponent<Engine::MeshRenderer>()->GetMaterial()->GetShader()->GetKind();
    }

    /// One run of the installed app. Returns the archives that it downloaded.
    std::vector<std::string> Play(Engine::ShaderKind expectedShader)
    {
        Restart();
        // Clearing the log and the requests makes the counts further down cover this run alone.
        Console.Clear();
        Server.ClearRequests();
        Resources.emplace(*this);
        EXPECT_EQ(Resources->Connect(), std::nullopt);
        EXPECT_TRUE(Console.Contains(GetParam() ? "Use Encrypt Serializer!" : "Use Default Serializer!"));

        Resources->Scenes().LoadScene(AssetAt("Scenes/Town.scene"));
        EXPECT_TRUE(StepUntil([&] { return !Resources->Scenes().IsSceneLoading(AssetAt("Scenes/Town.scene")); }));
        EXPECT_EQ(ShaderOf(*Engine::Handle(Engine::SceneObject::Find("Knight"))), expectedShader);
        const auto knight =
            std::dynamic_pointer_cast<Engine::Template>(Resources->Load(AssetAt("Units/knight.template")));
        EXPECT_EQ(ShaderOf(knight->Instantiate()), expectedShader);
        EXPECT_EQ(TextOf(Resources->Load(AssetAt("Packaged/story.txt"))), Story);

        std::vector<std::string> downloads;
        for (const Testing::ServedRequest& request : Server.Requests()) {
            // Asset archives have this folder in their path. The filter leaves out requests such
            // as the one for the web update configuration.
            if (request.Path.find("Assets/Resources") != std::string::npos)
                downloads.push_back(request.Path);
        }
        // Everything but the web update configuration is cached, and a quit would drop the writes that still wait.
        EXPECT_TRUE(StepUntil([&] { return Console.Count("Cache Done!") == Server.Count() - 1; }));
        return downloads;
    }

    /// Takes several frames to unwrap.
    const std::string Story = std::string(200'000, 's');
    Testing::TempDir Dir;
    Testing::HttpServer Server;
};

INSTANTIATE_TEST_SUITE_P(, PackedProjectTest, ::testing::Bool(),
                         [](auto& test) { return test.param ? "Encrypted" : "Plain"; });

TEST_P(PackedProjectTest, LoadsWithItsDependenciesAndThenDownloadsOnlyWhatHasChanged)
{
    Pack("1");
    // The app is installed once, from version 1. Version 2 can reach it only through the CDN.
    std::filesystem::copy(Dir / "out/app", AppDir.Path(), std::filesystem::copy_options::recursive);
    // The three are the archives of Materials, Units and Scenes. Packaged is a streaming folder,
    // so the story comes with the app.
    EXPECT_EQ(Play(Engine::ShaderKind::Additive).size(), 3);
    EXPECT_THAT(Play(Engine::ShaderKind::Additive), ::testing::IsEmpty());

    Write("Materials/steel.material", R"({"Shader": "Flash"})");
    Pack("2");
    // The scene and the template name the material by its path, so their own archives stay the
    // same and come from the cache, yet both show the new shader.
    EXPECT_THAT(Play(Engine::ShaderKind::Flash), ElementsAre(HasSubstr("Materials")));
}

} // namespace
} // namespace Trunel
