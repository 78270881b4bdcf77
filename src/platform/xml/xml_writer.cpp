/*
 * Builds the document as UTF-8 in a libxml2 memory buffer; `Flush` converts the whole of it at the
 * end. A depth count and a root flag keep the elements well-formed: one root, and no end without a
 * start. `WriteElementString` goes through the two element calls, so that the count stays right.
 */
#include "platform/xml/xml_writer.h"

#include <algorithm>

#include <libxml/xmlwriter.h>

#include "platform/base/code_page.h"
#include "platform/base/file.h"
#include "platform/xml/private/libxml.h"

namespace {

// XML 1.0 forbids control characters other than tab, LF and CR, even as references. U+FFFD, the
// Unicode replacement character, is refused too, though XML would allow it.
bool IsXmlText(std::u16string_view text)
{
    return std::ranges::all_of(text, [](char16_t c) {
        return c >= u' ' ? c != u'\uFFFD' : c == u'\t' || c == u'\n' || c == u'\r';
    });
}

}  // namespace

/// In UTF-8 until it is flushed.
struct XmlWriter::Output {
    // Has to stand ahead of `writer`, which writes into it: members are destroyed in reverse
    // order, so the writer goes while its buffer still exists.
    std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer{xmlBufferCreate(), xmlBufferFree};
    std::unique_ptr<xmlTextWriter, decltype(&xmlFreeTextWriter)> writer{
        xmlNewTextWriterMemory(buffer.get(), 0), xmlFreeTextWriter};
};

XmlWriter::XmlWriter() = default;

XmlWriter::~XmlWriter() = default;

bool XmlWriter::Create()
{
    output_ = std::make_unique<Output>();
    return output_->writer != nullptr;
}

bool XmlWriter::SetIndent()
{
    xmlTextWriter* writer = output_->writer.get();
    return xmlTextWriterSetIndent(writer, 1) >= 0 &&
           xmlTextWriterSetIndentString(writer, AsXmlChars("  ")) >= 0;
}

bool XmlWriter::WriteStartDocument()
{
    // Told the encoding, libxml2 would convert to its own Shift_JIS, which is not code page 932.
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n";
    return xmlTextWriterWriteRaw(output_->writer.get(), AsXmlChars(declaration)) >= 0;
}

bool XmlWriter::WriteStartElement(const CString& name)
{
    const std::string utf8 = sjis::ToUtf8(name.View());
    // `xmlValidateNCName` gives 0 for a valid name. A name with a colon, such as `a:b`, is
    // refused.
    if ((depth_ == 0 && hasRoot_) || xmlValidateNCName(AsXmlChars(utf8), 0) != 0)
        return false;
    hasRoot_ = true;
    ++depth_;
    return xmlTextWriterStartElement(output_->writer.get(), AsXmlChars(utf8)) >= 0;
}

bool XmlWriter::WriteElementString(const CString& name, const CString& text)
{
    const std::string utf8 = sjis::ToUtf8(text.View());
    // The text is checked before the element starts, so a refused text leaves no open element
    // behind.
    return IsXmlText(sjis::ToUtf16(text.View())) && WriteStartElement(name) &&
           xmlTextWriterWriteString(output_->writer.get(), AsXmlChars(utf8)) >= 0 &&
           WriteFullEndElement();
}

bool XmlWriter::WriteFullEndElement()
{
    if (depth_ == 0)
        return false;
    --depth_;
    return xmlTextWriterFullEndElement(output_->writer.get()) >= 0;
}

bool XmlWriter::WriteEndDocument()
{
    return hasRoot_ && xmlTextWriterEndDocument(output_->writer.get()) >= 0;
}

bool XmlWriter::Flush(CFile& file)
{
    // Moves what the writer still holds into the buffer, which is incomplete until then.
    if (xmlTextWriterFlush(output_->writer.get()) < 0)
        return false;
    CString document(sjis::FromUtf8(AsChars(xmlBufferContent(output_->buffer.get()))));
    // libxml2 writes a CR within a text as `&#13;`, so no CR is doubled here.
    document.Replace("\n", "\r\n");
    try {
        file.Write(document.GetString(), static_cast<UINT>(document.GetLength()));
        file.Close();
    } catch (const CFileException&) {
        return false;
    }
    return true;
}
