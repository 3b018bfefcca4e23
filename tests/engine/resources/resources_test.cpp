/*
 * Checks that loaded resources are shared while held, read again after release, and reported when
 * they cannot be had. Note is a minimal resource: Load calls its Import with the path and caches
 * the result, and kKind supplies the first word of the report.
 */
#include "engine/resources/resources.h"

#include <gmock/gmock.h>

#include "engine/base/missing.h"
#include "support/engine_test.h"

namespace plumopal::test {
namespace {

using ::testing::ElementsAre;
using ResourcesTest = EngineTest;

struct Note {
  static constexpr std::string_view kKind = "note";
  static std::shared_ptr<Note> Import(const std::string& path) {
    const std::optional<std::string> text = Resources::ReadFile(path, {".txt"});
    // Text that is not a number makes std::stoi throw, and the test below expects Load to turn
    // that into null.
    return text ? std::make_shared<Note>(Note{std::stoi(*text)}) : nullptr;
  }

  int number;
};

TEST_F(ResourcesTest, AreSharedUntilNobodyHoldsThem) {
  UseOwnAssets().Write("Notes/a.txt", "1");
  auto held = Resources::Load<Note>("Notes/a");
  ownAssets->Write("Notes/a.txt", "2");
  // A release must spare what is still held, even though the file has changed. The new content is
  // read only after the last holder has let go and a further release has run.
  Resources::ReleaseUnused();
  EXPECT_EQ(Resources::Load<Note>("Notes/a"), held);
  held.reset();
  Resources::ReleaseUnused();
  EXPECT_EQ(Resources::Load<Note>("Notes/a")->number, 2);
  EXPECT_THAT(Resources::List("Notes"), ElementsAre("Notes/a"));
}

TEST_F(ResourcesTest, WhatIsAbsentDamagedOrOutsideIsNullAndReportedOnce) {
  UseOwnAssets().Write("damaged.txt", "x");
  dataFolder.Write("secret.txt", "3");
  // The file exists and holds a proper number, so its place outside the assets is the only reason
  // to refuse it.
  const std::string outside = "../" + dataFolder.Path().filename().string() + "/secret";
  for (const std::string& path : {outside, std::string("absent"), std::string("damaged"), std::string("damaged")}) {
    EXPECT_EQ(Resources::Load<Note>(path), nullptr) << path;
  }
  EXPECT_EQ(Resources::TryLoad<Note>("optional"), nullptr);
  EXPECT_THAT(Missing::All(), ElementsAre("note " + outside, "note absent", "note damaged"));
  EXPECT_EQ(log.Problems().size(), 3);
}

}  // namespace
}  // namespace plumopal::test
