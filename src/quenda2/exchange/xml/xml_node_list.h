#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/base/string.h"
#include "platform/base/types.h"

/// The nodes of a document in order, each an `XmlNodeType` with a name or a text. A map has
/// millions of them, so their strings share large blocks.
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
        UINT type;
        UINT block;
        UINT start;  // of its text, which its value follows
        UINT textSize;
        UINT valueSize;
    };

    const Node* NodeAt(int index) const;
    std::string_view StringsOf(const Node& node) const;

    std::deque<Node> nodes_;
    std::vector<std::string> blocks_;
};
