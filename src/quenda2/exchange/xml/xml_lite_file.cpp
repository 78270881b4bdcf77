#include "quenda2/exchange/xml/xml_lite_file.h"

namespace {

template <class Texts>
CString TextAt(const Texts* texts, int index)
{
    const CString* text = texts ? ItemAt(*texts, index) : nullptr;
    return text ? *text : CString();
}

}  // namespace

void CXmlLiteFile::AddListTag(const CString& name)
{
    if (listNames_.size() < lists_.size())
        listNames_.push_back(name);
}

int CXmlLiteFile::AddStructTag(const CString& name)
{
    if (structNames_.size() == structs_.size())
        return -1;
    structNames_.push_back(name);
    return static_cast<int>(structNames_.size()) - 1;
}

void CXmlLiteFile::SetStructField(int structIndex, int field, const CString& name)
{
    StructTable* table = ItemAt(structs_, structIndex);
    if (CString* fieldName = table ? ItemAt(table->fieldNames, field) : nullptr)
        *fieldName = name;
}

CString CXmlLiteFile::GetTagData(int index) const
{
    return TextAt(&tagTexts_, index);
}

int CXmlLiteFile::GetListCount(int list) const
{
    const std::vector<CString>* texts = ItemAt(lists_, list);
    return texts ? static_cast<int>(texts->size()) : 0;
}

CString CXmlLiteFile::GetListData(int list, int item) const
{
    return TextAt(ItemAt(lists_, list), item);
}

CString CXmlLiteFile::GetListData(const CString& name, int item) const
{
    return GetListData(FindListTag(name), item);
}

int CXmlLiteFile::GetStructCount(int structIndex) const
{
    const StructTable* table = ItemAt(structs_, structIndex);
    return table ? static_cast<int>(table->rows.size()) : 0;
}

CString CXmlLiteFile::GetStructData(int structIndex, int field, int row) const
{
    const StructTable* table = ItemAt(structs_, structIndex);
    return table ? TextAt(ItemAt(table->rows, row), field) : CString();
}

CString CXmlLiteFile::GetStructData(const CString& structName, const CString& fieldName,
                                    int row) const
{
    const int structIndex = FindStructTag(structName);
    const StructTable* table = ItemAt(structs_, structIndex);
    return table ? GetStructData(structIndex, table->FindField(fieldName), row) : CString();
}

void CXmlLiteFile::SetStructData(int structIndex, int field, int row, const CString& text)
{
    StructTable* table = ItemAt(structs_, structIndex);
    StructString* values = table ? ItemAt(table->rows, row) : nullptr;
    if (CString* value = values ? ItemAt(*values, field) : nullptr)
        *value = text;
}

CXmlLiteFile& CXmlLiteFile::SetRecordAll(bool recordAll)
{
    recordAll_ = recordAll;
    return *this;
}

bool CXmlLiteFile::Check(bool succeeded, const char* step)
{
    if (!succeeded)
        lastError_ = CString(step) + " 失敗"_sjis;
    return succeeded;
}
