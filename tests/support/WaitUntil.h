// Waiting for what real input or another thread brings about: a condition,
// checked while this thread's messages are dispatched, never a fixed time.
#pragma once
#include <windows.h>
#include <functional>

// Dispatches this thread's messages until `condition` holds or `limitMs`
// passed; answers whether it held.
bool WaitUntil(const std::function<bool()>& condition, int limitMs = 10000);
// Waits until this thread has taken a message with the pointer at (x, y):
// input sent before that point has been dispatched to its windows.
bool WaitForPointerSeen(int x, int y, int limitMs = 10000);
// Whether no part of the window or of its children waits for a paint.
bool Painted(HWND window);
