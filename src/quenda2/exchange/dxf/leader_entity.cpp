// The LEADER entity. Its note is an entity of its own.

#include "quenda2/annotations/end_mark.h"
#include "quenda2/annotations/leaders/leader.h"
#include "quenda2/exchange/dxf/entity_attributes.h"
#include "quenda2/exchange/dxf/group_reader.h"
#include "quenda2/objects/text/text.h"

namespace {

/// 0 when the leader has no arrowhead.
constexpr int kArrowhead = 71;

}  // namespace

int CPulloutLine::SetFromDxf(CStdioFile* file, dxfLTypes* tables, CString& keyword)
{
    dxf::GroupReader group(file, keyword, GetScale());
    CDPoint vertex;
    int coordinates = 0;
    while (group.NextOfEntity()) {
        if (group.Code() == dxf::kLayerName)
            SetDxfLayer(tables, group.Text());
        else if (dxf::TakeVisibility(group, tables))
            continue;
        else if (group.Code() == kArrowhead && group.Int() == 0 && LeaderMark)
            LeaderMark->MarkType = kEndNone;
        else if (group.TakePoint(dxf::kFirstPoint, vertex) && ++coordinates % 2 == 0 && LeaderLine)
            LeaderLine->AddPt(vertex);
    }
    if (!HasLeg())
        return -1;

    // An entity that the end of the file cuts short gets a level text leg of a millimetre.
    if (group.AtEndOfFile())
        LeaderLine->AddPt(vertex.x + 1, vertex.y);
    if (LeaderText)
        LeaderText->SetOrg(vertex);
    return 1;
}
