// A lock made once, when the library loads, and held only for a few
// instructions at a time.
#pragma once
#include <windows.h>

class Lock {
public:
    Lock() { InitializeCriticalSection(&section); }
    ~Lock() { DeleteCriticalSection(&section); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    CRITICAL_SECTION section;
};

// Holds a lock for the rest of the scope.
class Locked {
public:
    explicit Locked(Lock& lock_) : lock(lock_) { EnterCriticalSection(&lock.section); }
    ~Locked() { LeaveCriticalSection(&lock.section); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    Lock& lock;
};

// Both registries' and the tables they share: exports on the install thread
// change them while the window thread looks up every message. A lock guards
// a map or a table, never a skin object: objects keep the thread rule of
// core/WindowThread.h. Never held while a window procedure or a script
// function runs, nor across anything that can send a message.
extern Lock RegistryLock;
