/*
 * Plans the files that a layout source bakes to. The named pieces of the source and of the piece
 * files are gathered first, since any entry may use them. Each entry is then expanded and written
 * once for each theme and screen that its paths call for, and the resulting bytes go to the plan
 * under those paths. Problems are reported through the plan.
 */
#include "tools/bake/layout/Layouts.h"

#include "tools/bake/Content.h"
#include "tools/bake/Files.h"
#include "tools/bake/Text.h"
#include "tools/bake/layout/Expander.h"
#include "tools/bake/layout/PartWriter.h"

namespace mv::bake {
namespace {

// Emplacing keeps the definition that is already there, so the order of the calls decides which of
// two equal names wins. The map points into the documents, which must outlive it.
void addPieces(Pieces& pieces, const JsonValue* definitions) {
  if (!definitions || !definitions->IsObject()) return;
  for (const auto& piece : definitions->GetObject()) pieces.emplace(piece.name.GetString(), &piece.value);
}

// Those of the source's own folder come first, and so win.
std::vector<rapidjson::Document> readPieceFiles(Plan& plan) {
  std::vector<rapidjson::Document> documents;
  for (const std::string& folder : {folderOf(plan.source()), std::string("shell/kit/")}) {
    for (const std::string& path : plan.content().list(folder, ".pieces.json")) {
      documents.push_back(parseJson(plan, path));
    }
  }
  return documents;
}

// Each baked layout with the paths that it goes to.
using Baked = std::vector<std::pair<std::string, std::vector<std::string>>>;

Baked bakeVariant(Plan& plan, const JsonValue& source, const Pieces& pieces, const Variant& variant) {
  // Owns the memory of the expanded layouts, so it has to live until they are written out as text.
  rapidjson::Document document;
  Expander expander(plan, pieces, variant, document.GetAllocator());
  const JsonValue layouts = expander.expand(source);
  Baked baked;
  for (const JsonValue& layout : layouts.GetArray()) {
    std::vector<std::string> paths;
    // The paths are read from the expanded layout, not from the source.
    for (const JsonValue* path : oneOrMany(layout["bake"])) {
      if (!path->IsString()) {
        plan.fail("\"bake\" must be a path or a list of paths");
        return {};
      }
      paths.emplace_back(path->GetString());
    }
    baked.emplace_back(writeLayout(plan, layout, variant.theme), std::move(paths));
  }
  return baked;
}

// "a/b.csb" for "iph4" is "a/b_iph4.csb", the name that the game looks for first on that screen.
std::string forScreen(const std::string& path, const std::string& screen) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  // A dot before the last slash belongs to a folder, so "a.b/c" becomes "a.b/c_iph4".
  const std::size_t end =
      dot == std::string::npos || (slash != std::string::npos && dot < slash) ? path.size() : dot;
  return path.substr(0, end) + "_" + screen + path.substr(end);
}

void writeAll(Plan& plan, const Baked& baked) {
  for (const auto& [bytes, outputs] : baked) {
    for (const std::string& output : outputs) plan.write(output, bytes);
  }
}

// A layout whose paths name no screen serves all three with the tall one's choices; where another screen's
// choices make it differ, it is also baked under that screen's name.
void planLayout(Plan& plan, const JsonValue& source, const Pieces& pieces) {
  using Names = std::vector<std::string>;
  // As text, a single path and a list can be searched alike. One path with a placeholder is enough
  // to bake the whole entry once for each theme or screen.
  const std::string paths = toText(source["bake"]);
  for (const std::string& theme : contains(paths, "{theme}") ? plan.content().themes() : Names{"meadow"}) {
    if (contains(paths, "{screen}")) {
      for (const std::string& screen : kScreens) {
        writeAll(plan, bakeVariant(plan, source, pieces, {theme, screen}));
      }
      continue;
    }
    const Baked tall = bakeVariant(plan, source, pieces, {theme, "iph5"});
    writeAll(plan, tall);
    for (const std::string& screen : kScreens) {
      if (screen == "iph5") continue;
      const Baked other = bakeVariant(plan, source, pieces, {theme, screen});
      // Layouts are paired by position. A failed bake returns an empty list, so the shorter of the
      // two sets the end.
      for (std::size_t index = 0; index < other.size() && index < tall.size(); ++index) {
        // Equal bytes need no file of their own, as the tall one already serves this screen.
        if (other[index].first == tall[index].first) continue;
        for (const std::string& output : other[index].second) {
          plan.write(forScreen(output, screen), other[index].first);
        }
      }
    }
  }
}

}  // namespace

void planLayouts(Plan& plan) {
  const rapidjson::Document source = parseJson(plan);
  const std::vector<rapidjson::Document> pieceFiles = readPieceFiles(plan);
  Pieces pieces;
  // Pieces from the source itself go in before those of the piece files, and so win over them.
  for (const JsonValue* entry : oneOrMany(source)) addPieces(pieces, member(*entry, "pieces"));
  for (const JsonValue& file : pieceFiles) addPieces(pieces, &file);

  for (const JsonValue* entry : oneOrMany(source)) {
    if (member(*entry, "bake")) {
      planLayout(plan, *entry, pieces);
    } else if (!member(*entry, "pieces")) {
      plan.fail("\"bake\" must say where it goes");
    }
  }
}

}  // namespace mv::bake
