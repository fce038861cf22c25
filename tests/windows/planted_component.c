/*
 * A tolm.dll planted where a careless loader would find it (the host's own
 * folder, the working directory) but not beside quarnex.dll. If it is ever
 * loaded, it says so on the standard error; it exports the first entry point
 * of the component so that a binding would succeed.
 */
#include <windows.h>

static void say(const char* text) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), text, (DWORD)lstrlenA(text), &written, NULL);
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    (void)instance;
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH) say("planted tolm.dll was loaded\n");
    return TRUE;
}

__declspec(dllexport) int __cdecl ReadMSR(unsigned index, unsigned value[2]) {
    (void)index;
    value[0] = value[1] = 0;
    return 0;
}
