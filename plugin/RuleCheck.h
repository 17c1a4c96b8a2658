// Rules the comments state ("window thread only", "depth 0 at delete"),
// checked in the test builds whose freed memory faults (x86-*-poison): there
// a breach faults at once, where the tests see it. Shipped builds check
// nothing: the condition is not even evaluated.
#pragma once

// Set at load by the poisoning builds' entry point (exports/DllMain.cpp).
extern bool g_checkRules;

#define CHECK_RULE(holds)                                \
    do {                                                 \
        if (g_checkRules && !(holds)) __builtin_trap();  \
    } while (0)
