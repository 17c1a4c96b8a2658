// The first thing every export does.
#pragma once
#include "plugin/PluginApi.h"

void Preamble(int stringSize, PluginChar* variables, StackEntry** stackTop, ExtraParameters* extra);
