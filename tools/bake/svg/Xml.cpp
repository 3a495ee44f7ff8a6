#include "tools/bake/svg/Xml.h"

#include <glib.h>

#include "tools/bake/Text.h"

namespace mv::bake {
namespace {

// The elements that are still open, outermost first.
std::vector<Element>& openElements(gpointer data) { return *static_cast<std::vector<Element>*>(data); }

void onStart(GMarkupParseContext* context, const char* name, const char** keys, const char** values,
             gpointer data, GError** error) {
  Element element{name};
  g_markup_parse_context_get_position(context, &element.line, nullptr);
  for (; *keys; ++keys, ++values) {
    // The prefix is dropped, so "xlink:href" is read as "href", and an element with both counts as
    // giving it twice.
    if (element.attributes.emplace(replaced(*keys, "xlink:", ""), *values).second) continue;
    return g_set_error(error, G_MARKUP_ERROR, G_MARKUP_ERROR_PARSE, "line %d: %s is given twice",
                       element.line, *keys);
  }
  openElements(data).push_back(std::move(element));
}

void onEnd(GMarkupParseContext*, const char*, gpointer data, GError**) {
  std::vector<Element>& open = openElements(data);
  Element finished = std::move(open.back());
  open.pop_back();
  open.back().children.push_back(std::move(finished));
}

void onText(GMarkupParseContext*, const char* start, gsize length, gpointer data, GError**) {
  Element& parent = openElements(data).back();
  std::string text(start, length);
  // Blank runs between elements are dropped, but directly inside a <text> spaces can show and are
  // kept.
  if (parent.name == "text" || !trimmed(text).empty()) parent.children.push_back({.text = std::move(text)});
}

}  // namespace

const std::string& Element::operator[](std::string_view attribute) const {
  // Static, so that the reference returned for a missing attribute stays valid.
  static const std::string none;
  const auto found = attributes.find(attribute);
  return found == attributes.end() ? none : found->second;
}

// `root` is written only on success.
Failure parseXml(const std::string& text, Element& root) {
  std::vector<Element> open(1);
  const GMarkupParser parser{onStart, onEnd, onText};
  // CDATA arrives through onText like other text, so a stylesheet wrapped in it is read too.
  g_autoptr(GMarkupParseContext) context =
      g_markup_parse_context_new(&parser, G_MARKUP_TREAT_CDATA_AS_TEXT, &open, nullptr);
  g_autoptr(GError) error = nullptr;
  if (!g_markup_parse_context_parse(context, text.data(), std::ssize(text), &error) ||
      !g_markup_parse_context_end_parse(context, &error)) {
    return error->message;
  }
  if (open[0].children.size() != 1) return "there must be one root element";
  root = std::move(open[0].children[0]);
  return std::nullopt;
}

std::string escapedXml(std::string text) {
  // The ampersand must go first, or the "&" of a fresh "&lt;" would be escaped again.
  return replaced(replaced(replaced(std::move(text), "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

// Values are escaped here, but `inside` is taken as finished markup.
std::string toMarkup(const std::string& name, const Attributes& attributes, const std::string& inside) {
  std::string markup = '<' + name;
  for (const auto& [key, value] : attributes) markup += ' ' + key + "=\"" + escapedXml(value) + '"';
  return std::move(markup) + '>' + inside + "</" + name + '>';
}

}  // namespace mv::bake
