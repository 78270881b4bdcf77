// FG-GML files: as a map, and through the tag reader's other way of reading.

#include "exercise.h"
#include "platform/base/code_page.h"
#include "quenda2/document/object_store.h"
#include "quenda2/exchange/xml/xml_lite_file.h"
#include "support/test_host.h"
#include "target.h"

namespace fuzz {
namespace {

void PickTags(const CString& path)
{
    CXmlLiteFile file;
    file.AddTag("description");
    file.AddListTag("alti");
    // AddStructTag gives the number by which SetStructField then finds the structure; posList
    // becomes its field 0.
    file.SetStructField(file.AddStructTag("Cntr"), 0, "posList");
    file.ReadXmlFile(path);
}

void Run(std::string_view input)
{
    constexpr int kZoneOfTokyo = 8;
    // Metres east and north of an origin at 36 N, 139 degrees 50 minutes E: the seeds near 35.70
    // N, 139.80 E lie about 2.9 km west and 33.3 km south of it.
    constexpr CDPoint kNearTheSeeds(-3000, -33400);
    constexpr double kScale = 2500;

    const CString path = WriteScratch("FG-GML-533946-Cntr-20250701-0001.xml", input);
    PickTags(path);
    TestHost host;
    CMyObList& objects = host.Store().StrokeList;
    // A file that is refused, or that yields no objects, ends here, because there is nothing to
    // exercise.
    if (objects.LoadGML(path, kZoneOfTokyo, &kNearTheSeeds, kScale) == 1 && !objects.IsEmpty())
        Exercise(host, input);
}

std::string Dataset(const std::string& encoding, const std::string& features)
{
    // The encoding is only declared here; nothing is converted. The features must already be in
    // it, which is why the third seed passes through sjis::FromUtf8.
    return "<?xml version='1.0' encoding='" + encoding + "'?>\n<Dataset xmlns:gml='urn:gml'>" +
           "<gml:description>a &amp; b</gml:description>" + features + "</Dataset>";
}

std::vector<std::string> Seeds()
{
    const std::string contour =
        "<Cntr gml:id='C1'><loc><gml:Curve><gml:posList>\n35.6997 139.8009\n35.7001 139.8017\n"
        "35.7004 139.8005\n</gml:posList></gml:Curve></loc><type>一般等高線</type>"
        "<alti>50.0</alti></Cntr>";
    const std::string height = "<ElevPt><pos><gml:Point><gml:pos>35.7003 139.8004</gml:pos>"
                               "</gml:Point></pos><type>標高点</type><alti>118.3</alti></ElevPt>";
    return {Dataset("UTF-8", contour), Dataset("UTF-8", height),
            Dataset("Shift_JIS", sjis::FromUtf8(contour + height))};
}

const Registration kTarget({"gml", Numbers::kText, Run, Seeds});

}  // namespace
}  // namespace fuzz
