/*
 * Runs YtDlpStreams against a shell script in place of yt-dlp and, in one test, against the
 * installed program with a loopback server. The fixture keeps the script in one temporary folder
 * and an episode in another. The script notes its arguments in a file, which shows how it was
 * called and, by being there, that it was called. Resolve returns a manifest or throws
 * StreamError, so each test looks at the streams or at the error.
 */
#include "platform/desktop/ytdlp_streams.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace plumopal::platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr auto kVideo = "https://videos.example/watch?v=abcdefghijk";

// Three muxed formats, one of which is a segment playlist and one found on a page with its codecs unknown, and one
// each of picture and of sound alone.
constexpr auto kDescription = R"({"id": "abcdefghijk", "formats": [
  {"ext": "mp4", "vcodec": "avc1", "acodec": "mp4a", "height": 360, "protocol": "https", "url": "https://cdn.example/360"},
  {"ext": "m4a", "vcodec": "none", "acodec": "mp4a", "protocol": "https", "url": "https://cdn.example/sound"},
  {"ext": "mp4", "vcodec": "avc1", "acodec": "none", "height": 1080, "protocol": "https", "url": "https://cdn.example/picture"},
  {"ext": "mp4", "vcodec": "avc1", "acodec": "mp4a", "height": 720, "protocol": "m3u8_native", "url": "https://cdn.example/720.m3u8"},
  {"ext": "WebM", "vcodec": "vp9", "acodec": "opus", "protocol": "https", "url": "https://cdn.example/webm"},
  {"ext": "mp4", "vcodec": null, "protocol": "http", "url": "http://pages.example/episode.mp4"}
]})";

/// Whether the process is gone or a zombie, once the kill has had time to land.
bool HasEnded(int process) {
  for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
       std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
    std::ifstream status("/proc/" + std::to_string(process) + "/stat");
    std::string state;
    // A file that cannot be read means that the process is gone. Otherwise the state letter
    // follows the name in parentheses, as in "12 (sleep) Z 1"; the search is for the last
    // parenthesis because the name may contain one.
    if (!std::getline(status, state) || state.substr(state.rfind(')') + 2, 1) == "Z") return true;
  }
  return false;
}

class YtDlpStreamsTest : public testing::Test {
 protected:
  YtDlpStreamsTest() { episodes.Write("cartoon/one.mp4", "episode"); }

  /// A program in place of yt-dlp that notes its home and arguments and then runs `body`.
  YtDlpStreams FakeSite(const std::string& body, std::chrono::milliseconds timeLimit = std::chrono::seconds(20)) {
    const fs::path program = bin.Path() / "yt-dlp";
    // printf repeats its format for each argument, so the file holds HOME on the first line and
    // then one argument per line.
    bin.Write("yt-dlp", "#!/bin/sh\nprintf '%s\\n' \"$HOME\" \"$@\" > '" + (bin.Path() / "arguments").string() + "'\n" +
                            body + "\n");
    // A written file is not executable by itself, and the script could not be started without
    // this.
    fs::permissions(program, fs::perms::owner_all);
    return YtDlpStreams({episodes.Path()}, {.program = program.string(), .timeLimit = timeLimit});
  }

  // The script writes this file before its body runs, so a failing body does not hide the call.
  bool SiteWasAsked() const { return fs::exists(bin.Path() / "arguments"); }

  test::TempFolder bin;
  test::TempFolder episodes;
};

TEST_F(YtDlpStreamsTest, TheSiteIsAskedWithoutAShellOrTheUsersSettingsAndItsMuxedDirectStreamsKept) {
  bin.Write("description.json", kDescription);
  YtDlpStreams site = FakeSite("cat '" + (bin.Path() / "description.json").string() + "'");
  // A shell would run the part in $( ) and create a file named pwned, with ${IFS} expanding to
  // whitespace. The quote would upset a command line put together with single quotes.
  const std::string tricky = std::string(kVideo) + "&x=$(touch${IFS}pwned);'";

  const StreamManifest manifest = site.Resolve(tricky);

  // Of the six formats, the one with sound alone, the one with picture alone and the m3u8 playlist
  // are dropped. The other three keep their order.
  ASSERT_EQ(manifest.muxed.size(), 3u);
  EXPECT_EQ(manifest.muxed[0].container, "mp4");
  EXPECT_EQ(manifest.muxed[0].videoQuality, 360);
  EXPECT_EQ(manifest.muxed[0].url, "https://cdn.example/360");
  EXPECT_EQ(manifest.muxed[1].container, "webm");
  // The WebM format states no height, which is reported as 0, and its container name is put in
  // lower case.
  EXPECT_EQ(manifest.muxed[1].videoQuality, 0);
  EXPECT_EQ(manifest.muxed[2].url, "http://pages.example/episode.mp4");
  EXPECT_THAT(bin.Read("arguments"), HasSubstr("/nonexistent\n--ignore-config\n--no-cache-dir\n"));
  // The address comes after --, which ends the options, and arrives as a single argument with its
  // characters unchanged.
  EXPECT_THAT(bin.Read("arguments"), HasSubstr("\n-J\n--\n" + tricky + "\n"));
  EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
}

TEST_F(YtDlpStreamsTest, EpisodesAndDirectFilesAreThemselvesAndNothingElseReachesTheSiteOrTheDisk) {
  YtDlpStreams site = FakeSite("echo '{}'");
  const std::string episode = (episodes.Path() / "cartoon/one.mp4").string();
  // The link lies inside the episodes folder but leads out of it, so comparing the path's text
  // with the folder would not be enough to refuse it.
  fs::create_symlink("/etc/passwd", episodes.Path() / "cartoon/escape.mp4");

  // The extension is recognised in capitals and in front of a query, so two.MP4?t=3 counts as an
  // mp4 file.
  for (const std::string& itself : {episode, std::string("https://cdn.example/cartoons/two.MP4?t=3")}) {
    const StreamManifest manifest = site.Resolve(itself);
    ASSERT_EQ(manifest.muxed.size(), 1u) << itself;
    EXPECT_EQ(manifest.muxed[0].container, "mp4");
    EXPECT_EQ(manifest.muxed[0].url, itself);
  }
  for (const std::string& refused :
       std::vector<std::string>{"file:///etc/passwd", "file:" + episode, "-x", "--exec=touch /tmp/x", "/etc/passwd",
                                (episodes.Path() / "cartoon/escape.mp4").string(), episodes.Path().string(),
                                "cartoon/one.mp4", "ftp://videos.example/one.mp4", ""}) {
    EXPECT_THROW(site.Resolve(refused), StreamError) << refused;
  }
  // Covers the accepted addresses as well as the refused ones: none of them may start the program.
  EXPECT_FALSE(SiteWasAsked());
}

TEST_F(YtDlpStreamsTest, AFailureOfTheSiteIsAnErrorWithItsReason) {
  const struct {
    const char* body;
    const char* reason;
  } cases[] = {
      {"echo 'ERROR: [site] abcdefghijk: Video unavailable' >&2; exit 1", "Video unavailable"},
      {"echo 'not json'", "no description"},
      {R"(echo '{"_type": "playlist", "entries": []}')", "playlist"},
  };
  for (const auto& failure : cases) {
    YtDlpStreams site = FakeSite(failure.body);
    try {
      site.Resolve(kVideo);
      ADD_FAILURE() << failure.body;
    } catch (const StreamError& error) {
      EXPECT_THAT(error.what(), HasSubstr(failure.reason));
    }
  }
}

TEST_F(YtDlpStreamsTest, ASiteThatHangsIsCutOffWithItsChildren) {
  // The child keeps the output open, so only killing the whole group ends the wait.
  YtDlpStreams site =
      FakeSite("sleep 600 & echo $! > '" + (bin.Path() / "child").string() + "'; wait", std::chrono::milliseconds(300));
  try {
    site.Resolve(kVideo);
    ADD_FAILURE() << "a hanging site gave an answer";
  } catch (const StreamError& error) {
    EXPECT_THAT(error.what(), HasSubstr("took longer than 300 ms"));
  }
  // The script noted the number of its background sleep with $!. That process has to end too, not
  // just the shell that started it.
  EXPECT_TRUE(HasEnded(std::stoi(bin.Read("child"))));
}

TEST_F(YtDlpStreamsTest, WithoutTheProgramTheSiteCannotBeAsked) {
  YtDlpStreams site({episodes.Path()}, {.program = (bin.Path() / "missing").string()});
  EXPECT_THROW(site.Resolve(kVideo), StreamError);
  // A direct file is answered without the program, so its absence does not matter here.
  EXPECT_EQ(site.Resolve("https://cdn.example/one.mp4").muxed.size(), 1u);
}

TEST_F(YtDlpStreamsTest, TheInstalledProgramFindsTheVideoOfAPage) {
  test::LoopbackServer server;
  server.Answer("/episode.mp4", {.body = "an episode", .headers = {{"Content-Type", "video/mp4"}}});
  const std::string video = server.Url("/episode.mp4");
  const struct {
    const char* page;
    std::string html;
  } pages[] = {
      {"/video-element", R"(<html><body><video src="/episode.mp4" controls></video></body></html>)"},
      {"/meta", R"(<html><head><meta property="og:video" content=")" + video + R"("></head><body></body></html>)"},
  };
  // With no program named, the default one is run, so this test needs it on the machine.
  YtDlpStreams site({episodes.Path()});
  for (const auto& [page, html] : pages) {
    server.Answer(page, {.body = html, .headers = {{"Content-Type", "text/html"}}});
    const StreamManifest manifest = site.Resolve(server.Url(page));
    ASSERT_EQ(manifest.muxed.size(), 1u) << page;
    EXPECT_EQ(manifest.muxed[0].container, "mp4");
    // The first page gives its video as a relative path, and the stream must still have the full
    // address.
    EXPECT_EQ(manifest.muxed[0].url, video);
  }
}

TEST(IsVideoId, TakesOnlyTheSitesElevenLetterIds) {
  EXPECT_TRUE(IsVideoId("abc_DEF-123"));
  // In turn: a leading hyphen, ten characters, twelve characters, and a slash or a space among
  // eleven.
  for (const std::string other : {"-bc_DEF-123", "abc_DEF-12", "abc_DEF-1234", "abc/DEF-123", "abc DEF-123"}) {
    EXPECT_FALSE(IsVideoId(other)) << other;
  }
}

}  // namespace
}  // namespace plumopal::platform
