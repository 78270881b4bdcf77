/*
 * Silences libxml2 while a `QuietLibxml` lives, and casts between `xmlChar` and plain `char`.
 * Nested guards have to end in the reverse order of their making, as each puts back what it found.
 */
#pragma once

#include <string>

#include <libxml/globals.h>
#include <libxml/xmlerror.h>

/// Keeps libxml2 from printing its errors; they show in the results of its calls.
class QuietLibxml {
public:
    QuietLibxml()
    {
        xmlSetStructuredErrorFunc(nullptr, [](void*, auto*) {});
        xmlSetGenericErrorFunc(nullptr, Ignore);
    }
    ~QuietLibxml()
    {
        xmlSetStructuredErrorFunc(context_, handler_);
        xmlSetGenericErrorFunc(printerContext_, printer_);
    }
    QuietLibxml(const QuietLibxml&) = delete;
    QuietLibxml& operator=(const QuietLibxml&) = delete;

private:
    static void Ignore(void* /*context*/, const char* /*format*/, ...) {}

    // Initialised before the constructor's body runs, so these four still catch the handlers that
    // it replaces.
    void* context_ = xmlStructuredErrorContext;
    xmlStructuredErrorFunc handler_ = xmlStructuredError;
    void* printerContext_ = xmlGenericErrorContext;
    xmlGenericErrorFunc printer_ = xmlGenericError;
};

inline const char* AsChars(const xmlChar* utf8)
{
    return reinterpret_cast<const char*>(utf8);
}

// The result points into `utf8` and lasts only as long as that string.
inline const xmlChar* AsXmlChars(const std::string& utf8)
{
    return reinterpret_cast<const xmlChar*>(utf8.c_str());
}
