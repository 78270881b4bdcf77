/*
 * Keeps nodes as small records that locate their strings by block and offset. A lookup by index
 * checks the range in `NodeAt`, then cuts name and value out of the block.
 */
#include "quenda2/exchange/xml/xml_node_list.h"

#include <algorithm>

namespace {

constexpr std::size_t kBlockSize = 1 << 18;

}  // namespace

void XmlNodeList::GetTypeValue(int index, int& type, CString& text) const
{
    const Node* node = NodeAt(index);
    type = node ? static_cast<int>(node->type) : -1;
    text.SetString(node ? StringsOf(*node).substr(0, node->textSize) : "");
}

void XmlNodeList::GetNode(int index, int& type, CString& text, CString& value) const
{
    GetTypeValue(index, type, text);
    const Node* node = NodeAt(index);
    value.SetString(node ? StringsOf(*node).substr(node->textSize) : "");
}

void XmlNodeList::Add(UINT type, const CString& text, const CString& value)
{
    const std::size_t size = text.View().size() + value.View().size();
    // A name and its value stay in one block; a pair larger than `kBlockSize` gets a block to
    // itself.
    if (blocks_.empty() || blocks_.back().size() + size > kBlockSize)
        blocks_.emplace_back().reserve(std::max(size, kBlockSize));

    std::string& block = blocks_.back();
    // The record must be made before the append, while `block.size()` is still the offset where
    // the text will start.
    nodes_.push_back({type, static_cast<UINT>(blocks_.size() - 1), static_cast<UINT>(block.size()),
                      static_cast<UINT>(text.GetLength()), static_cast<UINT>(value.GetLength())});
    block.append(text.View()).append(value.View());
}

const XmlNodeList::Node* XmlNodeList::NodeAt(int index) const
{
    return index >= 0 && index < GetCount() ? &nodes_[static_cast<std::size_t>(index)] : nullptr;
}

std::string_view XmlNodeList::StringsOf(const Node& node) const
{
    return std::string_view(blocks_[node.block]).substr(node.start, node.textSize + node.valueSize);
}
