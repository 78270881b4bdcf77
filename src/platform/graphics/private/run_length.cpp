#include "platform/graphics/private/run_length.h"

#include <algorithm>

// The data is made of pairs of bytes. A pair is a count and a byte of pixels to repeat, or 0 and an
// escape. An escape of 3 or more counts the literal pixels that follow, padded to a whole pair.

namespace {

enum Escape : BYTE { kEndOfRow, kEndOfBitmap, kJump, kFewestLiterals };

constexpr int kLongestRun = 255;

/// Packs a row at a time. Each pixel is read once, and what the choices need to know about the
/// pixels ahead is worked out backwards over the row beforehand, so packing is linear in the
/// pixels.
class Packer {
public:
    explicit Packer(const CBitmap& bitmap)
        : bitmap_(bitmap), nibbles_(bitmap.GetBPP() == 4), width_(bitmap.GetWidth())
    {
        pixels_.resize(width_);
        sameAhead_.resize(width_);
        nextRun_.resize(width_ + std::size_t{1});
    }

    std::vector<BYTE> Pack()
    {
        for (int y = bitmap_.GetHeight() - 1; y >= 0; --y) {
            LookAlong(y);
            for (int x = 0; x < width_;) {
                const int literals = LiteralsAt(x);
                x += literals >= kFewestLiterals ? PutLiterals(x, literals) : PutRun(x);
            }
            PutPair(0, y > 0 ? kEndOfRow : kEndOfBitmap);
        }
        return std::move(packed_);
    }

private:
    /// Reads row `y`, and for each pixel how many equal ones start there and where the next run
    /// that is worth a pair starts.
    void LookAlong(int y)
    {
        const std::span<const BYTE> row = bitmap_.Row(y);
        for (int x = 0; x < width_; ++x)
            pixels_[x] = nibbles_ ? row[x / 2] >> (x % 2 == 0 ? 4 : 0) & 0xF : row[x];
        nextRun_[width_] = width_;
        for (int x = width_ - 1; x >= 0; --x) {
            const bool continues = x + 1 < width_ && pixels_[x + 1] == pixels_[x];
            sameAhead_[x] = continues ? sameAhead_[x + 1] + 1 : 1;
            nextRun_[x] = sameAhead_[x] >= kFewestLiterals ? x : nextRun_[x + 1];
        }
    }

    int RoomAt(int x) const { return std::min(kLongestRun, width_ - x); }
    int RunAt(int x) const { return std::min(sameAhead_[x], RoomAt(x)); }

    /// The pixels before the next run that is worth a pair.
    int LiteralsAt(int x) const
    {
        const int count = std::min(nextRun_[x] - x, RoomAt(x));
        // Some readers stumble over half a byte.
        return nibbles_ ? count & ~1 : count;
    }

    int PutRun(int x)
    {
        const int count = RunAt(x);
        const BYTE pixel = pixels_[x];
        PutPair(count, nibbles_ ? pixel << 4 | pixel : pixel);
        return count;
    }

    int PutLiterals(int x, int count)
    {
        PutPair(0, count);
        for (int i = x; i < x + count; i += nibbles_ ? 2 : 1)
            packed_.push_back(nibbles_ ? pixels_[i] << 4 | pixels_[i + 1] : pixels_[i]);
        packed_.resize(packed_.size() + packed_.size() % 2);
        return count;
    }

    void PutPair(int first, int second)
    {
        packed_.push_back(static_cast<BYTE>(first));
        packed_.push_back(static_cast<BYTE>(second));
    }

    const CBitmap& bitmap_;
    bool nibbles_;
    int width_;
    std::vector<BYTE> pixels_;
    std::vector<int> sameAhead_;  ///< Equal pixels from here on, this one included.
    std::vector<int> nextRun_;    ///< The first place from here on where a run is worth a pair.
    std::vector<BYTE> packed_;
};

class Unpacker {
public:
    Unpacker(std::span<const BYTE> packed, CBitmap& bitmap)
        : rest_(packed), bitmap_(bitmap), nibbles_(bitmap.GetBPP() == 4), y_(bitmap.GetHeight() - 1)
    {}

    void Unpack()
    {
        while (y_ >= 0 && rest_.size() >= 2) {
            const auto pair = Take(2);
            if (pair[0] == 0)
                Obey(pair[1]);
            for (int i = 0; i < pair[0]; ++i)
                Put(pair[1], i);
        }
    }

private:
    void Obey(BYTE escape)
    {
        if (escape == kEndOfRow) {
            x_ = 0;
            --y_;
        } else if (escape == kEndOfBitmap) {
            rest_ = {};
        } else if (escape != kJump) {
            PutLiterals(escape);
        } else if (const auto jump = Take(2); jump.size() == 2) {
            x_ = std::min(x_ + jump[0], bitmap_.GetWidth());
            y_ -= jump[1];
        }
    }

    void PutLiterals(int count)
    {
        const int perByte = nibbles_ ? 2 : 1;
        const int size = (count + perByte - 1) / perByte;
        const auto literals = Take(size + size % 2);
        for (int i = 0; i < count && i / perByte < std::ssize(literals); ++i)
            Put(literals[i / perByte], i);
    }

    /// Puts the pixel that `byte` holds for that place in a run.
    void Put(BYTE byte, int place)
    {
        if (x_ < bitmap_.GetWidth())
            bitmap_.SetIndex(x_++, y_, nibbles_ && place % 2 == 0 ? byte >> 4 : byte);
    }

    std::span<const BYTE> Take(std::size_t count)
    {
        const auto taken = rest_.first(std::min(count, rest_.size()));
        rest_ = rest_.subspan(taken.size());
        return taken;
    }

    std::span<const BYTE> rest_;
    CBitmap& bitmap_;
    bool nibbles_;
    int x_ = 0;
    int y_;
};

}  // namespace

std::vector<BYTE> PackRuns(const CBitmap& bitmap)
{
    return Packer(bitmap).Pack();
}

void UnpackRuns(std::span<const BYTE> packed, CBitmap& bitmap)
{
    Unpacker(packed, bitmap).Unpack();
}
