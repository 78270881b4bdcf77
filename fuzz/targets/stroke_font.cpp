// The stroke font: its glyphs are read, and drawn by themselves and as a text on a plotter.

#include "quenda2/objects/text/stroke_font.h"

#include "platform/graphics/memory_dc.h"
#include "quenda2/core/view/view_info.h"
#include "quenda2/objects/text/text.h"
#include "support/stored_bytes.h"
#include "support/test_host.h"
#include "target.h"

namespace fuzz {
namespace {

/// Its full-width characters have the first offsets of the file; the others lie far behind them.
const CString& Text()
{
    static const CString text = "　、。，．A表ｱ"_sjis;
    return text;
}

void ReadGlyphs()
{
    std::vector<char> glyph(kSfontBufferSize);
    int kind = 0;
    RegSfont(Text());
    for (int left = Text().GetLength(); left >= 0; --left)
        GetSfont(&kind, glyph.data());
}

void Plot()
{
    TestHost host;
    MemoryDC paper({200, 200});
    host.ViewInfo().SetDcType(kDeviceYDown);
    host.ViewInfo().SetPenPlotter(1);
    Kv_disp(&host.ViewInfo(), &paper, Text(), 1, 1, -10, 3, 4, 0.5, 0.1, 20, 0, 30);
    CText text(Text(), {1, -10}, 3, 4, 0.5, 0, 0);
    text.Draw(&paper, host.View(), kDrawNormal, &kOrigin, 1);
}

void Run(std::string_view input)
{
    if (OpenSfont(WriteScratch("input.font", input)) != 0)
        return;
    ReadGlyphs();
    Plot();
    CloseSfont();
}

std::vector<std::string> Seeds()
{
    constexpr int kGlyphs = 5;
    // x, y and the pen code: a stroke, a closed stroke, and the end.
    constexpr int kPoints[][3] = {{0, 0, 0},    {127, 127, 1}, {10, 10, 3},
                                  {100, 10, 0}, {60, 90, 1},   {64, 64, 2}};
    return {BytesWrittenBy([&](CArchive& ar) {
        for (int glyph = 0; glyph < kGlyphs; ++glyph)
            ar << static_cast<int>(kGlyphs * sizeof(int) + glyph * sizeof(WORD));
        for (const auto& [x, y, pen] : kPoints)
            ar << static_cast<WORD>(pen << 14 | x << 7 | y);
    })};
}

const Registration kTarget({"stroke_font", Numbers::kBinary, Run, Seeds});

}  // namespace
}  // namespace fuzz
