#pragma once

#include "platform/base/string.h"

/// The plain text of an MTEXT value. Braces and formatting codes go, "\U+" and four
/// hexadecimal digits become that character, "\P" (and the column and dimension-line breaks "\N"
/// and "\X") becomes CR LF, the fixed blank "\~" a blank, and a stacked fraction stays as it is
/// spelled. What only looks like the start of a code, as in a path, is text.
CString WithoutMtextCode(const CString& value);

/// A TEXT value as it stands, but for "\U+" and four hexadecimal digits, which is the character
/// that a file of a code page without it spells so.
CString WithoutUnicodeEscapes(const CString& value);

/// A DXF value cannot hold a line break or a tab, and spells them "^M", "^J" and "^I", and a caret
/// "^ ". This gives them back.
CString WithoutCaretForms(const CString& value);

/// A UTF-16 code unit in code page 932; "?" when it has no such character.
CString UnicodeToMbcs(char16_t unit);
