/*
 * Damages the numbers in an input without knowing its format. In text it finds runs of the
 * characters that numbers are written with; in binary data it takes for numbers the bytes that
 * read as one of a usual size. A chosen field then gets an extreme value or the bytes of another
 * field. All choices come from an engine started with the given seed, so the same arguments give
 * the same result.
 */
#include "mutation.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "platform/base/numbers.h"

namespace fuzz {
namespace {

using Limits = std::numeric_limits<double>;
using Random = std::mt19937;

// clang-format off
constexpr double kExtremes[] = {
    0, Limits::denorm_min(), 1e-300, 1e-100, 1e-15, 1e-9, 1e-6, 1e-3,
    1, 2, 3, 4, 5, 8, 16, 90, 180, 255, 256, 360, 65535, 1e6, 1e8, INT_MAX, 1e10, 1e13, 1e17,
    1e100, 1e154, 1e300, Limits::max(), Limits::infinity(), Limits::quiet_NaN(),
};
// clang-format on

/// Where a number lies in the input.
struct Field {
    std::size_t start;
    std::size_t size;
};

template <class Items>
auto OneOf(const Items& items, Random& random)
{
    // There must be at least one item, or the remainder would divide by zero. MutateNumber returns
    // early for that reason.
    return items[random() % std::size(items)];
}

double Extreme(Random& random)
{
    const double size = OneOf(kExtremes, random);
    return random() % 3 == 0 ? -size : size;
}

template <class Number>
std::string BytesOf(Number number)
{
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

/// Whether the bytes from `start` on read as a number of a size between `low` and `high`.
template <class Number>
bool LooksLike(std::string_view input, std::size_t start, double low, double high)
{
    Number number;
    if (start + sizeof number > input.size())
        return false;
    // Copied, because a number may start at any byte and need not be aligned.
    std::memcpy(&number, &input[start], sizeof number);
    const double size = std::abs(static_cast<double>(number));
    // NaN fails both comparisons and so is never taken for a field.
    return size >= low && size <= high;
}

std::vector<Field> BinaryFields(std::string_view input)
{
    constexpr double kUsualMost = 1e6;
    constexpr double kUsualMostInt = 255;
    std::vector<Field> fields;
    // Each byte is tried as a start, so fields may overlap. Zero is below both ranges, which keeps
    // long runs of zero bytes out of the list. On a little-endian machine an int 5 followed by
    // four zero bytes reads as a tiny double far below 1e-6, and is therefore found as an int.
    for (std::size_t start = 0; start < input.size(); ++start) {
        if (LooksLike<double>(input, start, 1 / kUsualMost, kUsualMost))
            fields.push_back({start, sizeof(double)});
        else if (LooksLike<int>(input, start, 1, kUsualMostInt))
            fields.push_back({start, sizeof(int)});
    }
    return fields;
}

std::vector<Field> TextFields(std::string_view input)
{
    std::vector<Field> fields;
    for (std::size_t end = 0;;) {
        const std::size_t start = input.find_first_of("-0123456789", end);
        if (start == std::string_view::npos)
            return fields;
        // "x-1.5e3,20" gives the fields "-1.5e3" and "20". When the number reaches the end of the
        // input, the search returns npos and the size takes its place. The first character always
        // belongs to the run, so the loop moves on.
        end = std::min(input.find_first_not_of("-+.e0123456789", start), input.size());
        fields.push_back({start, end - start});
    }
}

std::string BinaryExtreme(std::size_t size, Random& random)
{
    const double value = Extreme(random);
    // An int field gets the value cut to an int, so the replacement is as long as the field and
    // the bytes after it stay in place.
    return size == sizeof value ? BytesOf(value) : BytesOf(TruncateToInt(value));
}

std::string TextExtreme(Random& random)
{
    // The shortest form of a double takes at most 24 characters, as in "-1.7976931348623157e+308".
    char text[32];
    return {text, std::to_chars(text, std::end(text), Extreme(random)).ptr};
}

}  // namespace

bool MutateNumber(std::string& input, Numbers numbers, unsigned seed)
{
    const bool isText = numbers == Numbers::kText;
    const std::vector<Field> fields = isText ? TextFields(input) : BinaryFields(input);
    if (fields.empty())
        return false;

    Random random(seed);
    const Field field = OneOf(fields, random);
    const Field other = OneOf(fields, random);
    std::string value = isText ? TextExtreme(random) : BinaryExtreme(field.size, random);
    // One time in four another field's value is used, as when "10,250" becomes "250,250". Binary
    // fields must be of the same size for this, or everything behind them would shift. Both
    // choices may fall on the same field, which changes nothing.
    if (random() % 4 == 0 && (isText || other.size == field.size))
        value = input.substr(other.start, other.size);
    input.replace(field.start, field.size, value);
    return true;
}

std::string Damaged(std::string input, Numbers numbers, unsigned seed)
{
    constexpr unsigned kMostChanges = 4;
    Random random(seed);
    // One to four changes: seed 6 gives 3.
    for (unsigned left = 1 + seed % kMostChanges; left > 0; --left) {
        // A quarter of the changes hit a single byte, and so do those for which no number is
        // found. The fields are searched anew each time, since an earlier change may have moved or
        // destroyed them.
        if (random() % 4 == 0 || !MutateNumber(input, numbers, static_cast<unsigned>(random()))) {
            // The input has to hold at least one byte here.
            const std::size_t at = random() % input.size();
            input[at] = static_cast<char>(random());
        }
    }
    return input;
}

}  // namespace fuzz
