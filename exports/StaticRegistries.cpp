// The locks and both registries are made at load in this order and torn
// down in reverse, so the locks outlive the tables.
#include "core/ControlRegistry.h"
#include "core/ImageStore.h"
#include "core/Lock.h"
#include "dialogs/DialogRegistry.h"

Lock RegistryLock;
Lock ImageStoreLock;
DialogMap DialogRegistry;
ControlMap ControlRegistry;
