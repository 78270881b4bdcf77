// Draws the walls of a flat, stores and loads them, and measures the rooms that they enclose.

#include <iostream>

#include <quenda2/quenda2.h>

int main()
{
    // Paper millimetres: at 1:100, one of them is 0.1 m.
    auto* outline = new CLine;
    outline->AddPoints({{0, 0}, {80, 0}, {80, 50}, {0, 50}, {0, 0}});
    auto* partition = new CLine;
    partition->AddPoints({{30, 0}, {30, 50}});

    CObjManage drawing;  // owns what is added to it
    drawing.AddTail(outline, 0);
    drawing.AddTail(partition, 0);
    drawing.CountOneUp();

    CMemFile file;
    CArchive out(&file, CArchive::store);
    drawing.Serialize(out);
    out.Close();

    file.Seek(0, CFile::begin);
    CArchive in(&file, CArchive::load);
    CObjManage loaded;
    loaded.Serialize(in);

    OwnedList rooms;
    MakePolygon(loaded.GetStrokeList(), 0, rooms.get());
    for (const CStroke* room : rooms)
        std::cout << static_cast<const CLine*>(room)->GetArea() / 100 << " m2\n";
}
