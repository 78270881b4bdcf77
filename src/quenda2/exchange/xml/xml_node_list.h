#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/base/string.h"
#include "platform/base/types.h"

/// The nodes of a document in order, each an `XmlNodeType` with a name or a text. A map has
/// millions of them, so their strings share one buffer.
class XmlNodeList {
public:
    /// A node for writing only: a whole element, whose content is the node's value.
    static constexpr int kElementWithText = 99;

    int GetCount() const { return static_cast<int>(nodes_.size()); }
    /// Outside the list, the type is -1 and the strings are empty.
    void GetTypeValue(int index, int& type, CString& text) const;
    void GetNode(int index, int& type, CString& text, CString& value) const;

    void Add(UINT type, const CString& text, const CString& value);
    void RemoveAll() { *this = {}; }

private:
    struct Node {
        std::size_t start;  // of its text, which its value follows
        UINT textSize;
        UINT type;
    };

    bool Has(int index) const { return index >= 0 && index < GetCount(); }

    std::vector<Node> nodes_;
    std::string strings_;
};
