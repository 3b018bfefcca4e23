/*
 * Drives the platform that runs without a screen, microphone or browser. Time moves only when a
 * test advances the clock, and the microphone turns that time into samples of the speech queued
 * for it. The window is checked by drawing and reading back, the browser by the list of addresses
 * it accepted.
 */
#include "platform/headless/headless_platform.h"

#include <array>
#include <numeric>

#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace plumopal::platform {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

class HeadlessPlatformTest : public testing::Test {
 protected:
  test::TempFolder temp;
  HeadlessPlatform platform{{.dataFolder = temp.Path(), .size = {1500, 900}}};
};

TEST_F(HeadlessPlatformTest, WhatIsDrawnCanBeReadBackUpToTheFarCorner) {
  // GL calls act on the current context, so this comes before all of them.
  platform.window.MakeCurrent();
  glClearColor(1, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  std::array<GLubyte, 4> pixel{};
  // The last pixel of a 1500 by 900 surface; a smaller surface would not give the clear colour
  // here.
  glReadPixels(1499, 899, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
  EXPECT_THAT(pixel, ElementsAre(255, 0, 255, 255));
}

TEST_F(HeadlessPlatformTest, TheMicrophoneHearsEachSampleOnceAndThenSilence) {
  constexpr int kRate = 22050;
  std::vector<float> speech(kRate / 2);
  // Every sample has its own value, so one lost, repeated or swapped shows up in the comparison.
  std::iota(speech.begin(), speech.end(), 1.0f);
  // Recording starts at an uneven time, so samples must be counted from Start and not from the
  // clock's zero.
  platform.clock.Advance(3.3);
  ASSERT_TRUE(platform.microphone.Start(kRate));
  platform.microphone.Say(speech, kRate);

  std::vector<float> heard;
  // One step is 22050 / 60 = 367.5 samples. The half has to carry over between reads for the sum
  // to be exactly 22050.
  for (int frame = 0; frame < 60; ++frame) {
    platform.clock.Advance(1.0 / 60);
    std::ranges::copy(platform.microphone.Read(), std::back_inserter(heard));
  }

  // Fills the second half of the second with zeros, the silence expected after the speech.
  speech.resize(kRate);
  EXPECT_TRUE(heard == speech);
}

TEST_F(HeadlessPlatformTest, AWavFileIsHeardAtTheMicrophonesRate) {
  // 16-bit mono at 8000 Hz, with the samples 0.5 and -0.25.
  temp.Write("hello.wav",
             "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x80\x3e\0\0\2\0\x10\0data\4\0\0\0\0\x40\0\xe0"s);
  temp.Write("noise.wav", "RIFF");
  ASSERT_TRUE(platform.microphone.Start(16000));
  EXPECT_FALSE(platform.microphone.SayFile(temp.Path() / "noise.wav"));
  ASSERT_TRUE(platform.microphone.SayFile(temp.Path() / "hello.wav"));
  // Five samples at 16000 Hz: each sample of the 8000 Hz file is heard twice, then silence
  // follows.
  platform.clock.Advance(5.0 / 16000);
  EXPECT_THAT(platform.microphone.Read(), ElementsAre(0.5f, 0.5f, -0.25f, -0.25f, 0));
}

TEST_F(HeadlessPlatformTest, OnlyWebAddressesAreOpened) {
  const test::LogCapture log;
  // Other schemes, a missing host and a space are refused. The scheme's case does not matter, and
  // an accepted address is passed on unchanged.
  for (const char* url : {"file:///etc/passwd", "--help", "javascript://x", "http://", "http:///etc", "http://a b"}) {
    EXPECT_FALSE(platform.browser.Open(url)) << url;
  }
  EXPECT_TRUE(platform.browser.Open("HTTPS://example.org/?a=1&b"));
  EXPECT_THAT(platform.browser.Opened(), ElementsAre("HTTPS://example.org/?a=1&b"));
}

}  // namespace
}  // namespace plumopal::platform
