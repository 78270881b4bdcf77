#include "quenda2/exchange/xml/xml_node.h"

#include <algorithm>
#include <string_view>

namespace {

enum class ValueKind { kFloating, kInteger };

/// A width or a precision of more digits would let one value take megabytes.
constexpr std::size_t kMaxFieldDigits = 3;

/// Moves `i` past the digits there. False when there are too many.
bool SkipDigits(std::string_view text, std::size_t& i)
{
    const std::size_t start = i;
    i = std::min(text.find_first_not_of("0123456789", i), text.size());
    return i - start <= kMaxFieldDigits;
}

/// Whether `printf` takes just one value of the kind from `format`: one conversion for it, with
/// flags, width and precision, among literal text and "%%".
bool FormatsOne(std::string_view format, ValueKind kind)
{
    const std::string_view conversions = kind == ValueKind::kFloating ? "fFeEgGaA" : "diouxX";
    int count = 0;
    for (std::size_t i = format.find('%'); i < format.size(); i = format.find('%', i + 1)) {
        if (++i < format.size() && format[i] == '%')
            continue;
        i = std::min(format.find_first_not_of("-+ #0", i), format.size());
        if (!SkipDigits(format, i))
            return false;
        if (i < format.size() && format[i] == '.' && !SkipDigits(format, ++i))
            return false;
        // "%lf" is a double too.
        if (kind == ValueKind::kFloating && i < format.size() && format[i] == 'l')
            ++i;
        if (i == format.size() || conversions.find(format[i]) == std::string_view::npos)
            return false;
        ++count;
    }
    return count == 1;
}

CXmlNode* WithData(CXmlNode* found, CString* data)
{
    if (data)
        *data = found ? found->GetDataWord() : CString();
    return found;
}

}  // namespace

CXmlNode* CXmlNode::AddChildNode(const CString& tag, int isParent, const CString& data)
{
    auto child = std::make_unique<CXmlNode>();
    child->SetTag(tag, isParent);
    if (!isParent)
        child->data_ = data;
    return Adopt(std::move(child));
}

CXmlNode* CXmlNode::AddNodeTag(const CString& tag)
{
    return AddChildNode(tag, TRUE, "");
}

CXmlNode* CXmlNode::AddNodeData(const CString& tag, const CString& data)
{
    return AddChildNode(tag, FALSE, data);
}

CXmlNode* CXmlNode::AddNodeData(const CString& tag, double value, const CString& format)
{
    // What `printf` reads ends at the first zero byte.
    if (!FormatsOne(format.GetString(), ValueKind::kFloating))
        return nullptr;
    return AddNodeData(tag, CString::Formatted(format, value));
}

CXmlNode* CXmlNode::AddNodeData(const CString& tag, int value, const CString& format)
{
    if (!FormatsOne(format.GetString(), ValueKind::kInteger))
        return nullptr;
    return AddNodeData(tag, CString::Formatted(format, value));
}

void CXmlNode::SetTag(const CString& tag, int isParent)
{
    tag_ = tag;
    isParent_ = isParent;
    if (!isParent)
        DeleteAllChild();
}

void CXmlNode::DeleteAllChild()
{
    children_.clear();
    cursor_ = kNoChild;
}

void CXmlNode::GetDataWord(CStringArray* fields) const
{
    if (!fields)
        return;
    fields->RemoveAll();
    const std::string_view data = data_.View();
    for (std::size_t start = 0; !data.empty() && start <= data.size();) {
        const std::size_t end = std::min(data.find(',', start), data.size());
        fields->Add(CString(data.substr(start, end - start)));
        start = end + 1;
    }
}

int CXmlNode::GetClassLevel() const
{
    int level = 0;
    for (const CXmlNode* above = parent_; above; above = above->parent_)
        ++level;
    return level;
}

CXmlNode* CXmlNode::GetFirstChild()
{
    MoveCursorTo(0);
    return GetNextChild();
}

CXmlNode* CXmlNode::GetNextChild()
{
    if (cursor_ == kNoChild)
        return nullptr;
    CXmlNode* child = children_[cursor_].get();
    MoveCursorTo(cursor_ + 1);
    return child;
}

CXmlNode* CXmlNode::FindTag(const CString& tag)
{
    if (tag_ == tag)
        return this;
    for (CXmlNode* child = GetFirstChild(); child; child = GetNextChild()) {
        if (CXmlNode* found = child->FindTag(tag))
            return found;
    }
    return nullptr;
}

CXmlNode* CXmlNode::FindData(const CString& tag, CString* data)
{
    return WithData(FindTag(tag), data);
}

CXmlNode* CXmlNode::FindData(const CString& tag, CStringArray* fields)
{
    CXmlNode* found = FindTag(tag);
    if (found)
        found->GetDataWord(fields);
    else if (fields)
        fields->RemoveAll();
    return found;
}

CXmlNode* CXmlNode::GetTagBrother()
{
    if (index_ == kNoChild)
        return nullptr;
    parent_->MoveCursorTo(index_ + 1);
    CXmlNode* sibling = parent_->GetNextChild();
    while (sibling && sibling->tag_ != tag_)
        sibling = parent_->GetNextChild();
    return sibling;
}

CXmlNode* CXmlNode::GetBrother(CString* data)
{
    return WithData(GetTagBrother(), data);
}

CXmlNode* CXmlNode::Adopt(std::unique_ptr<CXmlNode> child)
{
    child->parent_ = this;
    child->index_ = children_.size();
    return children_.emplace_back(std::move(child)).get();
}

void CXmlNode::MoveCursorTo(std::size_t index)
{
    cursor_ = index < children_.size() ? index : kNoChild;
}
