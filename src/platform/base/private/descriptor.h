#pragma once

#include <utility>

#include <unistd.h>

/// Owns a file descriptor. A negative number, the result of a failed call, is none.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor other) noexcept
    {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor()
    {
        if (IsOpen())
            close(number_);
    }

    bool IsOpen() const { return number_ >= 0; }
    operator int() const { return number_; }
    explicit operator bool() const = delete;

private:
    int number_;
};
