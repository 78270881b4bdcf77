#include "platform/base/file.h"
#include "platform/xml/xml_reader.h"
#include "platform/xml/xml_writer.h"
#include "quenda2/exchange/xml/xml_lite_file.h"

bool CXmlLiteFile::WriteXmlFile(const CString& path)
{
    lastError_.Empty();
    if (output_.GetCount() == 0)
        return true;

    XmlWriter writer;
    CFile file;
    return Check(writer.Create(), "CreateXmlWriter") &&
           Check(writer.SetIndent(), "SetProperty (Indent)") &&
           Check(writer.WriteStartDocument(), "WriteStartDocument") && WriteNodes(writer) &&
           Check(writer.WriteEndDocument(), "WriteEndDocument") &&
           Check(file.Open(path, CFile::modeCreate | CFile::modeWrite), "SHCreateStreamOnFile") &&
           Check(writer.Flush(file), "Flush");
}

bool CXmlLiteFile::WriteNodes(XmlWriter& writer)
{
    bool succeeded = true;
    int type = 0;
    CString name;
    CString text;
    for (int i = 0; succeeded && i < output_.GetCount(); ++i) {
        output_.GetNode(i, type, name, text);
        if (type == XmlNodeType_Element)
            succeeded = Check(writer.WriteStartElement(name), "WriteStartElement");
        else if (type == XmlNodeList::kElementWithText)
            succeeded = Check(writer.WriteElementString(name, text), "WriteElementString");
        else if (type == XmlNodeType_EndElement)
            succeeded = Check(writer.WriteFullEndElement(), "WriteFullEndElement");
    }
    return succeeded;
}
