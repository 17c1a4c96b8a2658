// The registries' node allocator. std::map cannot take a null from its
// allocator (it would build the node there), and the plug-in's allocations
// answer null when memory runs out: so an insert first sets a block aside
// with ReserveRegistryNode, under the registries' lock, and the map's one
// allocation then takes that block and cannot fail.
#pragma once
#include <stddef.h>

// A map node of either registry fits: three pointers, a colour, a key and a value.
const size_t RegistryNodeSize = 32;

// False when memory has run out; the insert must then not be made.
bool ReserveRegistryNode();
// The block set aside, or a new one (null when memory has run out).
void* TakeRegistryNode(size_t size);

template <class T>
struct RegistryAllocator {
    typedef T value_type;
    RegistryAllocator() {}
    template <class U>
    RegistryAllocator(const RegistryAllocator<U>&) {}
    T* allocate(size_t n) { return (T*)TakeRegistryNode(n * sizeof(T)); }
    void deallocate(T* block, size_t) { ::operator delete(block); }
};
template <class T, class U>
bool operator==(const RegistryAllocator<T>&, const RegistryAllocator<U>&) { return true; }
template <class T, class U>
bool operator!=(const RegistryAllocator<T>&, const RegistryAllocator<U>&) { return false; }
