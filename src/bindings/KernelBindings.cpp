/*
 * Registers the kernel's services with Lua: component lookup, the base, config and file
 * components, logging, and the text, time, math and log utilities. BindKernel creates the Trunel
 * module and runs five group functions over it. The file also defines how a script's format
 * arguments travel: a Convert specialization reads them from the Lua stack into a FormatList or
 * FormatRest, and Format passes the collected arguments to TextUtil. Those arguments point into
 * Lua's strings and into the struct itself, so they are good for the duration of the call and must
 * not be kept.
 */
#include "kernel/config/ConfigComponent.h"
#include "kernel/core/BaseComponent.h"
#include "kernel/core/GameEntry.h"
#include "kernel/file/FileComponent.h"
#include "kernel/file/FileUtil.h"
#include "kernel/log/Log.h"
#include "kernel/util/LogUtil.h"
#include "kernel/util/MathUtil.h"
#include "kernel/util/TimeUtil.h"
#include "platform/lua/Binder.h"

#include <deque>

namespace Trunel::Bindings {

/// A script's arguments to a format. A string is read where it is, so that a result too long to be made is refused
/// before anything is copied: Lua never moves a string, and the stack or the table holds each one during the call.
struct FormatArguments {
    // In script order, whatever the source. An entry refers either to a Lua string or to an
    // element of Values, so a copy of this struct would still point into the Values of the
    // original.
    std::vector<TextUtil::Argument> Arguments;
    /// Whatever is not a string, as the other members see it.
    std::deque<Value> Values;

    // Adds one argument from the given stack slot. Values is a deque because adding at its end
    // leaves earlier elements where they are; a vector could move them when it grows and leave the
    // pointers in Arguments dangling.
    void Read(lua_State* lua, int index)
    {
        // Strings skip Values entirely. For "a", true, "b" the result is three entries in
        // Arguments and one in Values, so the two containers cannot be matched up by index.
        if (Lua::Stack::IsString(lua, index))
            Arguments.emplace_back(Lua::Stack::ReadString(lua, index));
        else
            Arguments.emplace_back(&Values.emplace_back(Lua::Stack::ReadValue(lua, index)));
    }
};

/// Given as one sequence.
struct FormatList : FormatArguments {};
/// Given one by one.
struct FormatRest : FormatArguments {};

} // namespace Trunel::Bindings

namespace Trunel::Lua {

// A specialization has to sit in a namespace that encloses its primary template, which is why
// Bindings is closed and reopened around these two. They also have to come before the bindings
// that use them.
template <>
struct Convert<Bindings::FormatList> {
    // Looks at the table itself and not at its elements, so what the table holds plays no part in
    // the match.
    static constexpr auto Matches = Stack::IsTable;
    static Bindings::FormatList Read(lua_State* lua, int index)
    {
        Bindings::FormatList list;
        // The current element is on top of the stack while the body runs, hence the index -1. An
        // empty table gives an empty argument list.
        for (Stack::Cursor cursor(lua, index); cursor.NextElement();)
            list.Read(lua, -1);
        // Returning by value is fine despite the inner pointers: if the struct is moved, the deque
        // hands over its elements without relocating them.
        return list;
    }
};

template <>
struct Convert<Bindings::FormatRest> {
    // Marks a parameter that swallows the remaining arguments, so it belongs at the end of a bound
    // function's parameter list, as in the uses below.
    static constexpr bool TakesTheRest = true;
    static constexpr auto Matches = Convert<Value>::Matches;
    static Bindings::FormatRest Read(lua_State* lua, int index)
    {
        Bindings::FormatRest rest;
        // Both ends are included: with index 2 and top 4, slots 2, 3 and 4 are read. With index
        // beyond top nothing is read and the list stays empty. The top is taken once, so the bound
        // does not shift while values are read.
        for (const int top = Stack::GetTop(lua); index <= top; ++index)
            rest.Read(lua, index);
        return rest;
    }
};

} // namespace Trunel::Lua

namespace Trunel::Bindings {
namespace {

// Takes the common base by reference, so the list and the one-by-one form share this path and
// nothing is copied or sliced. A null format is left for TextUtil to deal with.
std::string Format(const NullableString& format, const FormatArguments& args)
{
    return TextUtil::FormatArguments(format, args.Arguments);
}

// Gives one log level three script forms: a lone value, a format with a table, and a format with
// loose arguments. Write is a template argument, so the lambdas need no capture.
template <void (*Write)(std::string_view)>
void BindLogLevel(Lua::ClassBinder<void>& log, const char* name)
{
    // The lone value is turned into text and written without asking for a helper, while the format
    // forms check HasHelper first and skip the formatting when there is none. A table after the
    // format may fit both of those forms, so keep the list form registered before the other.
    log.Function(name, [](const Value& message) { Write(message.ToString()); })
        .Function(name,
                  [](const NullableString& format, const FormatList& args) {
                      if (Log::HasHelper())
                          Write(Format(format, args));
                  })
        .Function(name, [](const NullableString& format, const FormatRest& args) {
            if (Log::HasHelper())
                Write(Format(format, args));
        });
}

/// A Lua string cannot be filled in place, so the filled copy of the buffer is a second result.
std::tuple<int, ByteBuffer> ReadFileBufferData(FileComponent& files, std::string_view filePath, ByteBuffer inData,
                                               int inOffset, std::int64_t seek, int loopTimes)
{
    // Must finish before the return statement gives the buffer away. The parameter is taken by
    // value, so it can be moved out without a further copy.
    const int count = files.ReadFileBufferData(filePath, inData, inOffset, seek, loopTimes);
    return {count, std::move(inData)};
}

// Registers QoComponentBase before BaseComponent, which names it as its base. ConfigComponent and
// FileComponent name it too and are bound by later groups, so this group should stay first in
// BindKernel.
void BindCore(Lua::Module& module)
{
    // A script can ask by type name or by type object. The lambdas let an ordinary call pick the
    // right GetComponent, where its bare address would not say which one is meant.
    module.Static("GameEntry")
        .Function("GetComponent", [](std::string_view typeName) { return GameEntry::GetComponent(typeName); })
        .Function("GetComponent", [](const Engine::Type& type) { return GameEntry::GetComponent(type); });

    module.Class<QoComponentBase, Engine::Behaviour>("QoComponentBase")
        .Method("InitComponent", &QoComponentBase::InitComponent)
        .Method("AfterInit", &QoComponentBase::AfterInit);

    module.Class<NoParamEventArgs>("NoParamEventArgs");
    module.Class<BeforeEnterBackgroundEventArgs>("BeforeEnterBackgroundEventArgs")
        .Field("CurTimeStamp", &BeforeEnterBackgroundEventArgs::CurTimeStamp);
    module.Class<AfterEnterForegroundEventArgs>("AfterEnterForegroundEventArgs")
        .Field("CurTimeStamp", &AfterEnterForegroundEventArgs::CurTimeStamp)
        .Field("ShowInfo", &AfterEnterForegroundEventArgs::ShowInfo);

    module.Class<BaseComponent, QoComponentBase>("BaseComponent")
        .Event("QuitGame", &BaseComponent::QuitGame)
        .Event("BeforeEnterBackground", &BaseComponent::BeforeEnterBackground)
        .Event("AfterEnterForeground", &BaseComponent::AfterEnterForeground)
        .Event("AudioConfigurationChanged", &BaseComponent::AudioConfigurationChanged)
        .Property("EditorResourceMode", &BaseComponent::IsEditorResourceMode)
        .Method("SetFPS", &BaseComponent::SetFPS)
        .Method("GetFPS", &BaseComponent::GetFPS)
        .Method("SetQualityLevel", &BaseComponent::SetQualityLevel)
        .Method("GetQualityLevel", &BaseComponent::GetQualityLevel)
        .Method("GetDeviceInfo", &BaseComponent::GetDeviceInfo)
        .Method("GetScreenSafeArea", &BaseComponent::GetScreenSafeArea)
        .Method("GetScreenSize", &BaseComponent::GetScreenSize)
        .Method("GetNetState", &BaseComponent::GetNetState)
        .Method("DoGC", &BaseComponent::DoGC)
        .Method("ExitGame", &BaseComponent::ExitGame);
}

void BindConfig(Lua::Module& module)
{
    // Bound as methods throughout, so a script calls IsTrunk, whereas EditorResourceMode on
    // BaseComponent is a property and is read without a call.
    module.Class<ConfigComponent, QoComponentBase>("ConfigComponent")
        .Method("LoadGameConfig", &ConfigComponent::LoadGameConfig)
        .Method("LoadLocalUpdateConfig", &ConfigComponent::LoadLocalUpdateConfig)
        .Method("GetCDNKeyRootUrl", &ConfigComponent::GetCDNKeyRootUrl)
        .Method("GetProgramVersion", &ConfigComponent::GetProgramVersion)
        .Method("GetPatchVersion", &ConfigComponent::GetPatchVersion)
        .Method("GetBranch", &ConfigComponent::GetBranch)
        .Method("IsTrunk", &ConfigComponent::IsTrunk)
        .Method("IsBeta", &ConfigComponent::IsBeta)
        .Method("IsStable", &ConfigComponent::IsStable)
        .Method("InitWebUpdateConfig", &ConfigComponent::InitWebUpdateConfig)
        .Method("LoadWebUpdateConfig", &ConfigComponent::LoadWebUpdateConfig)
        .Method("GetWebPatchVersion", &ConfigComponent::GetWebPatchVersion);
}

void BindFiles(Lua::Module& module)
{
    // ReadFileBufferData is the one entry bound to the free function above and not to the member
    // of FileComponent. Its first parameter, the component, stands in for self. Binding the member
    // directly would lose the second result.
    module.Class<FileComponent, QoComponentBase>("FileComponent")
        .Method("HasInit", &FileComponent::HasInit)
        .Method("GetFileData", &FileComponent::GetFileData)
        .Method("GetFileString", &FileComponent::GetFileString)
        .Method("ReadFileBufferData", &ReadFileBufferData, {1})
        .Method("GetFileSize", &FileComponent::GetFileSize)
        .Method("SetFileData", &FileComponent::SetFileData)
        .Method("SetFileString", &FileComponent::SetFileString)
        .Method("AppendFileData", &FileComponent::AppendFileData)
        .Method("AppendFileString", &FileComponent::AppendFileString)
        .Method("AppendFileBufferData", &FileComponent::AppendFileBufferData, {1})
        .Method("Flush", &FileComponent::Flush)
        .Method("SetIsLock", &FileComponent::SetIsLock)
        .Method("IsLock", &FileComponent::IsLock)
        .Method("CloseFile", &FileComponent::CloseFile)
        .Method("CloseAllFiles", &FileComponent::CloseAllFiles)
        .Method("DeleteFile", &FileComponent::DeleteFile)
        .Method("MoveFile", &FileComponent::MoveFile)
        .Method("ExistsFile", &FileComponent::ExistsFile)
        .Method("ListFiles", &FileComponent::ListFiles)
        .Method("ListDirectories", &FileComponent::ListDirectories)
        .Method("GetFullFilePath", &FileComponent::GetFullFilePath)
        .Method("SaveGameToSlot", &FileComponent::SaveGameToSlot)
        .Method("DeleteGameInSlot", &FileComponent::DeleteGameInSlot)
        .Method("GetGameSaveSlotData", &FileComponent::GetGameSaveSlotData);

    module.Static("FileUtil")
        .Function("ClipResourcesPath", &FileUtil::ClipResourcesPath)
        .Function("SplitDirectoryPath", &FileUtil::SplitDirectoryPath)
        .Function("SplitLeftPath", &FileUtil::SplitLeftPath)
        .Function("SplitRightPath", &FileUtil::SplitRightPath)
        .Function("SplitFileName", &FileUtil::SplitFileName)
        .Function("SplitFileExtend", &FileUtil::SplitFileExtend)
        .Function("GetRegularPath", &FileUtil::GetRegularPath)
        .Function("CopyDirectory", &FileUtil::CopyDirectory)
        .Function("ForceDeleteDirectory", &FileUtil::ForceDeleteDirectory)
        .Function("ForceDeleteFile", &FileUtil::ForceDeleteFile)
        .Function("ClearDirectory", &FileUtil::ClearDirectory)
        .Function("ReadFile", &FileUtil::ReadFile)
        .Function("WriteFile", &FileUtil::WriteFile)
        .Function("MakeSureDirectoryByFilePath", &FileUtil::MakeSureDirectoryByFilePath)
        .Function("CombineFiles", &FileUtil::CombineFiles)
        .Function("SplitFiles", &FileUtil::SplitFiles)
        .Function("GetSavedDirectoryPath", &FileUtil::GetSavedDirectoryPath)
        .Function("CreateSavedDirectory", &FileUtil::CreateSavedDirectory);
}

void BindLog(Lua::Module& module)
{
    // Kept in a variable because BindLogLevel adds to the same binder by reference. Debug is
    // registered directly, so it gets none of the format forms that the four levels below receive.
    Lua::ClassBinder<void> log = module.Static("Log");
    log.Function("InitLogger", &Log::InitLogger)
        .Function("InitEditorLog", &Log::InitEditorLog)
        .Function("Debug", &Log::Debug<>)
        .Function("Flush", &Log::Flush)
        .Function("Stop", &Log::Stop)
        .Function("Update", &Log::Update)
        .Function("ClearOldLogFiles", &Log::ClearOldLogFiles);
    // The empty angle brackets select the instantiation without extra format arguments, which fits
    // the string_view signature BindLogLevel expects. The text is already complete when it arrives
    // there.
    BindLogLevel<&Log::Info<>>(log, "Info");
    BindLogLevel<&Log::Warning<>>(log, "Warning");
    BindLogLevel<&Log::Error<>>(log, "Error");
    BindLogLevel<&Log::Fatal<>>(log, "Fatal");
}

void BindHelpers(Lua::Module& module)
{
    // Both calls, with a table of "a" and "b" or with "a" and "b" loose, end in the same two
    // arguments. There is no HasHelper check as in logging, since the script needs the result
    // either way.
    module.Static("TextUtil")
        .Function("Format", [](const NullableString& format, const FormatList& args) { return Format(format, args); })
        .Function("Format", [](const NullableString& format, const FormatRest& args) { return Format(format, args); });

    module.Static("TimeUtil")
        .Function("TimeStamp", &TimeUtil::TimeStamp)
        .Function("TimeStampMilliseconds", &TimeUtil::TimeStampMilliseconds)
        .Function("DecimalTimeStamp", &TimeUtil::DecimalTimeStamp);

    module.Static("MathUtil")
        .Function("IsRectAndCircleInterect", &MathUtil::IsRectAndCircleInterect)
        .Function("IsRectAndRectInterect", &MathUtil::IsRectAndRectInterect)
        .Function("GetLine2DInterectPoint", &MathUtil::GetLine2DInterectPoint);

    module.Static("LogUtil").Function("GetStacksInfo", &LogUtil::GetStacksInfo);
}

} // namespace

// Entry point for the kernel bindings. It uses the same module name as BindEngineUtil, so scripts
// see both sets under Trunel.
void BindKernel(Lua::Api& api)
{
    Lua::Module module(api, "Trunel");
    BindCore(module);
    BindConfig(module);
    BindFiles(module);
    BindLog(module);
    BindHelpers(module);
}

} // namespace Trunel::Bindings
