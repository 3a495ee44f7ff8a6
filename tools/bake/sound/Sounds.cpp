#include "tools/bake/sound/Sounds.h"

#include "tools/bake/sound/Recipe.h"
#include "tools/bake/sound/Workbench.h"

namespace mv::bake {
namespace {

using std::to_string;

constexpr char kSoundFont[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";  // from timgm6mb-soundfont
constexpr char kSampleRate[] = "44100";
constexpr double kLayerPeak = -12;  // dB; leaves room to mix
constexpr double kCentsPerSemitone = 100;
// Variable bit rate, because only then does SoX note the encoder's padding in the file. Without that note a
// decoder starts every effect 25 ms late and leaves a gap in every loop.
constexpr char kMp3Quality[] = "-4.5";

// Renders one recipe. Each step takes and gives the name of a scratch file.
class Studio {
 public:
  explicit Studio(const Recipe& recipe) : recipe_(recipe) {}

  Failure record(const std::vector<std::string>& files) {
    Words layers;
    for (const Layer& layer : recipe_.layers) layers.push_back(render(layer));
    const std::string sound = recipe_.loop > 0 ? closeLoop(mix(layers)) : endCleanly(mix(layers));
    for (size_t i = 0; i < files.size(); ++i) encode(sound, recipe_.pitches[i], files[i]);
    if (bench_.failure()) return recipe_.paths[0] + ": " + *bench_.failure();
    return std::nullopt;
  }

 private:
  std::string render(const Layer& layer) {
    Words effects = layer.effects;
    effects.insert(effects.end(),
                   {"gain", "-n", to_string(kLayerPeak + layer.level), "pad", to_string(layer.start)});
    if (layer.abc.empty()) return process({"-r", kSampleRate, "-n"}, effects);
    if (!recipe_.isTune) effects.insert(effects.begin(), {"remix", "-"});
    return process({"-r", kSampleRate, "-c", "2", perform(layer.abc)}, effects);
  }

  std::string perform(const std::string& abc) {
    const std::string midi = bench_.newFile(".mid");
    bench_.run({"abc2midi", bench_.newFile(".abc", abc), "-silent", "-o", midi});
    // The empty settings file keeps the user's own out. Only a tune is played in a room.
    const std::string samples = bench_.newFile(".f32");
    bench_.run({"fluidsynth", "-niq", "-f", bench_.newFile(".cfg", ""), "-C0", recipe_.isTune ? "-R1" : "-R0",
                "-o", "synth.dynamic-sample-loading=1", "-r", kSampleRate, "-T", "raw", "-O", "float", "-F",
                samples, kSoundFont, midi});
    return samples;
  }

  std::string mix(Words sounds) {
    if (sounds.size() == 1) return sounds[0];
    sounds.insert(sounds.begin(), "-m");
    return process(sounds, {});
  }

  // What rings on past the end is laid over the start, where the next round would have it.
  std::string closeLoop(const std::string& sound) {
    const std::string seam = to_string(recipe_.loop);
    const std::string overhang = process({sound}, {"pad", "0", "1", "trim", seam});
    return process({mix({sound, overhang})}, {"trim", "0", seam});
  }

  // Fades to the recipe's length and drops the silence after it, which would hold a mixer channel.
  std::string endCleanly(const std::string& sound) {
    Words effects;
    if (recipe_.length > 0)
      effects = {"fade", "h", "0", to_string(recipe_.length), to_string(recipe_.length / 2)};
    effects.insert(effects.end(), {"gain", "-n", "-1", "reverse", "silence", "1", "1s", "-60d", "fade", "t",
                                   "0.005", "reverse"});
    return process({sound}, effects);
  }

  void encode(const std::string& sound, double semitones, const std::string& file) {
    sox({sound}, {"-t", "mp3", "-C", kMp3Quality, file},
        {"gain", "-6", "speed", to_string(semitones * kCentsPerSemitone) + 'c', "rate", kSampleRate, "gain",
         "-n", to_string(recipe_.peak)});
  }

  std::string process(const Words& input, const Words& effects) {
    const std::string output = bench_.newFile(".sox");
    sox(input, {"-c", recipe_.isTune ? "2" : "1", output}, effects);
    return output;
  }

  void sox(const Words& input, const Words& output, const Words& effects) {
    // The same noise on every run, and no dither.
    Words command = {"sox", "-R", "-D"};
    for (const Words* words : {&input, &output, &effects})
      command.insert(command.end(), words->begin(), words->end());
    bench_.run(std::move(command));
  }

  const Recipe& recipe_;
  Workbench bench_;
};

}  // namespace

void planSounds(Plan& plan) {
  for (const Recipe& recipe : readRecipes(plan)) {
    plan.add({recipe.paths, recipe.text,
              [recipe](const std::vector<std::string>& files) { return Studio(recipe).record(files); },
              MV_SOUND_VERSION});
  }
}

}  // namespace mv::bake
