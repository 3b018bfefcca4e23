/*
 * Starts the model again and again against a loopback server and a temporary data folder, and
 * tells by the number of coins which document won. A usable answer from the server comes first,
 * then the cached Model.json, then the built-in document. The data folder outlives a single start,
 * so a later start sees the cache and the entity tag left by an earlier one. Further tests cover
 * documents that must be refused whole and the callbacks that wait for loading.
 */
#include "core/model/game_model.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "engine/system/application.h"
#include "engine/system/prefs.h"
#include "core/model/www_util.h"
#include "core/ui/localization.h"
#include "support/loopback_server.h"
#include "support/model_test.h"

namespace plumopal {
namespace {

using test::Reply;
using test::SmallModel;
using testing::Contains;
using testing::HasSubstr;

// These two must agree with the numbers written into the documents in CoinsAfterStart and in
// remote.
constexpr int kBuiltInCoins = 1;
constexpr int kRemoteCoins = 2;

class GameModelTest : public test::ModelTest {
 protected:
  // The server is a member, so it is already constructed when this body asks for its address.
  GameModelTest() { options.backend = server.Url(); }

  /// Which document a new run ends up with.
  int CoinsAfterStart() {
    LoadModel(SmallModel(R"("defaultCoins": 1)"));
    return GameModel::Data().DefaultCoins;
  }

  // Needs at least one request to have been made, as back() on an empty list is undefined.
  std::string LastTagSent() const { return server.Requests().back().Header("If-None-Match"); }

  const std::string remote = SmallModel(R"("defaultCoins": 2)");
  test::LoopbackServer server;
};

TEST_F(GameModelTest, TheDocumentIsCachedAndRevalidatedByItsEntityTag) {
  // The odd capitals check that header names are matched without regard to case.
  server.Answer("/settings", {.body = remote, .headers = {{"eTaG", "\"v7\""}}});
  EXPECT_EQ(CoinsAfterStart(), kRemoteCoins);
  const std::string query = "buildVersion=" + platform::GameVersion() + "&platform=Android";
  EXPECT_EQ(server.Requests().at(0).query, query);
  // With no tag stored yet, the request carries "0".
  EXPECT_EQ(LastTagSent(), "0");
  EXPECT_EQ(dataFolder.Read("Model.json"), remote);
  // The key is made from the full address with its query, so another build version or platform has
  // a tag of its own.
  EXPECT_EQ(Prefs().GetString(WWWUtil::VersionKey(server.Url("/settings?" + query))), "\"v7\"");
  // Each byte becomes two hex digits: "/" is 2F, "s" is 73, and the accented letter gives its two
  // UTF-8 bytes, C3 and A9. Bytes above 7F must not be sign-extended.
  EXPECT_EQ(WWWUtil::VersionKey("/s\xc3\xa9"), "2F-73-C3-A9");

  // A 304 has no body, so the coins can come from the cached file alone.
  server.Answer("/settings", {.status = 304});
  EXPECT_EQ(CoinsAfterStart(), kRemoteCoins);
  EXPECT_EQ(LastTagSent(), "\"v7\"");
}

TEST_F(GameModelTest, AFailedRequestFallsBackToTheCacheAndThenToTheBuiltInDocument) {
  // A 304 belongs here because it is of no use without a cache. The third reply carries the remote
  // document but hangs up, and must still count as failed.
  for (const Reply& reply : {Reply{.status = 500, .body = "oops"}, Reply{.status = 304},
                             Reply{.body = remote, .ending = Reply::Ending::HangUp}}) {
    server.Answer("/settings", reply);
    // Clears what the previous round wrote; on the first round there is no file, and remove just
    // returns false.
    std::filesystem::remove(dataFolder.Path() / "Model.json");
    EXPECT_EQ(CoinsAfterStart(), kBuiltInCoins) << reply.status;
    dataFolder.Write("Model.json", remote);
    EXPECT_EQ(CoinsAfterStart(), kRemoteCoins) << reply.status;
    // A failed request must leave the cached copy as it was.
    EXPECT_EQ(dataFolder.Read("Model.json"), remote);
  }
}

TEST_F(GameModelTest, OfflineOrWithoutABackendNeitherNetworkNorCacheIsUsed) {
  // The cache holds 2 coins, so a result of 1 shows that it was passed over.
  dataFolder.Write("Model.json", remote);
  options.offline = true;
  EXPECT_EQ(CoinsAfterStart(), kBuiltInCoins);

  options.offline = false;
  options.backend.clear();
  EXPECT_EQ(CoinsAfterStart(), kBuiltInCoins);
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("No back-end")).Times(1));
  EXPECT_THAT(server.Requests(), testing::IsEmpty());
}

TEST_F(GameModelTest, AnUnusableRemoteDocumentLeavesNothingBehind) {
  // Stands before the faulty part, so a parser that applied values as it went would leave a 9 or
  // the text "hello" behind.
  const std::string greeting = R"("localization": [{"id": "en", "value": {"hello": "Hi"}}], "cartoonInc": 9, )";
  // In order: cut off halfway, lacking required sections, not an object, a word for a number,
  // invalid UTF-8, and arrays nested 100,000 deep, which plain recursion could not survive.
  const std::string documents[] = {
      remote.substr(0, remote.size() / 2),
      R"({"defaultCoins": 2})",
      "[]",
      SmallModel(greeting + R"("bonuses": [{"day": "one"}])"),
      SmallModel(greeting + "\"note\": \"\xff\xfe\""),
      SmallModel(greeting + R"("note": )" + std::string(100'000, '[') + std::string(100'000, ']')),
  };
  for (const std::string& document : documents) {
    server.Answer("/settings", {.body = document});
    EXPECT_EQ(CoinsAfterStart(), kBuiltInCoins);
    EXPECT_EQ(GameModel::Data().CartoonJoyInc, 0);
    EXPECT_FALSE(Localization::HasKey("hello"));
  }
}

TEST_F(GameModelTest, ADocumentThatCannotBeCachedIsUsedButItsTagIsNotKept) {
  // A directory that is not empty can be neither opened for writing nor replaced by a file.
  std::filesystem::create_directories(dataFolder.Path() / "Model.json" / "in the way");
  server.Answer("/settings", {.body = remote, .headers = {{"ETag", "v7"}}});
  EXPECT_EQ(CoinsAfterStart(), kRemoteCoins);
  // Quitting first makes sure the preferences are on disk. Had the tag been kept, the next start
  // could get a 304 with no document to go with it.
  Quit();
  EXPECT_THAT(dataFolder.Read("prefs.json"), testing::Not(HasSubstr("v7")));
}

TEST_F(GameModelTest, WithNoUsableDocumentTheApplicationEnds) {
  for (const std::string& builtIn : {std::string(), SmallModel(R"("needs": [])")}) {
    LoadModel(builtIn);
    EXPECT_TRUE(Application::WantsToQuit());
    EXPECT_FALSE(GameModel::IsLoaded());
    EXPECT_EQ(log.Problems().back(), "All GameModel data corrupted");
  }
  EXPECT_THAT(dataFolder.Read("analytics-1.jsonl"),
              HasSubstr("ERROR: All GameModel data corrupted. Application closed."));
}

TEST_F(GameModelTest, WaitersRunOnceAndInOrderAndSeeTheDocumentsTexts) {
  options.language = "German";
  Restart();
  // The number 7 is deliberately not a string: it must come out as the text "7".
  server.Answer("/settings", {.body = SmallModel(R"("localization": [
      {"id": "de", "value": {"toilet": "Klo", "number": 7}}, {"id": "en", "value": {"toilet": "Loo"}}])")});
  Lifetime waiter;
  std::string calls;
  float progress = 0;
  GameModel::OnLoadProgress().Subscribe(waiter, [&](float share) { progress = share; });
  GameModel::Check(waiter, [&] { calls += GameModel::Data().Needs.at(ENeedType::TOILET).Name; });
  GameModel::Check(waiter, [&] { calls += LocalizationUtil::Tr("number"); });
  // A second GameModel in the scene must neither load again nor run the waiters twice; the single
  // request below shows the first.
  Scene().AddChild("Twin").Add<GameModel>();
  LoadModel();
  // The model is loaded by now, so this callback has to run at once, without another frame.
  GameModel::Check(waiter, [&] { calls += "!"; });
  EXPECT_EQ(calls, "Klo7!");
  EXPECT_EQ(progress, 1);
  EXPECT_THAT(server.Requests(), testing::SizeIs(1));
}

}  // namespace
}  // namespace plumopal
