#pragma once

#include <string>
#include <string_view>

#include "platform/base/code_page.h"
#include "platform/base/file.h"
#include "quenda2/core/stroke.h"

/// DXF text in memory, for a reader to take as its file. Its lines end at a '|' or a line feed.
///
///     DxfText text("LINE", "8|WALL|10|1.5|20|2|11|3|21|4|0|ENDSEC");
///     EXPECT_EQ(text.ReadInto(line, host.Tables()), 1);
///     EXPECT_EQ(text.keyword, "ENDSEC");
class DxfText : public CStdioFile {
public:
    /// `groups` are those that follow the entity's own keyword.
    DxfText(const CString& entity, const CString& groups) : keyword(entity), rest_(groups.View()) {}

    int ReadInto(CStroke& object, dxfLTypes* tables)
    {
        return object.SetFromDxf(this, tables, keyword);
    }

    /// What no reader has taken yet.
    const std::string& Unread() const { return rest_; }

    BOOL ReadString(CString& line) override
    {
        const bool hasLine = !rest_.empty();
        std::size_t length = 0;
        while (length < rest_.size() && rest_[length] != '|' && rest_[length] != '\n')
            length += sjis::CharacterSize(rest_, length);
        line.SetString(std::string_view(rest_).substr(0, length));
        rest_.erase(0, length + 1);
        return hasLine;
    }

    /// The `keyword` argument of the readers.
    CString keyword;

private:
    std::string rest_;
};
