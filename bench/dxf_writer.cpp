/*
 * Writes a DXF file as pairs of lines, a group code and then its value: the head in the
 * constructor, entities as they are added, the end in the destructor. The file is whole only once
 * the writer is gone.
 */
#include "dxf_writer.h"

DxfWriter::DxfWriter(const std::filesystem::path& file) : out_(file)
{
    out_ << std::fixed << "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n1\n"
         << "0\nLAYER\n2\n0\n70\n0\n62\n7\n6\nCONTINUOUS\n0\nENDTAB\n0\nENDSEC\n"
         << "0\nSECTION\n2\nENTITIES\n";
}

DxfWriter::~DxfWriter()
{
    out_ << "0\nENDSEC\n0\nEOF\n";
}

void DxfWriter::Add(const Path& path)
{
    if (path.size() == 2) {
        Begin("LINE");
        Point(10, path.front());
        Point(11, path.back());
        return;
    }
    Begin("POLYLINE");
    // 66 announces that vertices follow, up to SEQEND, and 70 with 0 leaves the polyline open.
    out_ << "66\n1\n70\n0\n";
    for (const CDPoint& p : path) {
        out_ << "0\nVERTEX\n8\n0\n";
        Point(10, p);
    }
    out_ << "0\nSEQEND\n";
}

void DxfWriter::AddCircle(const CDPoint& centre, double radius)
{
    Begin("CIRCLE");
    Point(10, centre);
    out_ << "40\n" << radius << '\n';
}

void DxfWriter::AddArc(const CDPoint& centre, double radius, double fromDegrees, double toDegrees)
{
    Begin("ARC");
    Point(10, centre);
    out_ << "40\n" << radius << "\n50\n" << fromDegrees << "\n51\n" << toDegrees << '\n';
}

void DxfWriter::Begin(const char* keyword)
{
    constexpr int kColours = 6;
    // Colours run from 1 to 6 and begin again: the seventh entity has colour 1.
    out_ << "0\n" << keyword << "\n8\n0\n62\n" << 1 + count_++ % kColours << '\n';
}

void DxfWriter::Point(int code, const CDPoint& p)
{
    // Codes for y and z are 10 and 20 above that for x: 11 gives 11, 21 and 31.
    out_ << code << '\n'
         << p.x << '\n'
         << code + 10 << '\n'
         << p.y << '\n'
         << code + 20 << "\n0.0\n";
}
