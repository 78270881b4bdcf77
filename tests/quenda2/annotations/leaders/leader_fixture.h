#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/base/scoped_value.h"
#include "quenda2/core/nearest_point.h"
#include "quenda2/quenda2.h"
#include "support/dragging.h"
#include "support/polylines.h"
#include "support/recording_dc.h"
#include "support/test_host.h"

/// Characters are 4 wide and 8 high, so a letter takes 2 mm and a circle leader's radius is 5.
/// Notes stand 1 mm off the leg, and the mark is an open arrow.
class LeaderFixture : public testing::Test {
protected:
    /// A leader through exactly the points of `path`: its last leg is not stretched.
    template <class Leader, class... Arguments>
    static std::unique_ptr<Leader> Along(const Path& path, Arguments... arguments)
    {
        const CLine noPoints;
        auto leader = std::make_unique<Leader>(&noPoints, arguments...);
        for (const CDPoint& p : path)
            leader->LeaderLine->AddPt(p);
        return leader;
    }

    /// The texts among the pieces, in order.
    static std::vector<const CText*> TextsIn(const OwnedList& pieces)
    {
        std::vector<const CText*> texts;
        for (const CStroke* piece : pieces) {
            if (const auto* text = dynamic_cast<const CText*>(piece))
                texts.push_back(text);
        }
        return texts;
    }

    std::unique_ptr<RecordingDC> Drawn(CStroke& object, int mode = kDrawNormal,
                                       const CDPoint& offset = kOrigin, int whole = 1)
    {
        auto dc = std::make_unique<RecordingDC>();
        object.Draw(dc.get(), host.View(), mode, &offset, whole);
        return dc;
    }

    TestHost host;
    ScopedValue<double> width{CSizeObj::defTextXSize, 4};
    ScopedValue<double> height{CSizeObj::defTextYSize, 8};
    ScopedValue<double> spacing{CSizeObj::defTextBlank, 0};
    ScopedValue<double> gap{CSizeObj::defTextDist, 1};
    ScopedValue<int> mark{CSizeObj::defMarkSType, kEndOpenArrow};
};
