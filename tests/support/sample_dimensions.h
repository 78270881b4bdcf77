#pragma once

#include <memory>
#include <vector>

#include "quenda2/annotations/dimensions/angle_dimension.h"
#include "quenda2/annotations/dimensions/path_dimension.h"
#include "quenda2/core/nearest_point.h"
#include "quenda2/core/object_list.h"
#include "support/dragging.h"

// One dimension of each kind, as made and never drawn.

/// From (20, 20) to (50, 60): 50 long.
inline std::unique_ptr<CSizeRadius> SampleRadius()
{
    auto dimension = std::make_unique<CSizeRadius>();
    dimension->SizeS = {20, 20};
    dimension->SizeE = {50, 60};
    return dimension;
}

/// Of (20, 20) and (50, 60), level at y = 70: 30 long.
inline std::unique_ptr<CSizeLine> SampleLinear()
{
    auto dimension = std::make_unique<CSizeLine>();
    dimension->SubS = {20, 20};
    dimension->SubE = {50, 60};
    dimension->SizeS = {20, 70};
    dimension->SizeE = {50, 70};
    return dimension;
}

/// Along (20, 20), (60, 20), (60, 40): 60 long.
inline std::unique_ptr<CSizeJntLine> SamplePath()
{
    CLine path;
    path.AddPoints({{20, 20}, {60, 20}, {60, 40}});
    return std::make_unique<CSizeJntLine>(&path);
}

/// Of radius 20 round (50, 50), shown at radius 30.
inline std::unique_ptr<CSizeArc> SampleArc(double start = 0, double end = kHalfPi)
{
    const CDPoint centre(50, 50);
    const CArc measured(&centre, 20, kOpenArc, start, end);
    auto dimension = std::make_unique<CSizeArc>(&measured);
    dimension->SetRad(30, dimension->SizeArc);
    return dimension;
}

/// At (50, 50), from (60, 50) to (50, 80): a right angle, shown at radius 30.
inline std::unique_ptr<CSizeAngle> SampleAngle()
{
    const CDPoint vertex(50, 50);
    const CDPoint first(60, 50);
    const CDPoint second(50, 80);
    return std::make_unique<CSizeAngle>(&vertex, &first, &second);
}

inline std::vector<std::unique_ptr<CSizeObj>> SampleDimensions()
{
    std::vector<std::unique_ptr<CSizeObj>> all;
    all.push_back(SampleRadius());
    all.push_back(SampleLinear());
    all.push_back(SamplePath());
    all.push_back(SampleArc());
    all.push_back(SampleAngle());
    return all;
}

/// The text as it would be drawn now.
inline const CText& PlacedText(CSizeObj& dimension)
{
    dimension.GetMinMax();
    return *dimension.SizeText;
}

/// The exploded pieces that are single segments, in order.
inline std::vector<CVect> ExplodedSegments(CStroke& object)
{
    std::vector<CVect> segments;
    for (const CStroke* piece : OwnedList(object.TransformIntoLines())) {
        const auto* line = dynamic_cast<const CLine*>(piece);
        if (line && line->GetSize() == 2)
            segments.emplace_back(*line->GetPt(0), *line->GetPt(1));
    }
    return segments;
}
