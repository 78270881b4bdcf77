/*
 * Supplies the Windows integer names on top of the standard fixed-width types, with constexpr
 * helpers that pack small numbers into a larger one and take them out again.
 */
#pragma once

#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using UINT = std::uint32_t;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;

// These hold a pointer as well as a number.
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

#ifndef TRUE
#define FALSE 0
#define TRUE 1
#endif

constexpr WORD LOWORD(DWORD_PTR value)
{
    return static_cast<WORD>(value);
}

constexpr WORD HIWORD(DWORD_PTR value)
{
    // Bits above the lower 32 of a wide value are dropped by the cast.
    return static_cast<WORD>(value >> 16);
}

constexpr DWORD MAKELONG(int low, int high)
{
    // The high half becomes unsigned before the shift, so its top bit cannot run into the sign of
    // an int. MAKELONG(-1, 1) is 0x0001FFFF.
    return static_cast<WORD>(low) | DWORD{static_cast<WORD>(high)} << 16;
}

/// A colour, with red in the low byte.
using COLORREF = std::uint32_t;

/// Keeps the low byte of each component.
constexpr COLORREF RGB(int red, int green, int blue)
{
    return static_cast<COLORREF>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}

constexpr BYTE GetRValue(COLORREF colour)
{
    return static_cast<BYTE>(colour);
}

constexpr BYTE GetGValue(COLORREF colour)
{
    return static_cast<BYTE>(colour >> 8);
}

constexpr BYTE GetBValue(COLORREF colour)
{
    return static_cast<BYTE>(colour >> 16);
}

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
// Its top byte is set, which RGB leaves at 0, so it equals no colour made there.
constexpr COLORREF kNoColor = 0xFFFFFFFF;
