/*
 * Starts the program: sets up console and COM, describes the project, opens the window and runs
 * the message loop until it closes.
 */
#include "AppWindow.h"
#include "Console.h"
#include "MessageLoop.h"
#include "ProjectDescription.h"

#include <windows.h>

#include <objbase.h>

#include <cstdlib>
#include <memory>

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, wchar_t *, int)
{
    kestova::host::attachConsole();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    kestova::host::MessageLoop loop;
    kestova::host::ProjectDescription project(L"data");
    project.entryArguments = kestova::host::commandLineArguments();

    auto window = std::make_unique<kestova::host::AppWindow>(loop, project);
    if (!window->create(L"Kestova", {10, 10}, {1024, 480})) {
        window.reset();
        return EXIT_FAILURE;
    }
    // Without this, closing the window would post no quit message and loop.run() would not return.
    window->setQuitOnClose(true);
    loop.run();

    CoUninitialize();
    window.reset();
    return EXIT_SUCCESS;
}
