// Work on a second thread while this one goes on handling its windows'
// messages, as an installer's install thread runs beside its window thread.
#pragma once
#include <windows.h>
#include <functional>

// Runs `work` on a new thread. Meanwhile this thread calls `eachTurn` (if
// any) and dispatches its messages, so the messages the work sends to this
// thread's windows are answered. True when the work ended within `limitMs`;
// after a false it may still run, and it keeps what it was given.
bool RunOnSecondThread(const std::function<void()>& work, const std::function<void()>& eachTurn = nullptr,
                       DWORD limitMs = 60000);

// Dispatches this thread's messages that are waiting; returns at once.
void DispatchWaiting();
