#pragma once

#include <libxml/globals.h>
#include <libxml/xmlerror.h>

#include <string>

/// Keeps libxml2 from printing its errors; they show in the results of its calls.
class QuietLibxml {
public:
    QuietLibxml()
    {
        xmlSetStructuredErrorFunc(nullptr, [](void*, auto*) {});
    }
    ~QuietLibxml() { xmlSetStructuredErrorFunc(context_, handler_); }
    QuietLibxml(const QuietLibxml&) = delete;
    QuietLibxml& operator=(const QuietLibxml&) = delete;

private:
    void* context_ = xmlStructuredErrorContext;
    xmlStructuredErrorFunc handler_ = xmlStructuredError;
};

inline const char* AsChars(const xmlChar* utf8)
{
    return reinterpret_cast<const char*>(utf8);
}

inline const xmlChar* AsXmlChars(const std::string& utf8)
{
    return reinterpret_cast<const xmlChar*>(utf8.c_str());
}
