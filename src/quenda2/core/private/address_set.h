#pragma once

#include <bitset>
#include <cstdint>
#include <unordered_map>

/// A set of object addresses, one bit for each. The drawing loop asks about every object, and
/// objects made one after another lie on the same page, so nearly every call tests a single bit.
class AddressSet {
public:
    void Insert(const void* address) { PageOf(address).set(SlotOf(address)); }
    void Erase(const void* address) { PageOf(address).reset(SlotOf(address)); }
    bool Contains(const void* address)
    {
        return Number(address) % kAlignment == 0 && PageOf(address).test(SlotOf(address));
    }

private:
    static constexpr std::uintptr_t kAlignment = alignof(void*);
    static constexpr std::uintptr_t kPageSize = 1 << 18;
    using Page = std::bitset<kPageSize / kAlignment>;

    static std::uintptr_t Number(const void* address)
    {
        return reinterpret_cast<std::uintptr_t>(address);
    }
    static std::size_t SlotOf(const void* address)
    {
        return Number(address) % kPageSize / kAlignment;
    }
    Page& PageOf(const void* address)
    {
        const std::uintptr_t number = Number(address) / kPageSize;
        if (!lastPage_ || number != lastNumber_) {
            lastPage_ = &pages_[number];
            lastNumber_ = number;
        }
        return *lastPage_;
    }

    std::unordered_map<std::uintptr_t, Page> pages_;
    Page* lastPage_ = nullptr;
    std::uintptr_t lastNumber_ = 0;
};
