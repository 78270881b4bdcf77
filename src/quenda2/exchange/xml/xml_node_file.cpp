/*
 * Saves a tree of nodes as indented text and reads it back, both by recursion down to `kMaxDepth`.
 * Saving builds the whole text in memory before a file is opened, so a tree that is too deep
 * leaves the disk alone. Reading consumes a `string_view` from the front: the readers that take it
 * by reference cut off what they have used, so the order of the calls is the order of the text.
 */
#include <algorithm>
#include <cerrno>

#include "platform/base/file.h"
#include "platform/base/mapped_file.h"
#include "platform/base/replacement_file.h"
#include "quenda2/exchange/xml/xml_node.h"

// The text is walked by byte. No mark-up character is the second byte of another character, and a
// stray lead byte must not hide the one behind it.

namespace {

constexpr std::string_view kLineEnd = "\r\n";

struct Entity {
    char character;
    std::string_view name;
};

constexpr Entity kEntities[] = {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}};

std::string_view UpToNextTag(std::string_view file)
{
    return file.substr(0, file.find('<'));
}

/// A parent node without children is written with its end tag under its start tag. What stands
/// between the two is then the same line break and indent that `beforeStartTag` is.
bool IsOnlyLayout(std::string_view text, std::string_view beforeStartTag)
{
    // Without the line break test, a node that holds one space and also follows one space would
    // lose its text.
    return text == beforeStartTag && text.starts_with(kLineEnd) &&
           text.find_first_not_of(' ', kLineEnd.size()) == std::string_view::npos;
}

void WriteInPlace(const CString& path, std::string_view text)
{
    // Tested before the file is opened, since `modeCreate` empties an existing one. The cast below
    // would otherwise cut the size to 32 bits.
    if (text.size() > UINT32_MAX)
        throw CFileException(EFBIG);
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    file.Write(text.data(), static_cast<UINT>(text.size()));
    file.Close();
}

void WriteWhole(const CString& path, std::string_view text)
{
    try {
        ReplacementFile replacement(path);
        WriteInPlace(replacement.Path(), text);
        replacement.Commit();
    } catch (const CFileException& failure) {
        // Only a refusal of access leads to the direct write. After another failure, such as a
        // full disk, that write could empty the old file and then fail too.
        if (failure.m_lOsError != EACCES && failure.m_lOsError != EPERM)
            throw;
        // Settings may be open to the user in a folder that is not.
        WriteInPlace(path, text);
    }
}

}  // namespace

void CXmlNode::FileSave(const CString& path) const
{
    std::string text;
    WriteXmlHeader(text);
    WriteNode(text, std::string(static_cast<std::size_t>(GetClassLevel()), ' '), 1);
    WriteWhole(path, text);
}

void CXmlNode::WriteXmlHeader(std::string& file)
{
    file.append(R"(<?xml version="1.0" encoding="Shift_JIS" ?>)").append(kLineEnd);
}

void CXmlNode::WriteNode(std::string& file, const std::string& indent, int depth) const
{
    if (depth > kMaxDepth)
        throw CFileException(EOVERFLOW);
    file.append(indent).append("<").append(tag_.View()).append(">");
    if (isParent_) {
        file.append(kLineEnd);
        if (HasEmptyElementTag() && children_.empty())
            return;
        for (const auto& child : children_)
            child->WriteNode(file, indent + ' ', depth + 1);
        file.append(indent);
    } else {
        // No layout goes around the text, because the reader would take an added space for data.
        file.append(ChangeMoji(data_.View()));
    }
    file.append("</").append(tag_.View()).append(">").append(kLineEnd);
}

// One pass over the input, so what was inserted is not escaped again: `a<b` becomes `a&lt;b`. A
// text that already holds `&lt;` becomes `&amp;lt;`, which `RestoreMoji` turns back into `&lt;`.
std::string CXmlNode::ChangeMoji(std::string_view text)
{
    std::string escaped;
    for (const char byte : text) {
        const Entity* entity = std::ranges::find(kEntities, byte, &Entity::character);
        escaped.append(entity == std::end(kEntities) ? std::string_view(&byte, 1) : entity->name);
    }
    return escaped;
}

int CXmlNode::OpenXml(const CString& path)
{
    // Must stay open until the nodes are read, as `file` and the tags cut from it point into the
    // mapping.
    const MappedFile mapped = MappedFile::Open(path);
    std::string_view file(reinterpret_cast<const char*>(mapped.Bytes().data()),
                          mapped.Bytes().size());
    // Reading into a temporary root keeps this node unchanged when the text turns out to be
    // malformed.
    CXmlNode root;
    if (!ReadXmlHeader(file) || !root.ReadNode(file, 1))
        return FALSE;

    for (auto& child : root.children_)
        Adopt(std::move(child));
    tag_ = root.tag_;
    data_ = root.data_;
    // Children that were here before stay, and are saved only under a parent node.
    isParent_ = root.isParent_ || (isParent_ && !children_.empty());
    return TRUE;
}

bool CXmlNode::ReadXmlHeader(std::string_view& file)
{
    return ReadNextTag(file).has_value();
}

bool CXmlNode::ReadNode(std::string_view& file, int depth)
{
    const std::string_view beforeStartTag = UpToNextTag(file);
    const std::optional<std::string_view> tag = ReadNextTag(file);
    if (!tag || depth > kMaxDepth)
        return false;
    tag_ = CString(*tag);

    if (!HasEmptyElementTag()) {
        std::optional<std::string_view> text;
        // Text survives only in a node without children: after a child the round yields an empty
        // view, and text before a child is skipped in the search for its start tag.
        do {
            text = ReadNodeOneChild(file, depth);
            if (!text)
                return false;
        } while (!IsNextTagTerminate(file));
        ReadNextTag(file);
        if (!IsOnlyLayout(*text, beforeStartTag))
            data_ = RestoreMoji(*text);
    }
    // Not only a node with children: one whose text is empty counts as a parent too.
    isParent_ = data_.IsEmpty();
    return true;
}

std::optional<std::string_view> CXmlNode::ReadNodeOneChild(std::string_view& file, int depth)
{
    if (IsNextTagTerminate(file)) {
        const std::string_view text = UpToNextTag(file);
        file.remove_prefix(text.size());
        return text;
    }
    if (!Adopt(std::make_unique<CXmlNode>())->ReadNode(file, depth + 1))
        return std::nullopt;
    return std::string_view();
}

bool CXmlNode::IsNextTagTerminate(std::string_view file) const
{
    // `file` is a copy of the view, so this looks ahead without consuming the tag.
    const std::optional<std::string_view> tag = ReadNextTag(file);
    return tag && tag->starts_with('/') && tag->substr(1) == tag_.View();
}

std::optional<std::string_view> CXmlNode::ReadNextTag(std::string_view& file)
{
    const std::size_t open = file.find('<');
    // Without a start bracket `open` is `npos`, and a search from there finds nothing either, so
    // the one test below covers both. `file` is then left as it was.
    const std::size_t close = file.find('>', open);
    if (close == std::string_view::npos)
        return std::nullopt;
    const std::string_view tag = file.substr(open + 1, close - open - 1);
    file.remove_prefix(close + 1);
    return tag;
}

CString CXmlNode::RestoreMoji(std::string_view text)
{
    CString restored;
    while (!text.empty()) {
        const Entity* entity = std::ranges::find_if(
            kEntities, [&](const Entity& candidate) { return text.starts_with(candidate.name); });
        const bool isEntity = entity != std::end(kEntities);
        restored += isEntity ? entity->character : text.front();
        text.remove_prefix(isEntity ? entity->name.size() : 1);
    }
    return restored;
}
