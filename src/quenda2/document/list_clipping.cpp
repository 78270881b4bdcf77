#include <vector>

#include "quenda2/document/clipper.h"
#include "quenda2/document/progress_stage.h"

CMyObList* CMyObList::MakeClipList(CLine* boundary, CProgressDlg* progress, int from, int to) const
{
    const CLine nowhere;
    Clipper clipper(boundary ? *boundary : nowhere);
    const ProgressStage stage{progress, from, to};
    // The dialog dispatches messages, and the host may then change the list or delete an object.
    const std::vector<CStroke*> strokes(begin(), end());
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        if (!stage.CarryOn(i, strokes.size()))
            return nullptr;
        if (CStroke::IsAlive(strokes[i]))
            clipper.Clip(*strokes[i]);
    }
    OwnedList kept = clipper.TakeKept();
    kept->SetMinMax();
    return kept.release();
}
