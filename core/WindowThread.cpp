#include "core/WindowThread.h"
#include "core/ControlRegistry.h"
#include "core/Lock.h"

namespace {

enum WorkState { Waiting, Running, Done };

struct Request {
    WindowWork work;
    void* context;
    WorkState state;
    WPARAM serial;
    Request* next;
};

// Requests sent and not yet taken, under RegistryLock. The window's thread
// finds a request only through this list, so one that came too late (its
// sender gave up and returned) is never read. Windows still delivers such a
// message, and a later request may sit at the same address: the serial,
// sent beside the address, tells them apart.
Request* g_waiting = nullptr;
WPARAM g_lastSerial = 0;
UINT g_workMessage = 0;

// Under the lock.
bool Unlink(Request* request, WPARAM serial) {
    for (Request** at = &g_waiting; *at; at = &(*at)->next)
        if (*at == request && request->serial == serial) {
            *at = request->next;
            return true;
        }
    return false;
}

}  // namespace

bool IsWindowWorkMessage(UINT message) { return message && message == g_workMessage; }

bool RunOnWindowThread(HWND window, WindowWork work, void* context) {
    return RunOnWindowThreadBy(window, work, context, GetTickCount() + 5000);
}

bool RunOnWindowThreadBy(HWND window, WindowWork work, void* context, DWORD deadline) {
    DWORD owner = GetWindowThreadProcessId(window, nullptr);
    if (!owner) return false;
    if (owner == GetCurrentThreadId()) {
        work(context);
        return true;
    }
    LONG left = (LONG)(deadline - GetTickCount());
    if (left <= 0) return false;
    if (!g_workMessage) g_workMessage = RegisterWindowMessageA("PomerelWindowWork");
    Request request = {work, context, Waiting, 0, nullptr};
    {
        Locked locked(RegistryLock);
        request.serial = ++g_lastSerial;
        request.next = g_waiting;
        g_waiting = &request;
    }
    // The window's thread takes sent messages whenever it waits, as the
    // installer's own calls from its install thread rely on; this thread
    // answers the messages sent to it meanwhile.
    DWORD_PTR answer;
    SendMessageTimeoutA(window, g_workMessage, request.serial, (LPARAM)&request, SMTO_NORMAL, (UINT)left, &answer);
    for (;;) {
        {
            Locked locked(RegistryLock);
            if (request.state == Done) return true;
            if (request.state == Waiting) {
                Unlink(&request, request.serial);
                return false;
            }
        }
        // Taken at the last moment and still running: it sends nothing here.
        MSG message;
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
        Sleep(1);
    }
}

void RunWindowWork(WPARAM serial, LPARAM address) {
    Request* request = (Request*)address;
    {
        Locked locked(RegistryLock);
        if (!Unlink(request, serial)) return;
        request->state = Running;
    }
    request->work(request->context);
    Locked locked(RegistryLock);
    request->state = Done;
}

bool RunSkinWork(HWND window, WindowWork work, void* context) {
    if (IsRegistered(window)) return RunOnWindowThread(window, work, context);
    work(context);
    return true;
}
