#pragma once

#include <memory>

#include "platform/base/string.h"

class CFile;

/// Builds an XML document in memory, for a file in Shift_JIS with CR LF. Each call answers false
/// when it fails, or would make the document ill-formed. The first is `Create`.
class PLATFORM_API XmlWriter {
public:
    XmlWriter();
    ~XmlWriter();

    bool Create();
    bool SetIndent();

    bool WriteStartDocument();
    bool WriteStartElement(const CString& name);
    bool WriteElementString(const CString& name, const CString& text);
    /// Never uses the short empty form.
    bool WriteFullEndElement();
    /// Ends the elements that are still open.
    bool WriteEndDocument();

    /// Writes the document to `file` and closes that.
    bool Flush(CFile& file);

private:
    struct Output;
    std::unique_ptr<Output> output_;
    int depth_ = 0;
    bool hasRoot_ = false;
};
