#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/array.h"
#include "platform/base/string.h"
#include "quenda2/export.h"

/// A node of a small XML tree for settings and exchange data. An element has no attributes, and
/// holds either a text (a data node) or other elements (a parent node), which it owns.
///
/// Each node has one cursor over its children. The searches move the cursors of the nodes whose
/// children they walk; a search for a sibling moves the parent's.
class QUENDA2_API CXmlNode {
public:
    /// The most levels that a file holds, its root included.
    static constexpr int kMaxDepth = 1000;

    /// The parent does not take the node in.
    explicit CXmlNode(CXmlNode* parent = nullptr) : parent_(parent) {}
    virtual ~CXmlNode() = default;
    CXmlNode(const CXmlNode&) = delete;
    CXmlNode& operator=(const CXmlNode&) = delete;

    // Each appends a child and returns it.

    /// A parent node ignores `data`.
    CXmlNode* AddChildNode(const CString& tag, int isParent, const CString& data);
    CXmlNode* AddNodeTag(const CString& tag);
    CXmlNode* AddNodeData(const CString& tag, const CString& data);
    /// `format` is `printf`'s, with literal text, "%%" and one conversion for a value of that type:
    /// "%f", "%e", "%g" or "%a" (or their capitals, or "%lf") for a double, "%d", "%i", "%o",
    /// "%u", "%x" or "%X" for an int, each with flags, and with a width and a precision of at most
    /// three digits. Null, and no child added, for any other format.
    CXmlNode* AddNodeData(const CString& tag, double value, const CString& format);
    CXmlNode* AddNodeData(const CString& tag, int value, const CString& format);

    /// Becoming a data node deletes the children. The data stays.
    void SetTag(const CString& tag, int isParent);
    void DeleteAllChild();

    CString GetTag() const { return tag_; }
    CString GetDataWord() const { return data_; }
    /// Replaces `fields` by the data's pieces between commas, empty ones too; by none for no data.
    void GetDataWord(CStringArray* fields) const;
    int IsParent() const { return isParent_; }
    /// The number of ancestors.
    int GetClassLevel() const;

    CXmlNode* GetFirstChild();
    /// Null after the last.
    CXmlNode* GetNextChild();

    // The searches return null, and empty what they would have filled, when they find nothing.

    /// This node, or else the first below it, depth first, with exactly that tag.
    CXmlNode* FindTag(const CString& tag);
    CXmlNode* FindData(const CString& tag, CString* data);
    CXmlNode* FindData(const CString& tag, CStringArray* fields);
    /// The next sibling with this node's tag.
    CXmlNode* GetTagBrother();
    CXmlNode* GetBrother(CString* data);

    /// Writes this node and all below it, in Shift_JIS. Raises `CFileException` when that fails
    /// or the tree is deeper than `kMaxDepth`. An older file then stays whole, unless its folder
    /// allows no new file beside it.
    void FileSave(const CString& path) const;
    /// Takes the tag and data of the file's root, and appends its children. Returns 0, and changes
    /// nothing, when the file cannot be read, ends before its root does or is too deep.
    ///
    /// The first tag is skipped as the declaration. An element without text becomes a parent node;
    /// `<name/>` has the tag "name/".
    int OpenXml(const CString& path);

private:
    static constexpr std::size_t kNoChild = SIZE_MAX;

    CXmlNode* Adopt(std::unique_ptr<CXmlNode> child);
    void MoveCursorTo(std::size_t index);
    bool HasEmptyElementTag() const { return tag_.View().ends_with('/'); }

    static void WriteXmlHeader(std::string& file);
    void WriteNode(std::string& file, const std::string& indent, int depth) const;
    static std::string ChangeMoji(std::string_view text);

    // `file` is what is still unread. Nothing, or false, means that it ended too early.

    static bool ReadXmlHeader(std::string_view& file);
    bool ReadNode(std::string_view& file, int depth);
    /// Reads this node's text, or else one child and returns no text.
    std::optional<std::string_view> ReadNodeOneChild(std::string_view& file, int depth);
    bool IsNextTagTerminate(std::string_view file) const;
    static std::optional<std::string_view> ReadNextTag(std::string_view& file);
    static CString RestoreMoji(std::string_view text);

    int isParent_ = 0;
    std::size_t cursor_ = kNoChild;
    CString tag_;
    CString data_;
    std::vector<std::unique_ptr<CXmlNode>> children_;
    CXmlNode* parent_;
    std::size_t index_ = kNoChild;  // among the parent's children
};
