/*
 * Turns a score into a compressed sound. Two outside programs make it into MIDI and then into a
 * wave file; the samples are then fitted to the stated length, scaled to the stated peak and
 * encoded. The steps hand over through files named after the scratch path, so calls that run at
 * the same time need different ones.
 */
#include "sounds.h"

#include "source.h"

#include <fcntl.h>
#include <sndfile.hh>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <regex>

namespace doors::bake {
namespace {

constexpr int sampleRate = 44100, channels = 2;

void runQuietly(std::vector<std::string> command, const std::string& where) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  // A program that cannot be started leaves this at 1 and so counts as failed.
  int status = 1;
  if (posix_spawnp(&child, arguments[0], &quiet, nullptr, arguments.data(), environ) == 0)
    waitpid(child, &status, 0);
  posix_spawn_file_actions_destroy(&quiet);
  if (status != 0) throw Mistake(where, command[0] + " failed on this score");
}

std::vector<float> perform(const std::string& score, const std::string& scratch) {
  const std::string midi = scratch + ".mid", wave = scratch + ".wav";
  runQuietly({"abc2midi", score, "-o", midi}, score);
  runQuietly({"fluidsynth", "-niq", "-O", "float", "-r", std::to_string(sampleRate), "-F", wave,
              TEN_DOORS_SOUND_FONT, midi},
             score);
  SndfileHandle file(wave);
  std::vector<float> samples(std::size_t(file.frames()) * channels);
  file.read(samples.data(), std::ssize(samples));
  std::filesystem::remove(midi);
  std::filesystem::remove(wave);
  return samples;
}

std::string encode(const std::vector<float>& samples, const std::string& scratch) {
  const std::string ogg = scratch + ".ogg";
  {
    // The handle must close before the file is read back, as the end of the stream is written on
    // closing.
    SndfileHandle file(ogg, SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, channels, sampleRate);
    double quality = .05;
    file.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    constexpr std::ptrdiff_t block = 8192; // The encoder takes only so much at a time.
    for (std::ptrdiff_t at = 0; at < std::ssize(samples); at += block)
      file.write(&samples[at], std::min(block, std::ssize(samples) - at));
  }
  std::string bytes = readFile(ogg);
  std::filesystem::remove(ogg);
  return bytes;
}

} // namespace

std::string renderSound(const std::filesystem::path& score, const std::string& scratch) {
  const std::string text = readFile(score);
  std::smatch asked;
  if (!std::regex_search(text, asked, std::regex(R"(% bake: ([\d.]+) s, peak (0\.\d+)(, loop)?)")))
    throw Mistake(score.string() + ":1", "a score needs a line like '% bake: 1.5 s, peak 0.5'");
  // Rounded down to whole frames first, so left and right stay paired: 1.5 s is 66150 frames or
  // 132300 samples.
  const std::size_t length = std::size_t(std::stod(asked[1]) * sampleRate) * channels;

  std::vector<float> samples = perform(score.string(), scratch);
  // A short performance is padded with silence; a longer one keeps its tail for the loop to fold
  // back.
  samples.resize(std::max(length, samples.size()));
  // Without a loop the last third fades out: with a length of 12 samples, number 8 keeps its full
  // level and number 11 a quarter.
  if (asked[3].matched) // What rings on past the end sounds over the beginning.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  else
    for (std::size_t i = length * 2 / 3; i < length; ++i)
      samples[i] *= float(length - i) * 3 / float(length);
  samples.resize(length);

  // Measured after folding and fading, since both can change the peak. Wanted 0.5 and found 0.25
  // gives a gain of 2.
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  if (peak < 1e-4f) throw Mistake(score.string() + ":1", "this score is silent");
  const float gain = std::stof(asked[2]) / peak;
  for (float& sample : samples) sample *= gain;
  return encode(samples, scratch);
}

} // namespace doors::bake
