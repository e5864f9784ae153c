#include "engine/xml/xml.h"

#include <fmt/format.h>

namespace engine::xml::detail {

namespace {

class StringWriter : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& out) : out_(out) {}
    // The writer's own line breaks are "\n", so a carriage return comes from a value. Written raw it
    // would read back as a line feed (XML folds line ends), so it goes out as a character reference.
    void write(const void* data, std::size_t size) override {
        const std::string_view text(static_cast<const char*>(data), size);
        std::size_t from = 0;
        for (std::size_t at = text.find('\r'); at != std::string_view::npos; at = text.find('\r', from)) {
            out_.append(text, from, at - from);
            out_ += "&#13;";
            from = at + 1;
        }
        out_.append(text, from);
    }

private:
    std::string& out_;
};

}  // namespace

pugi::xml_node BeginDocument(pugi::xml_document& document, const std::string& rootName) {
    pugi::xml_node root = document.append_child(rootName.c_str());
    root.append_attribute("xmlns:xsi").set_value("http://www.w3.org/2001/XMLSchema-instance");
    root.append_attribute("xmlns:xsd").set_value("http://www.w3.org/2001/XMLSchema");
    return root;
}

std::string DocumentText(const pugi::xml_document& document) {
    std::string text = R"(<?xml version="1.0" encoding="utf-8"?>)";
    text += '\n';
    StringWriter writer(text);
    document.save(writer, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    // .NET ends the document at the root's closing tag.
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

pugi::xml_node ParseDocument(pugi::xml_document& document, std::string_view text, const std::string& rootName,
                             std::string& error) {
    const pugi::xml_parse_result result = document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!result) {
        error = fmt::format("not well-formed XML at offset {}: {}", result.offset, result.description());
        return {};
    }
    pugi::xml_node root = document.document_element();
    if (!root) {
        error = "no root element";
        return {};
    }
    if (rootName != LocalName(root.name())) {
        error = fmt::format("the root is <{}> where <{}> was expected", root.name(), rootName);
        return {};
    }
    return root;
}

}  // namespace engine::xml::detail
