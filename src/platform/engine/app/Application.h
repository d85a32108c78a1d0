#pragma once

#include "platform/engine/core/Host.h"

#include <string>

namespace Trunel::Engine {

class Application {
public:
    static RuntimePlatform GetPlatform();

    // Absolute, and without a trailing "/".
    static std::string GetDataPath();
    static std::string GetPersistentDataPath();
    static std::string GetStreamingAssetsPath();

    /// Frames a second that the main loop aims at; 0 or less leaves it to the platform.
    static int GetTargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Hands the URL to the platform's default handler. No shell sees it. A failure goes to the console.
    static void OpenURL(const std::string& url);

    /// Returns the free pages of the heap to the system, where the C library can.
    static void TrimMemory();
    /// From now on, a block of a mebibyte or more, such as a decoded image, has pages of its own, which go back to the
    /// system as soon as it is freed. For the process, and best before its threads start.
    static void ReturnLargeBlocksWhenFreed();

    /// Asks the main loop to quit after this frame.
    static void Quit();
    static bool IsQuitRequested();
};

} // namespace Trunel::Engine
