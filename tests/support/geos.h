/*
 * Wraps the reentrant C interface of GEOS so that geometries are freed at the end of their scope.
 * Polylines become lines or polygons, these are joined, intersected or polygonized into new
 * geometries, and areas and lengths are read from the results. All calls share one context.
 */
#pragma once

#include <memory>
#include <vector>

#include <geos_c.h>

#include "quenda2/objects/line/line.h"

/// GEOS, as the judge of areas and lengths.
namespace geos {

inline GEOSContextHandle_t Context()
{
    // Created on first use and finished when the program ends. The deleter needs it, so no
    // `Geometry` may outlive it, and GEOS lets just one thread at a time use a context.
    static const std::unique_ptr<GEOSContextHandle_HS, void (*)(GEOSContextHandle_t)> context(
        GEOS_init_r(), GEOS_finish_r);
    return context.get();
}

struct Deleter {
    void operator()(GEOSGeometry* geometry) const { GEOSGeom_destroy_r(Context(), geometry); }
};
using Geometry = std::unique_ptr<GEOSGeometry, Deleter>;

// The caller must hand the result to a GEOS constructor, which takes it over; nothing here frees
// it.
inline GEOSCoordSequence* CoordinatesOf(const CLine& line)
{
    GEOSCoordSequence* coordinates = GEOSCoordSeq_create_r(Context(), line.GetSize(), 2);
    for (int i = 0; i < line.GetSize(); ++i)
        GEOSCoordSeq_setXY_r(Context(), coordinates, i, line.GetPt(i)->x, line.GetPt(i)->y);
    return coordinates;
}

inline Geometry Line(const CLine& line)
{
    return Geometry(GEOSGeom_createLineString_r(Context(), CoordinatesOf(line)));
}

/// `outline` ends exactly where it starts.
inline Geometry Polygon(const CLine& outline)
{
    // Ownership moves along: the ring takes the coordinates and the polygon takes the ring, so
    // deleting the polygon frees all three.
    GEOSGeometry* ring = GEOSGeom_createLinearRing_r(Context(), CoordinatesOf(outline));
    return Geometry(GEOSGeom_createPolygon_r(Context(), ring, nullptr, 0));
}

inline Geometry Collection(std::vector<Geometry> parts)
{
    // The collection takes over the geometries but not the array of pointers. They are released
    // first, or they would be deleted twice.
    std::vector<GEOSGeometry*> released;
    for (Geometry& part : parts)
        released.push_back(part.release());
    return Geometry(GEOSGeom_createCollection_r(Context(), GEOS_GEOMETRYCOLLECTION, released.data(),
                                                static_cast<unsigned>(released.size())));
}

inline Geometry Union(const Geometry& collection)
{
    return Geometry(GEOSUnaryUnion_r(Context(), collection.get()));
}

inline Geometry Intersection(const Geometry& a, const Geometry& b)
{
    return Geometry(GEOSIntersection_r(Context(), a.get(), b.get()));
}

/// The polygons that lines enclose, whether or not they are cut at their crossings.
inline Geometry Faces(const Geometry& lines)
{
    // Polygonizing needs lines that meet at their end points. The union splits them at crossings,
    // so four long lines laid out like a '#' give the one face in the middle; uncut, they would
    // give none.
    const Geometry cut = Union(lines);
    const GEOSGeometry* input = cut.get();
    return Geometry(GEOSPolygonize_r(Context(), &input, 1));
}

// The parts still belong to `collection`: they are valid while it lives, and must not be put into
// a `Geometry`.
inline std::vector<const GEOSGeometry*> Parts(const Geometry& collection)
{
    std::vector<const GEOSGeometry*> parts(GEOSGetNumGeometries_r(Context(), collection.get()));
    for (std::size_t i = 0; i < parts.size(); ++i)
        parts[i] = GEOSGetGeometryN_r(Context(), collection.get(), static_cast<int>(i));
    return parts;
}

inline double Area(const Geometry& geometry)
{
    double area = 0;
    GEOSArea_r(Context(), geometry.get(), &area);
    return area;
}

/// The area of a polygon with its holes filled.
inline double ShellArea(const GEOSGeometry* polygon)
{
    // The ring belongs to `polygon`, while the new polygon takes over its shell, so it needs a
    // copy. A square of 10 with a square hole of 2 gives 100, where `Area` would give 96.
    GEOSGeometry* shell = GEOSGeom_clone_r(Context(), GEOSGetExteriorRing_r(Context(), polygon));
    return Area(Geometry(GEOSGeom_createPolygon_r(Context(), shell, nullptr, 0)));
}

inline double Length(const Geometry& geometry)
{
    double length = 0;
    GEOSLength_r(Context(), geometry.get(), &length);
    return length;
}

}  // namespace geos
