#pragma once

#include <array>
#include <vector>

#include "quenda2/exchange/xml/struct_table.h"
#include "quenda2/exchange/xml/xml_node_list.h"

class XmlReader;
class XmlWriter;

/// Reads an XML file into strings, and writes one from a list of nodes.
///
/// It either records every node, or picks out the texts of the tags registered with it: a single
/// value, a list of all, or a struct, whose every element makes a row of its named children. Names
/// are local names, compared exactly. What is not there reads as "", -1 or a count of 0.
class CXmlLiteFile {
public:
    /// The most list tags, and the most struct tags. Further ones are ignored.
    static constexpr int kMaxTags = 20;

    void AddTag(const CString& name) { tagNames_.push_back(name); }
    void AddListTag(const CString& name);
    /// Returns the struct's index, or -1.
    int AddStructTag(const CString& name);
    void SetStructField(int structIndex, int field, const CString& name);

    int FindTagIndex(const CString& name) const { return IndexOfName(tagNames_, name); }
    int FindListTag(const CString& name) const { return IndexOfName(listNames_, name); }
    int FindStructTag(const CString& name) const { return IndexOfName(structNames_, name); }

    CString GetTagData(int index) const;
    CString GetTagData(const CString& name) const { return GetTagData(FindTagIndex(name)); }

    int GetListCount(int list) const;
    int GetListCount(const CString& name) const { return GetListCount(FindListTag(name)); }
    CString GetListData(int list, int item) const;
    CString GetListData(const CString& name, int item) const;

    /// Rows add up over the reads; single values and lists are those of the last.
    int GetStructCount(int structIndex) const;
    int GetStructCount(const CString& name) const { return GetStructCount(FindStructTag(name)); }
    CString GetStructData(int structIndex, int field, int row) const;
    CString GetStructData(const CString& structName, const CString& fieldName, int row) const;
    void SetStructData(int structIndex, int field, int row, const CString& text);

    CXmlLiteFile& SetRecordAll(bool recordAll);
    /// What the last read recorded.
    XmlNodeList* GetNodeList() { return &input_; }
    /// What `WriteXmlFile` writes.
    XmlNodeList* GetOutputNodeList() { return &output_; }

    /// Fails for a document that is cut off or ill-formed; what was read up to there stays.
    bool ReadXmlFile(const CString& path);
    /// The file is not touched unless the nodes make a well-formed document.
    bool WriteXmlFile(const CString& path);
    /// Names the step at which the last read or write failed; empty after a success.
    const CString& GetLastError() const { return lastError_; }

private:
    class TagPicker;

    /// Returns `succeeded`.
    bool Check(bool succeeded, const char* step);
    bool HasOnlySingleValues() const { return listNames_.empty() && structNames_.empty(); }
    void RecordNodes(XmlReader& reader);
    void PickTags(XmlReader& reader);
    bool WriteNodes(XmlWriter& writer);

    std::vector<CString> tagNames_;
    std::vector<CString> tagTexts_;
    std::vector<CString> listNames_;
    std::array<std::vector<CString>, kMaxTags> lists_;
    std::vector<CString> structNames_;
    std::array<StructTable, kMaxTags> structs_;
    XmlNodeList input_;
    XmlNodeList output_;
    bool recordAll_ = false;
    CString lastError_;
};
