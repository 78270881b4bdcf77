#include "quenda2/core/stroke_reading.h"

#include "platform/base/archive.h"

TaggedStroke ReadOwnedStroke(CArchive& ar, const CRuntimeClass* expected)
{
    CArchive::TaggedObject tagged = ar.ReadTaggedObject(expected);
    if (tagged.created)
        return {std::unique_ptr<CStroke>(static_cast<CStroke*>(tagged.created.release()))};
    if (!tagged.repeated)
        return {nullptr, true};

    // Its owner may have deleted the object, and something else may live there by now.
    if (!tagged.mayCopy || !CStroke::IsAlive(tagged.repeated) ||
        !tagged.repeated->IsKindOf(expected))
        return {};
    return {CopyOf(*static_cast<const CStroke*>(tagged.repeated))};
}
