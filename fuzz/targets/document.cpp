// Stored documents: the host's file, and in it the stored form of every class.

#include "exercise.h"
#include "host/drawing_document.h"
#include "host/files/document_file.h"
#include "samples.h"
#include "support/test_host.h"
#include "target.h"

namespace fuzz {
namespace {

void Run(std::string_view input)
{
    TestHost host;
    try {
        host::LoadDocument(host.Document(), WriteScratch("input.qnd", input));
    } catch (const std::exception&) {
        return;
    }
    Exercise(host, input);
}

/// Takes over the object. With only two line types and a layer, most of the bytes are its own.
std::string DocumentOf(CStroke* object, int version)
{
    host::DrawingDocument document;
    document.Version = version;
    document.LineTypes.Adopt(
        std::make_unique<CLineType2>("chain", kStyleDashDot, 2, kBlack, kWhite, 1));
    document.Layers.DeleteAll();
    document.Layers.AddNewLayer("layer", "LAYER");
    document.Store.StrokeList.AddTail(object);
    object->SetProperty(kPropLineType, 1);
    host::StoreDocument(document, ScratchPath("seed.qnd"));
    return ReadScratch("seed.qnd");
}

std::vector<std::string> Seeds()
{
    TestHost host;
    std::vector<std::string> seeds;
    for (const int version :
         {kVersionOldest, kVersionLayerSettings, kVersionEntityNames, kVersionNewest}) {
        host.SetVersion(version);
        for (OwnedList objects = SampleObjects(host); !objects->IsEmpty();)
            seeds.push_back(DocumentOf(static_cast<CStroke*>(objects->RemoveHead()), version));
    }
    return seeds;
}

const Registration kTarget({"document", Numbers::kBinary, Run, Seeds});

}  // namespace
}  // namespace fuzz
