// The bake's command line. See docs/content.md.
#include <cstdio>
#include <filesystem>
#include <map>

#include "tools/bake/AssetFolder.h"
#include "tools/bake/Content.h"
#include "tools/bake/Text.h"
#include "tools/bake/sheet/ContactSheet.h"

namespace mv::bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: bake --assets FOLDER [--content FOLDER]\n"
    "       bake --sheet OUT.png SOURCE_OR_FOLDER... [--theme NAME] [--only WORD] [--zoom FACTOR]\n";

// The keys are also the list of known options, so a new option needs an entry here to be accepted.
struct Arguments {
  std::map<std::string, std::string> options{{"--content", MV_CONTENT}, {"--assets", ""}, {"--sheet", ""},
                                             {"--theme", ""},           {"--only", ""},   {"--zoom", "1"}};
  std::vector<std::string> paths;
};

// Gives nothing for an unknown option or for one without a value after it, such as a "--zoom" at
// the end. If an option comes twice, the last value counts.
std::optional<Arguments> readArguments(const std::vector<std::string>& words) {
  Arguments arguments;
  for (size_t index = 0; index < words.size(); ++index) {
    const std::string& word = words[index];
    if (!word.starts_with("--")) {
      arguments.paths.push_back(word);
    } else if (arguments.options.contains(word) && index + 1 < words.size()) {
      // Takes the value along with the option, so that the loop does not read it as a path.
      arguments.options[word] = words[++index];
    } else {
      return std::nullopt;
    }
  }
  return arguments;
}

// Gives the exit code: 0 without errors, 1 with them. Wrong usage gives 2, in run().
int report(const Batch& batch) {
  for (const std::string& error : batch.errors) std::fprintf(stderr, "%s\n", error.c_str());
  return batch.errors.empty() ? 0 : 1;
}

int bakeAssets(const Content& content, const std::string& folder) {
  Batch batch = planBatch(content, content.list());
  // Any planning error ends the bake here, before the asset folder is touched.
  if (!batch.errors.empty()) return report(batch);
  const int baked = updateAssetFolder(batch, folder);
  // Silent if everything was up to date. The second number counts all the tasks, not only those
  // that ran.
  if (baked > 0 && batch.errors.empty()) std::printf("baked %d of %zu\n", baked, batch.tasks.size());
  return report(batch);
}

// With the content in /c, "/c/g/a.svg" becomes "g/a.svg" and is a source itself. "/c/g" is none,
// so all that starts with "g/" is listed, and the slash keeps a folder "gh" out. The content
// folder itself becomes "." and gives every source.
std::vector<std::string> sourcesAt(const Content& content, const fs::path& root, const fs::path& path) {
  std::error_code error;
  const std::string below = fs::relative(path, root, error);
  if (content.find(below)) return {below};
  return content.list(below == "." ? "" : below + "/");
}

int bakeSheet(const Content& content, Arguments& arguments) {
  auto& options = arguments.options;
  std::vector<std::string> sources;
  for (const std::string& path : arguments.paths) {
    const std::vector<std::string> found = sourcesAt(content, options["--content"], path);
    // One path without sources stops the sheet, even if others have some.
    if (found.empty()) return report({.errors = {path + ": no sources there"}});
    sources.insert(sources.end(), found.begin(), found.end());
  }
  Batch batch = planBatch(content, sources);
  // A zoom that is no number counts as 1.
  const SheetOptions sheet{options["--theme"], options["--only"], toNumber(options["--zoom"]).value_or(1)};
  if (batch.errors.empty()) writeContactSheet(batch, content, sheet, options["--sheet"]);
  return report(batch);
}

int run(const std::vector<std::string>& words) {
  std::optional<Arguments> arguments = readArguments(words);
  // Exactly one of the two must be given. Both missing or both there makes the two sides equal.
  if (!arguments || arguments->options["--assets"].empty() == arguments->options["--sheet"].empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const Content content(arguments->options["--content"]);
  const std::string& assets = arguments->options["--assets"];
  return assets.empty() ? bakeSheet(content, *arguments) : bakeAssets(content, assets);
}

}  // namespace
}  // namespace mv::bake

// Leaves out the first word, which is the program's own name.
int main(int count, char** words) { return mv::bake::run({words + 1, words + count}); }
