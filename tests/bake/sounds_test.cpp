/*
 * Bakes scores from the art folder to Ogg files, decodes them again and checks the samples for
 * length, loudness, onset, ending and, for the tune, the loop. `heard` does the whole way from
 * score to samples. The tests then slice the floats that it returns, in which the samples of the
 * two channels alternate.
 */
#include "oven.h"

#include <sndfile.hh>

#include <span>

namespace doors {
namespace {

constexpr int perSecond = 44100 * 2; // Samples of both channels.

struct Sounds : Oven {
  /// One of the games' scores, baked and decoded again.
  std::vector<float> heard(const std::string& score) {
    write("scene.svg",
          "<metadata data-sound='it' href='" TEN_DOORS_SOURCE "/art/sounds/" + score + ".abc'/>");
    // The unnamed stream closes at the end of this statement, so the file is complete on disk
    // before it is opened for reading.
    std::ofstream(folder.path / "it.ogg", std::ios::binary) << *baked().movie.sound("it").ogg;
    SndfileHandle file(folder.path / "it.ogg");
    std::vector<float> samples(file.frames() * file.channels());
    file.read(samples.data(), std::ssize(samples));
    return samples;
  }
};

float peak(std::span<const float> samples) {
  float most = 0;
  for (const float sample : samples) most = std::max(most, std::abs(sample));
  return most;
}

TEST_F(Sounds, OneShotsStartAtOnceDoNotClipAndEndInSilence) {
  for (const auto& [score, longest] :
       {std::pair{"tap", .15}, {"harp", 3}, {"blink", 1}, {"clink", 1}, {"piano", 1}}) {
    const auto samples = heard(score);
    ASSERT_GT(samples.size(), perSecond / 20) << score;
    EXPECT_LT(samples.size(), longest * perSecond) << score;
    EXPECT_LT(peak(samples), .9) << score;
    // 88200 / 20 is 4410 samples, the first 50 ms of both channels. The ASSERT above makes sure
    // that there are so many, as `first` requires.
    EXPECT_GT(peak(std::span(samples).first(perSecond / 20)), .05) << score;
    EXPECT_LT(peak(std::span(samples).last(perSecond / 1000)), .01) << score;
  }
}

TEST_F(Sounds, TheTuneIsLongAndLoopsWithoutAGapOrAClick) {
  auto samples = heard("tune");
  ASSERT_GE(samples.size(), 45 * perSecond);
  EXPECT_LT(peak(samples), .9);

  // The last sample of each channel is compared with the first of the same channel: size - 2 for
  // channel 0 and size - 1 for channel 1.
  for (const int channel : {0, 1})
    EXPECT_NEAR(samples[channel], samples[samples.size() - 2 + channel], .02);
  constexpr int moment = perSecond / 200;
  // Put the seam one second in.
  std::rotate(samples.begin(), samples.end() - perSecond, samples.end());
  // The old end now meets the old start at index 88200. The windows of 441 samples, 5 ms each,
  // cover a second on either side of it, so a silent gap of two windows' length cannot hide.
  for (int at = 0; at < 2 * perSecond; at += moment)
    ASSERT_GT(peak(std::span(samples).subspan(at, moment)), .005) << at;
}

} // namespace
} // namespace doors
