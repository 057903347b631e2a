// Entry point of the plug-in on Windows. All start-up work happens in the
// global constructors, which run before it; it only reports success.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
    return TRUE;
}
