#include "platform/base/file.h"
#include "platform/xml/xml_reader.h"
#include "quenda2/exchange/xml/xml_lite_file.h"

/// Hands each text to the tag that the last element to start was registered as.
class CXmlLiteFile::TagPicker {
public:
    explicit TagPicker(CXmlLiteFile& file) : file_(file), isFilled_(file.tagNames_.size()) {}

    /// Whether the rest of the document is of no interest.
    bool IsDone() const { return file_.HasOnlySingleValues() && filledCount_ == isFilled_.size(); }

    void Take(const XmlNode& node)
    {
        if (node.type == XmlNodeType_Element)
            Start(node.text);
        else if (node.type == XmlNodeType_Text)
            Store(node.text);
        else
            End(node.text);
    }

private:
    void Start(const CString& name)
    {
        tag_ = file_.FindTagIndex(name);
        list_ = file_.FindListTag(name);
        field_ = -1;
        if (const StructTable* open = ItemAt(file_.structs_, struct_)) {
            field_ = open->FindField(name);
            return;
        }
        struct_ = file_.FindStructTag(name);
        if (StructTable* opened = ItemAt(file_.structs_, struct_))
            row_ = opened->AddRow();
    }

    void Store(const CString& text)
    {
        if (tag_ >= 0)
            StoreSingleValue(static_cast<std::size_t>(std::exchange(tag_, -1)), text);
        else if (std::vector<CString>* texts = ItemAt(file_.lists_, std::exchange(list_, -1)))
            texts->push_back(text);
        else
            file_.SetStructData(struct_, field_, row_, text);
    }

    void StoreSingleValue(std::size_t tag, const CString& text)
    {
        file_.tagTexts_[tag] = text;
        if (!isFilled_[tag])
            ++filledCount_;
        isFilled_[tag] = true;
    }

    void End(const CString& name)
    {
        tag_ = list_ = field_ = -1;
        if (file_.FindStructTag(name) >= 0)
            struct_ = -1;
    }

    CXmlLiteFile& file_;
    std::vector<bool> isFilled_;
    std::size_t filledCount_ = 0;
    int tag_ = -1;
    int list_ = -1;
    int struct_ = -1;
    int field_ = -1;
    int row_ = -1;
};

bool CXmlLiteFile::ReadXmlFile(const CString& path)
{
    lastError_.Empty();
    tagTexts_.assign(tagNames_.size(), {});
    if (!recordAll_ && tagNames_.empty() && HasOnlySingleValues())
        return true;
    lists_ = {};

    CFile file;
    XmlReader reader;
    if (!Check(reader.Create(), "CreateXmlReader") ||
        !Check(file.Open(path, CFile::modeRead), "SHCreateStreamOnFile") ||
        !Check(reader.SetInput(file), "SetInput"))
        return false;

    if (recordAll_)
        RecordNodes(reader);
    else
        PickTags(reader);
    return Check(!reader.HasFailed(), "Read");
}

void CXmlLiteFile::RecordNodes(XmlReader& reader)
{
    input_.RemoveAll();
    for (XmlNode node; reader.Read(node);)
        input_.Add(static_cast<UINT>(node.type), node.text, {});
}

void CXmlLiteFile::PickTags(XmlReader& reader)
{
    TagPicker picker(*this);
    for (XmlNode node; !picker.IsDone() && reader.Read(node);)
        picker.Take(node);
}
