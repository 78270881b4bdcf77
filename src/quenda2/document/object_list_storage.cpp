/*
 * Writes an object list to an archive and reads one back. Storing first decides, from the document
 * version and the kind of each object, whether it goes in as itself, as simpler pieces or not at
 * all. The results are collected before anything is written, because the count comes ahead of the
 * objects. Loading fills a separate owning list and moves it into the target at the end, so a read
 * that throws hands over nothing.
 */
#include <memory>
#include <vector>

#include "platform/base/archive.h"
#include "quenda2/annotations/leaders/leader.h"
#include "quenda2/core/document_version.h"
#include "quenda2/core/object_list.h"
#include "quenda2/core/stroke_reading.h"
#include "quenda2/objects/curve/spline.h"

namespace {

enum class StoredForm { kItself, kPieces, kLeftOut };

/// What the readers of a version can take of an object.
StoredForm FormIn(int version, const CStroke& stroke)
{
    if (version >= kVersionNewest)
        return StoredForm::kItself;

    switch (stroke.GetStrokeType()) {
        case kKindPointMark:
            return version < kVersionFillsAndPointMarks ? StoredForm::kLeftOut
                                                        : StoredForm::kItself;
        // The newest version has returned above, so images are left out just from kVersionBalloons
        // up to the version before kVersionNewest.
        case kKindImage:
            return version >= kVersionBalloons ? StoredForm::kLeftOut : StoredForm::kItself;
        case kKindCurve: {
            const bool isOpenBezier =
                static_cast<const CSpline&>(stroke).GetSplineType() == kOpenBezier;
            return version >= kVersionBalloons && isOpenBezier ? StoredForm::kPieces
                                                               : StoredForm::kItself;
        }
        case kKindLeader: {
            const bool isBalloon =
                static_cast<const CPulloutLine&>(stroke).GetPulloutType() == kLeaderBalloon;
            return version < kVersionBalloons && isBalloon ? StoredForm::kPieces
                                                           : StoredForm::kItself;
        }
        default: return StoredForm::kItself;
    }
}

/// The archive keeps the pieces, because it knows the objects it has written by their addresses.
const CMyObList& PiecesToStore(CStroke& stroke, CArchive& ar)
{
    // Measuring brings a curve's locus up to date: an edit or a preview may have left it behind.
    stroke.GetMinMax();
    const auto pieces = std::make_shared<const OwnedList>(stroke.TransformIntoLines());
    // The reference returned stays good because the archive now holds a share; the local pointer
    // ends with this function.
    ar.Retain(pieces);
    return **pieces;
}

void Store(const CMyObList& list, CArchive& ar)
{
    const int version = CurrentDocumentVersion();
    std::vector<const CStroke*> stored;
    stored.reserve(static_cast<std::size_t>(list.GetCount()));
    for (CStroke* stroke : list) {
        const StoredForm form = FormIn(version, *stroke);
        if (form == StoredForm::kItself) {
            stored.push_back(stroke);
        } else if (form == StoredForm::kPieces) {
            const CMyObList& pieces = PiecesToStore(*stroke, ar);
            stored.insert(stored.end(), pieces.begin(), pieces.end());
        }
    }

    // The count is that of the objects written, not of the list: three objects, of which one is
    // kept, one becomes 4 pieces and one is left out, give 5.
    ar.WriteCount(static_cast<DWORD>(stored.size()));
    for (const CStroke* stroke : stored)
        ar.WriteObject(stroke);
}

OwnedList Load(CArchive& ar)
{
    OwnedList loaded;
    for (DWORD remaining = ar.ReadCount(); remaining > 0; --remaining) {
        // A null tag ends the list even if the count promises more, and what was read before it is
        // kept.
        TaggedStroke tagged = ReadOwnedStroke(ar, RUNTIME_CLASS(CStroke));
        if (tagged.isNullTag)
            break;
        // Ownership passes to the list here, so from now on the object is reached through the
        // pointer that Add returns.
        CStroke* stroke = loaded.Add(std::move(tagged.stroke));
        if (stroke && stroke->GetStrokeType() == kKindCurve)
            static_cast<CSpline*>(stroke)->SetLocusArray(&kOrigin, 1);
    }
    return loaded;
}

}  // namespace

void CMyObList::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        Store(*this, ar);
    else
        Load(ar).MoveTo(*this);
}
