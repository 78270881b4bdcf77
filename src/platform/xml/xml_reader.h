#pragma once

#include <memory>

#include "platform/base/string.h"
#include "platform/base/types.h"

class CFile;

/// The kinds of node that `XmlReader` gives.
enum XmlNodeType : int {
    XmlNodeType_None = 0,
    XmlNodeType_Element = 1,
    XmlNodeType_Text = 3,
    XmlNodeType_EndElement = 15,
};

/// One node that `XmlReader::Read` has given.
struct XmlNode {
    XmlNodeType type = XmlNodeType_None;
    CString text;  ///< The local name of an element, or the value of a text.
};

/// Reads an XML document node by node, holding only a little of it at a time.
///
/// An element of the short empty form has no end node. Attributes, comments, CDATA sections and
/// texts of nothing but white space are passed over. A document that declares Shift_JIS is code
/// page 932. External entities are never opened and stand for nothing; internal ones may expand to
/// a few times the size of the document.
class PLATFORM_API XmlReader {
public:
    XmlReader();
    ~XmlReader();

    /// False when the parser cannot be made.
    bool Create();
    /// `file` has to outlive the reading. False when it cannot be read.
    bool SetInput(CFile& file);

    /// False after the last node, or after the last one ahead of a fault.
    bool Read(XmlNode& node);
    /// Whether `Read` has answered false because of a fault.
    bool HasFailed() const;

private:
    class Parser;
    std::unique_ptr<Parser> parser_;
};
