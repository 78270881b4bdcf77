// BMP files: read and mapped as a `CDib`, and as the picture of an image object.

#include "exercise.h"
#include "platform/graphics/memory_dc.h"
#include "quenda2/document/object_store.h"
#include "quenda2/objects/image/dib.h"
#include "quenda2/objects/image/image_object.h"
#include "support/stored_bytes.h"
#include "support/test_host.h"
#include "target.h"

namespace fuzz {
namespace {

constexpr CSize kScreen(32, 32);

void Use(CDib& dib)
{
    MemoryDC screen(kScreen);
    dib.UsePalette(&screen);
    dib.Draw(&screen, {-3, 2}, kScreen);
    const std::unique_ptr<CBitmap> bitmap(dib.CreateBitmap(&screen));
    // Each round works on the image as the one before left it, then writes it out and loads those
    // bytes into a fresh CDib.
    for (const int compress : {0, 1}) {
        dib.Compress(&screen, compress);
        CDib again;
        LoadFromBytes(again, StoredBytes(dib));
    }
}

void UseAsImage(const CString& path, std::string_view input)
{
    auto image = std::make_unique<CImageObject>();
    if (!image->LoadImageA(path))
        return;
    image->SetRightTop({70, 60});
    TestHost host;
    // The list takes over the raw pointer that release gives up, so the image belongs to the host
    // from here on.
    host.Store().StrokeList.AddTail(image.release());
    Exercise(host, input);
}

void Run(std::string_view input)
{
    CMemFile file(input);
    if (CDib dib; dib.Read(&file))
        Use(dib);
    const CString path = WriteScratch("input.bmp", input);
    // This CDib is gone at the end of the if statement, before the same path is loaded again
    // below.
    if (CDib dib; dib.AttachMapFile(path))
        Use(dib);
    // The other formats are their codecs' own business.
    if (input.starts_with("BM"))
        UseAsImage(path, input);
}

std::vector<std::string> Seeds()
{
    MemoryDC screen(kScreen);
    std::vector<std::string> seeds;
    for (const int depth : {1, 4, 8, 16, 24, 32}) {
        CDib dib({11, 3}, depth);
        dib.CreateSection();
        // Counting bytes fill the first half, where neighbours therefore differ; the rest stays as
        // CreateSection left it.
        for (DWORD index = 0; index < dib.ImageSize / 2; ++index)
            dib.Bits[index] = static_cast<BYTE>(index);
        seeds.push_back(StoredBytes(dib));
        // A depth gives a second seed only when Compress reports success, so there are six to
        // twelve seeds.
        if (dib.Compress(&screen))
            seeds.push_back(StoredBytes(dib));
    }
    return seeds;
}

const Registration kTarget({"bitmap", Numbers::kBinary, Run, Seeds});

}  // namespace
}  // namespace fuzz
