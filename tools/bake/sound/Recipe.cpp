/*
 * Turns the text of a sound source into recipes, where each line adds to the recipe that the
 * latest "sound" line began. A line of notes or synth is cut at its semicolons into one layer,
 * whose effects stand in the order in which SoX will run them. A mistake goes to the plan and
 * reading continues with 0 or nothing in place of the bad value, so the result counts only if the
 * plan has not failed. The paths are settled last, once each series is known.
 */
#include "tools/bake/sound/Recipe.h"

#include <cmath>
#include <sstream>

#include "tools/bake/Content.h"
#include "tools/bake/Files.h"
#include "tools/bake/Text.h"

namespace mv::bake {
namespace {

using std::to_string;

constexpr double kMsPerMinute = 60000;
constexpr double kStrikeAttack = 0.002;  // s; any quicker clicks
constexpr double kSwellAttackShare = 0.2;
constexpr std::string_view kSeriesNumber = "{n}";

struct Instrument {
  std::string_view name;
  int program;  // General MIDI, from 0
};

constexpr Instrument kInstruments[] = {
    {"celesta", 8},    {"glockenspiel", 9}, {"vibraphone", 11}, {"marimba", 12}, {"xylophone", 13},
    {"pizzicato", 45}, {"harp", 46},        {"timpani", 47},    {"trumpet", 56}, {"mutedtrumpet", 59},
    {"bassoon", 70},   {"clarinet", 71},    {"whistle", 78},    {"ocarina", 79}, {"kalimba", 108},
    {"agogo", 113},    {"steeldrum", 114},  {"woodblock", 115}, {"tom", 117},
};

// Gives SoX fades as type, rise, end and fall. A strike of 1 s rises for 0.002 s and falls for the
// last 0.996 s, so the two do not overlap.
Words envelope(std::string_view verb, double seconds) {
  const std::string end = to_string(seconds);
  if (verb == "strike") {
    // Two straight fades multiply to the curve of something struck.
    const std::string decay = to_string(seconds - 2 * kStrikeAttack);
    return {"fade", "t", to_string(kStrikeAttack), end, decay, "fade", "t", "0", end, decay};
  }
  // A swell of 2 s rises for 0.4 s, holds, and falls from 1 s on.
  if (verb == "swell") {
    return {"fade", "q", to_string(seconds * kSwellAttackShare), end, to_string(seconds / 2)};
  }
  return {};
}

void append(Words& words, const Words& more) { words.insert(words.end(), more.begin(), more.end()); }

class RecipeReader {
 public:
  explicit RecipeReader(Plan& plan) : plan_(plan) {}

  std::vector<Recipe> read() {
    std::istringstream lines(plan_.text());
    for (std::string line; std::getline(lines, line);) {
      ++lineNumber_;
      readLine(trimmed(line));
    }
    for (Recipe& recipe : recipes_) finish(recipe);
    return std::move(recipes_);
  }

 private:
  void readLine(const std::string& line) {
    if (line.empty() || line.starts_with('#')) return;
    const Words words = split(line);
    const std::string& verb = words[0];
    if (verb == "sound") {
      // The rest of the line, so that a path may contain spaces.
      recipes_.emplace_back().paths = {trimmed(line.substr(verb.size()))};
      return;
    }
    if (recipes_.empty()) return fail("a recipe starts with \"sound\" and its path");

    Recipe& recipe = recipes_.back();
    // Blank lines and comments do not get here, so editing them leaves the text unchanged.
    recipe.text += line + '\n';
    if (verb == "length") {
      recipe.length = number(words, 1);
    } else if (verb == "loop") {
      recipe.loop = number(words, 1);
    } else if (verb == "peak") {
      recipe.peak = number(words, 1);
    } else if (verb == "series") {
      // Drops the default pitch of 0, which would count as the first of the series.
      recipe.pitches.clear();
      for (size_t i = 1; i < words.size(); ++i) recipe.pitches.push_back(number(words, i));
    } else if (verb == "score") {
      readScore(recipe, words.back());
    } else if (verb == "play" || verb == "strike" || verb == "swell" || verb == "synth") {
      recipe.layers.push_back(readLayer(split(line, ";")));
    } else {
      fail("unknown word " + inQuotes(verb));
    }
  }

  void readScore(Recipe& recipe, const std::string& file) {
    const std::string* abc = plan_.content().find(folderOf(plan_.source()) + file);
    if (!abc) return fail("no score " + inQuotes(file));
    recipe.layers.emplace_back().abc = *abc;
    recipe.isTune = true;
    // With the score's content in it, the text changes even when only the score is edited.
    recipe.text += *abc;
  }

  Layer readLayer(const Words& clauses) {
    Layer layer;
    Words source = split(clauses[0]);
    const std::string verb = source[0];
    Words shape;
    if (verb == "play") {
      layer.abc = phrase(source);
    } else {
      shape = envelope(verb, number(source, 1));
      // "strike 0.3 sine 440" becomes "synth 0.3 sine 440", as SoX wants the length in the same
      // place.
      source[0] = "synth";
      layer.effects = source;
      // A synth is at full scale, where a filter would clip.
      append(layer.effects, {"gain", "-12"});
    }
    for (size_t i = 1; i < clauses.size(); ++i) readClause(layer, split(clauses[i]));
    // The envelope comes last, so that it also shapes what the filters add.
    append(layer.effects, shape);
    return layer;
  }

  void readClause(Layer& layer, const Words& words) {
    if (words[0] == "at") {
      layer.start = number(words, 1);
    } else if (words[0] == "level") {
      layer.level = number(words, 1);
    } else {
      append(layer.effects, words);
    }
  }

  // "play", an instrument, the milliseconds of a plain note, and notes, as a whole ABC tune.
  std::string phrase(const Words& words) {
    const double noteMs = number(words, 2);
    if (noteMs <= 0) {
      fail("a note must have a length");
      return {};
    }
    // A plain note is a quarter, so 250 ms gives a tempo of 60000 / 250 = 240. Without a meter
    // there are no bars that abc2midi could find too short.
    std::string abc = "X:1\nM:none\nL:1/4\nQ:1/4=" + to_string(std::lround(kMsPerMinute / noteMs)) +
                      "\nK:C\n%%MIDI nobeataccents\n%%MIDI program " + to_string(program(words[1])) + '\n';
    for (size_t i = 3; i < words.size(); ++i) abc += words[i] + ' ';
    return abc + '\n';
  }

  int program(const std::string& name) {
    for (const Instrument& instrument : kInstruments) {
      if (instrument.name == name) return instrument.program;
    }
    fail("unknown instrument " + inQuotes(name));
    return 0;
  }

  // A missing or unreadable number fails the plan and counts as 0.
  double number(const Words& words, size_t index) {
    const auto value = index < words.size() ? toNumber(words[index]) : std::nullopt;
    if (!value) fail(inQuotes(words[0]) + " lacks a number");
    return value.value_or(0);
  }

  void finish(Recipe& recipe) {
    const std::string pattern = recipe.paths[0];
    if (recipe.layers.empty()) plan_.fail(pattern + " has nothing to play");
    // The path "hit{n}" with "series 0 2 4" becomes hit1, hit2 and hit3. Several pitches without
    // {n} would all share one path.
    if (contains(pattern, kSeriesNumber) != (recipe.pitches.size() > 1)) {
      plan_.fail(pattern + " needs both a series and {n} in its path, or neither");
    }
    recipe.paths.clear();
    for (size_t n = 1; n <= recipe.pitches.size(); ++n) {
      recipe.paths.push_back(replaced(pattern, kSeriesNumber, to_string(n)));
    }
  }

  // Only for use while lines are read: `finish` calls the plan directly, as the count then stands
  // at the last line.
  void fail(const std::string& reason) { plan_.fail("line " + to_string(lineNumber_) + ": " + reason); }

  Plan& plan_;
  int lineNumber_ = 0;
  std::vector<Recipe> recipes_;
};

}  // namespace

std::vector<Recipe> readRecipes(Plan& plan) { return RecipeReader(plan).read(); }

}  // namespace mv::bake
