#include "quenda2/exchange/xml/xml_node_list.h"

void XmlNodeList::GetTypeValue(int index, int& type, CString& text) const
{
    if (!Has(index)) {
        type = -1;
        text.Empty();
        return;
    }
    const Node& node = nodes_[static_cast<std::size_t>(index)];
    type = static_cast<int>(node.type);
    text.SetString(std::string_view(strings_).substr(node.start, node.textSize));
}

void XmlNodeList::GetNode(int index, int& type, CString& text, CString& value) const
{
    GetTypeValue(index, type, text);
    value.Empty();
    if (!Has(index))
        return;
    const auto node = nodes_.begin() + index;
    const std::size_t start = node->start + node->textSize;
    const std::size_t end = Has(index + 1) ? node[1].start : strings_.size();
    value.SetString(std::string_view(strings_).substr(start, end - start));
}

void XmlNodeList::Add(UINT type, const CString& text, const CString& value)
{
    nodes_.push_back({strings_.size(), static_cast<UINT>(text.GetLength()), type});
    strings_.append(text.View()).append(value.View());
}
