#include "platform/xml/xml_reader.h"

#include <deque>
#include <utility>

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <strings.h>

#include "platform/base/code_page.h"
#include "platform/base/file.h"
#include "platform/xml/private/libxml.h"

namespace {

constexpr UINT kChunkSize = 1 << 16;

// Entities may expand to the allowance and that many times the bytes read.
constexpr std::size_t kExpansionAllowance = 1 << 20;
constexpr std::size_t kExpansionFactor = 4;

/// The Shift_JIS of libxml2 lacks ① and 髙, which files that declare it do hold.
void DeclareCodePage932(std::string& start)
{
    const std::string_view declaration = std::string_view(start).substr(0, start.find("?>"));
    if (!declaration.starts_with("<?xml"))
        return;
    const std::size_t open = declaration.find_first_of("\"'", declaration.find("encoding"));
    if (open == std::string_view::npos)
        return;

    const std::size_t first = open + 1;
    const std::string name(declaration.substr(first, declaration.find(start[open], first) - first));
    for (const char* alias : {"Shift_JIS", "Shift-JIS", "SJIS", "x-sjis", "MS_Kanji"}) {
        if (strcasecmp(name.c_str(), alias) == 0)
            start.replace(first, name.size(), "CP932");
    }
}

}  // namespace

/// Pushes the file through libxml2 a chunk at a time and queues the nodes that come out. The pull
/// reader of libxml2 would lose the nodes just ahead of a fault, and refuses long texts.
class XmlReader::Parser {
public:
    bool Create()
    {
        xmlSAXHandler handler = Handler();
        context_.reset(xmlCreatePushParserCtxt(&handler, nullptr, nullptr, 0, nullptr));
        if (!context_)
            return false;
        context_->_private = this;
        // The allowance bounds what entities expand to. Without the "huge" option libxml2 would
        // also guess at that itself, and take entities nested within entities for a loop.
        xmlCtxtUseOptions(context_.get(), XML_PARSE_NOENT | XML_PARSE_NONET | XML_PARSE_HUGE);
        return true;
    }

    bool SetInput(CFile& file)
    {
        file_ = &file;
        if (!context_ || !ReadChunk())
            return false;
        DeclareCodePage932(chunk_);
        state_ = State::kParsing;
        ParseChunk();
        return true;
    }

    bool Read(XmlNode& node)
    {
        while (nodes_.empty() && state_ == State::kParsing) {
            if (ReadChunk())
                ParseChunk();
            else
                state_ = State::kFailed;
        }
        if (nodes_.empty()) {
            hasFailed_ = state_ == State::kFailed;
            return false;
        }
        node = std::move(nodes_.front());
        nodes_.pop_front();
        return true;
    }

    bool HasFailed() const { return hasFailed_; }

private:
    enum class State { kParsing, kEnded, kFailed };

    struct ContextDeleter {
        void operator()(xmlParserCtxt* context) const
        {
            xmlFreeDoc(context->myDoc);  // holds the entities
            xmlFreeParserCtxt(context);
        }
    };

    bool ReadChunk()
    {
        try {
            chunk_.resize(kChunkSize);
            chunk_.resize(file_->Read(chunk_.data(), kChunkSize));
        } catch (const CFileException&) {
            return false;
        }
        expansionLeft_ += chunk_.size() * kExpansionFactor;
        return true;
    }

    void ParseChunk()
    {
        const QuietLibxml quiet;
        const bool isLast = chunk_.empty();
        if (xmlParseChunk(context_.get(), chunk_.data(), static_cast<int>(chunk_.size()), isLast))
            state_ = State::kFailed;
        else if (isLast && state_ == State::kParsing)
            state_ = State::kEnded;
    }

    void EndText()
    {
        if (text_.find_first_not_of(" \t\r\n") != std::string::npos)
            nodes_.push_back({XmlNodeType_Text, CString(sjis::FromUtf8(text_))});
        text_.clear();
    }

    void AddElement(XmlNodeType type, const xmlChar* name)
    {
        EndText();
        nodes_.push_back({type, CString(sjis::FromUtf8(AsChars(name)))});
    }

    /// Runs `action` for a callback, through which no exception may pass. The text of an entity is
    /// parsed in a context of its own.
    template <class Action>
    static void Handle(void* context, Action action)
    {
        auto* source = static_cast<xmlParserCtxt*>(context);
        Parser& parser = *static_cast<Parser*>(source->_private);
        try {
            if (parser.state_ == State::kParsing)
                action(parser, *source);
        } catch (const std::bad_alloc&) {
            parser.state_ = State::kFailed;
        }
    }

    static void OnStart(void* context, const xmlChar* name, const xmlChar*, const xmlChar*, int,
                        const xmlChar**, int, int, const xmlChar**)
    {
        Handle(context, [name](Parser& parser, const xmlParserCtxt& source) {
            parser.AddElement(XmlNodeType_Element, name);
            parser.isInEmptyElement_ = *source.input->cur == '/';
        });
    }

    static void OnEnd(void* context, const xmlChar* name, const xmlChar*, const xmlChar*)
    {
        Handle(context, [name](Parser& parser, const xmlParserCtxt&) {
            if (!std::exchange(parser.isInEmptyElement_, false))
                parser.AddElement(XmlNodeType_EndElement, name);
        });
    }

    static void OnText(void* context, const xmlChar* text, int size)
    {
        Handle(context, [=](Parser& parser, const xmlParserCtxt&) {
            parser.text_.append(AsChars(text), static_cast<std::size_t>(size));
        });
    }

    template <class... Ignored>
    static void OnOtherNode(void* context, Ignored...)
    {
        Handle(context, [](Parser& parser, const xmlParserCtxt&) { parser.EndText(); });
    }

    /// Enters an external entity as an empty internal one, so that nothing knows its address.
    static void OnEntityDeclared(void* context, const xmlChar* name, int type, const xmlChar*,
                                 const xmlChar*, xmlChar* content)
    {
        xmlChar nothing = 0;
        const bool isParameter =
            type == XML_INTERNAL_PARAMETER_ENTITY || type == XML_EXTERNAL_PARAMETER_ENTITY;
        xmlSAX2EntityDecl(context, name,
                          isParameter ? XML_INTERNAL_PARAMETER_ENTITY : XML_INTERNAL_GENERAL_ENTITY,
                          nullptr, nullptr, content ? content : &nothing);
    }

    /// Charges each use of an entity to the allowance.
    template <auto Find>
    static xmlEntity* OnEntityUsed(void* context, const xmlChar* name)
    {
        auto* source = static_cast<xmlParserCtxt*>(context);
        Parser& parser = *static_cast<Parser*>(source->_private);
        xmlEntity* entity = Find(context, name);
        const auto cost = static_cast<std::size_t>(entity ? entity->length : 0);
        if (cost <= parser.expansionLeft_ && parser.state_ == State::kParsing) {
            parser.expansionLeft_ -= cost;
            return entity;
        }
        parser.state_ = State::kFailed;
        xmlStopParser(source);
        return nullptr;
    }

    static xmlSAXHandler Handler()
    {
        xmlSAXHandler handler{};
        handler.initialized = XML_SAX2_MAGIC;
        handler.startDocument = xmlSAX2StartDocument;
        handler.internalSubset = xmlSAX2InternalSubset;
        handler.entityDecl = OnEntityDeclared;
        handler.getEntity = OnEntityUsed<xmlSAX2GetEntity>;
        handler.getParameterEntity = OnEntityUsed<xmlSAX2GetParameterEntity>;
        handler.startElementNs = OnStart;
        handler.endElementNs = OnEnd;
        handler.characters = OnText;
        handler.ignorableWhitespace = OnText;
        handler.cdataBlock = OnOtherNode;
        handler.comment = OnOtherNode;
        handler.processingInstruction = OnOtherNode;
        return handler;
    }

    std::unique_ptr<xmlParserCtxt, ContextDeleter> context_;
    CFile* file_ = nullptr;
    std::string chunk_;
    std::string text_;  // UTF-8; libxml2 hands a text over in pieces
    std::deque<XmlNode> nodes_;
    std::size_t expansionLeft_ = kExpansionAllowance;
    State state_ = State::kFailed;  // until there is input
    bool isInEmptyElement_ = false;
    bool hasFailed_ = false;
};

XmlReader::XmlReader() : parser_(std::make_unique<Parser>()) {}

XmlReader::~XmlReader() = default;

bool XmlReader::Create()
{
    return parser_->Create();
}

bool XmlReader::SetInput(CFile& file)
{
    return parser_->SetInput(file);
}

bool XmlReader::Read(XmlNode& node)
{
    return parser_->Read(node);
}

bool XmlReader::HasFailed() const
{
    return parser_->HasFailed();
}
