#include "host/files/drawing_scale.h"

namespace host {

std::optional<int> NextStandardScale(int scale)
{
    if (scale < 1)
        return 1;
    // From 1, 2 or 5 times a power of ten the next is 2, 5 or 10 times it; anything between goes
    // to the next of those above it.
    for (long long power = 1; power <= kLargestStandardScale; power *= 10) {
        for (const int step : {1, 2, 5}) {
            if (step * power > scale && step * power <= kLargestStandardScale)
                return static_cast<int>(step * power);
        }
    }
    return std::nullopt;
}

int FittingStandardScale(const Extent& extent, int scale, double width, double height)
{
    const double realWidth = (extent.maxX - extent.minX) * scale;
    const double realHeight = (extent.maxY - extent.minY) * scale;
    int fitting = 1;
    while (!(realWidth / fitting <= width && realHeight / fitting <= height)) {
        const std::optional<int> next = NextStandardScale(fitting);
        if (!next)
            break;
        fitting = *next;
    }
    return fitting;
}

bool Fits(const Extent& extent, double width, double height)
{
    return extent.maxX - extent.minX <= width && extent.maxY - extent.minY <= height;
}

}  // namespace host
