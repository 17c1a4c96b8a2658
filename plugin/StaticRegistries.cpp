// Both registries are made at load in this order and torn down in reverse.
#include "core/ControlRegistry.h"
#include "dialogs/DialogRegistry.h"

DialogMap DialogRegistry;
ControlMap ControlRegistry;
