// The files of `CXmlNode`. A tree that was read is searched, saved and read again.

#include "quenda2/exchange/xml/xml_node.h"
#include "target.h"

namespace fuzz {
namespace {

void Visit(CXmlNode& node)
{
    CStringArray fields;
    node.GetDataWord(&fields);
    node.GetClassLevel();
    // The node itself remembers which child is next, so the recursion is free to walk the
    // children's own lists in between.
    for (CXmlNode* child = node.GetFirstChild(); child; child = node.GetNextChild())
        Visit(*child);
}

void Run(std::string_view input)
{
    CXmlNode root;
    if (!root.OpenXml(WriteScratch("input.xml", input)))
        return;
    Visit(root);
    CString data;
    // A further match overwrites data; the loop ends at the first null.
    for (CXmlNode* item = root.FindData("item", &data); item;)
        item = item->GetBrother(&data);

    root.FileSave(ScratchPath("saved.xml"));
    // Checks only that the saved file loads, not that the tree is the same.
    Require(CXmlNode().OpenXml(ScratchPath("saved.xml")), "a tree that was saved loads again");
}

std::vector<std::string> Seeds()
{
    CXmlNode root;
    root.SetTag("settings", 1);
    root.AddNodeData("表"_sjis, "ソ<&>"_sjis);
    CXmlNode* list = root.AddNodeTag("list");
    // The two commas in a row leave an empty field between them.
    list->AddNodeData("item", "1,2.5,,x");
    list->AddNodeTag("empty/");
    list->AddNodeData("item", "");
    root.FileSave(ScratchPath("seed.xml"));
    return {ReadScratch("seed.xml")};
}

const Registration kTarget({"xml_tree", Numbers::kText, Run, Seeds});

}  // namespace
}  // namespace fuzz
