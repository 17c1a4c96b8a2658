/*
 * One block is set aside while failure can still be reported; a later take within RegistryNodeSize
 * uses it up, a larger one leaves it reserved.
 */
#include "core/RegistryAllocator.h"
#include <new>

// Guarded by the registries' lock, like the maps.
static void* g_reservedNode = nullptr;

bool ReserveRegistryNode() {
    if (!g_reservedNode) g_reservedNode = ::operator new(RegistryNodeSize, std::nothrow);
    return g_reservedNode != nullptr;
}

void* TakeRegistryNode(size_t size) {
    void* block = g_reservedNode;
    if (!block || size > RegistryNodeSize) return ::operator new(size, std::nothrow);
    g_reservedNode = nullptr;
    return block;
}
