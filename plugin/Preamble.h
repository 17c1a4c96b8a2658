// The first thing every export does.
#pragma once
#include "plugin/PluginApi.h"

void Preamble(int stringSize, char* variables, StackEntry** stackTop, ExtraParameters* extra);
