#include "tools/bake/layout/Layouts.h"

#include "tools/bake/Content.h"
#include "tools/bake/Files.h"
#include "tools/bake/Text.h"
#include "tools/bake/layout/Expander.h"
#include "tools/bake/layout/PartWriter.h"

namespace mv::bake {
namespace {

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

void planVariant(Plan& plan, const JsonValue& source, const Pieces& pieces, const Variant& variant) {
  rapidjson::Document document;
  Expander expander(plan, pieces, variant, document.GetAllocator());
  const JsonValue layouts = expander.expand(source);
  for (const JsonValue& layout : layouts.GetArray()) {
    const std::string baked = writeLayout(plan, layout, variant.theme);
    for (const JsonValue* path : oneOrMany(layout["bake"])) {
      if (!path->IsString()) return plan.fail("\"bake\" must be a path or a list of paths");
      plan.write(path->GetString(), baked);
    }
  }
}

void planLayout(Plan& plan, const JsonValue& source, const Pieces& pieces) {
  using Names = std::vector<std::string>;
  const std::string paths = toText(source["bake"]);
  for (const std::string& theme : contains(paths, "{theme}") ? plan.content().themes() : Names{"meadow"}) {
    for (const std::string& screen : contains(paths, "{screen}") ? kScreens : Names{"iph5"}) {
      planVariant(plan, source, pieces, {theme, screen});
    }
  }
}

}  // namespace

void planLayouts(Plan& plan) {
  const rapidjson::Document source = parseJson(plan);
  const std::vector<rapidjson::Document> pieceFiles = readPieceFiles(plan);
  Pieces pieces;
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
