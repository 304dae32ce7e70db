#pragma once
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "pxlkit/core/Memory.h"
#include "pxlkit/core/PxlException.h"

// The dynamic array of the whole system: {items, count}, no capacity reserve.
// Storage comes from ResizeMemFun (zero-filled) and may be moved bitwise when it
// grows, so element types must not point into themselves. Types with
// constructors and destructors get them run; plain types are copied raw.
template <class T, class I = int>
class CLista {
    static constexpr bool kPlainCopy = std::is_trivially_copyable_v<T>;
    static constexpr bool kPlainDestroy = std::is_trivially_destructible_v<T>;
    // Zero bytes already are the initial value of a trivially constructible type.
    static constexpr bool kPlainConstruct = std::is_trivially_default_constructible_v<T>;

public:
    T* items = nullptr;
    I count = 0;

    CLista() = default;
    // A count of 0 or less gives an empty list.
    explicit CLista(I n)
    {
        if (n > 0)
            SetSize(n);
    }
    CLista(const CLista& other) { CopyFrom(other); }
    CLista& operator=(const CLista& other)
    {
        if (this != &other)
            CopyFrom(other);
        return *this;
    }
    ~CLista() { RemoveAll(); }

    void SetSize(I n)
    {
        int32_t bytes = ByteSize(n);
        while (count > n) {
            --count;
            if constexpr (!kPlainDestroy)
                items[count].~T();
        }
        try {
            ResizeMemFun(items, bytes);
        } catch (...) {
            count = 0;   // the storage is gone with the failed reallocation
            throw;
        }
        if constexpr (!kPlainConstruct) {
            for (; count < n; ++count)
                new (&items[count]) T();
        }
        count = n;
    }

    void Add(const T& value)
    {
        // The value may live in this list; take it before the storage moves.
        if constexpr (kPlainCopy) {
            alignas(T) unsigned char copy[sizeof(T)];
            std::memcpy(copy, &value, sizeof(T));
            SetSize(count + 1);
            std::memcpy(static_cast<void*>(&items[count - 1]), copy, sizeof(T));
        } else {
            T copy(value);
            SetSize(count + 1);
            items[count - 1] = copy;
        }
    }

    T* AddNew()
    {
        SetSize(count + 1);
        return &items[count - 1];
    }

    void Append(const T* source, I n)
    {
        static_assert(kPlainCopy, "Append copies raw values");
        if (n <= 0)
            return;
        // The source may be part of this list.
        ptrdiff_t inside = -1;
        if (items && source >= items && source < items + count)
            inside = source - items;
        I old = count;
        SetSize(count + n);
        if (inside >= 0)
            source = items + inside;
        std::memmove(static_cast<void*>(items + old), source, sizeof(T) * static_cast<size_t>(n));
    }

    void RemoveAll()
    {
        if constexpr (!kPlainDestroy) {
            while (count > 0)
                items[--count].~T();
        }
        if (items) {
            MemFreeFun(items);
            items = nullptr;
        }
        count = 0;
    }

    // Indexes outside the list throw instead of reaching past the storage.
    T& operator[](I i)
    {
        CheckIndex(i);
        return items[i];
    }
    const T& operator[](I i) const
    {
        CheckIndex(i);
        return items[i];
    }

private:
    static int32_t ByteSize(I n)
    {
        if (n < 0 || static_cast<uint64_t>(n) * sizeof(T) > 0x7FFFFFFFull)
            throw CPxlException("ResizeMemFun", kPxlErrorOutOfMemory);
        return static_cast<int32_t>(static_cast<uint64_t>(n) * sizeof(T));
    }

    void CheckIndex(I i) const
    {
        if (i < 0 || i >= count)
            throw CPxlException("", kPxlErrorGeneral);
    }

    void CopyFrom(const CLista& other)
    {
        SetSize(other.count);
        if constexpr (kPlainCopy) {
            if (count)
                std::memcpy(static_cast<void*>(items), other.items, sizeof(T) * static_cast<size_t>(count));
        } else {
            for (I i = 0; i < count; ++i)
                items[i] = other.items[i];
        }
    }
};

// Exchanges two lists' items without copying them.
template <class T, class I> void SwapLists(CLista<T, I>& a, CLista<T, I>& b)
{
    std::swap(a.items, b.items);
    std::swap(a.count, b.count);
}
