#include <fontconfig/fontconfig.h>

#include <memory>

#include "tools/bake/Files.h"
#include "tools/bake/Json.h"
#include "tools/bake/Text.h"
#include "tools/bake/font/Fonts.h"

namespace mv::bake {
namespace {

template <class T>
std::unique_ptr<T, void (*)(T*)> owned(T* object, void (*destroy)(T*)) {
  return {object, destroy};
}

// Listed rather than matched, since a match would settle for some other font.
std::optional<std::string> findInstalled(const std::string& name) {
  const auto pattern = owned(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
  if (!pattern) return std::nullopt;
  const auto wanted = owned(FcObjectSetBuild(FC_FILE, nullptr), FcObjectSetDestroy);
  const auto found = owned(FcFontList(nullptr, pattern.get(), wanted.get()), FcFontSetDestroy);
  FcChar8* file = nullptr;
  if (found && found->nfont > 0) FcPatternGetString(found->fonts[0], FC_FILE, 0, &file);
  if (!file) return std::nullopt;
  return reinterpret_cast<const char*>(file);
}

Failure copyInstalled(const std::string& name, const std::string& target) {
  const auto file = findInstalled(name);
  const auto bytes = file ? readFile(*file) : std::nullopt;
  return bytes ? writeFile(target, *bytes) : "the font " + inQuotes(name) + " is not installed";
}

}  // namespace

void planTypefaces(Plan& plan) {
  const rapidjson::Document document = parseJson(plan);
  if (!document.IsObject()) return plan.fail("expected asset paths with the name of a font for each");
  for (const auto& [path, font] : document.GetObject()) {
    if (!font.IsString()) return plan.fail(inQuotes(path.GetString()) + " needs the name of a font");
    const std::string name = font.GetString();
    plan.add({{path.GetString()}, name, [name](const auto& files) { return copyInstalled(name, files[0]); }});
  }
}

}  // namespace mv::bake
