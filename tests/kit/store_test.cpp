/*
 * Checks that saved values survive damaged files, failing disks and killed processes. A save puts
 * one record in two places, a file and a Base64 string in the preferences, and a load must find
 * the best one that can still be read. StoreTest works inside one TestGame and reads results back
 * through a separate model, while the Launch tests start the game again and again on a real
 * folder. The last test covers the checksum classes by themselves.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <limits>
#include <sstream>

#include "desktop/virtual_desktop.h"
#include "engine/bridge.h"
#include "host/app_lifecycle.h"
#include "kit/store/crc32.h"
#include "kit/store/save_format.h"
#include "kit/store/x_player_prefs.h"
#include "support/saved_preferences.h"
#include "support/test_game.h"

namespace nocturo {
namespace {

constexpr const char* kFile = "xplayerprefs.sav";
// A key in the preferences, not the name of a file.
constexpr const char* kBackup = "xplayerprefs.sav_bkdata";
// Where the file is written before it is renamed into place.
constexpr const char* kFileWrite = "xplayerprefs.sav.tmp";
// Counted in the log to tell how many saves were reported as done.
constexpr const char* kSaved = "XPlayerPref Data saved.";
const std::string kPayload =
    R"({"strPool":{},"floatPool":{},"intPool":{"APPSTART_TIMES":{"Key":"APPSTART_TIMES","Value":3}},)"
    R"("boolPool":{},"vector2Pool":{},"vector3Pool":{},"IsLoaded":false})";
// The header is 16 bytes long and ends with the payload's length, low byte first: 0x9e is 158. The
// explicit 16 is needed because the literal holds zero bytes, at the first of which the string
// would otherwise end.
const std::string kRecord = std::string("SAVEDATA\x45\x18\xc5\x55\x9e\x00\x00\x00", 16) + kPayload;

class StoreTest : public testing::Test {
 protected:
  std::string File() const { return game.host.storage.Read(kFile).value_or("missing"); }
  // Loads into a model of its own, so a test sees what was stored and not what the live store
  // holds in memory.
  XPlayerPrefsSaveModel Reload() const {
    XPlayerPrefsSaveModel model;
    model.LoadFromData(game.saveFolder.Path(), kFile);
    return model;
  }

  TestGame game;
};

TEST_F(StoreTest, WritesTheRecordByteForByteToTheFileAndTheBackup) {
  XPlayerPrefs::SetInt("APPSTART_TIMES", 3);
  // Setting a value changes memory only; nothing reaches the disk before Save.
  EXPECT_EQ(File(), "missing");
  XPlayerPrefs::Save();
  EXPECT_EQ(File(), kRecord);
  EXPECT_EQ(FromBase64(SavedPreferences(game.host.storage).GetString(kBackup)), kRecord);
}

TEST_F(StoreTest, EveryKindOfValueSurvivesAndKeysIgnoreCase) {
  const float infinity = std::numeric_limits<float>::infinity();
  XPlayerPrefs::SetString("Name", "first");
  XPlayerPrefs::SetString("NAME", "社员\"\n");
  XPlayerPrefs::SetFloat("f", 0.1f);
  XPlayerPrefs::SetBool("b", true);
  XPlayerPrefs::SetVector2("v", {});
  XPlayerPrefs::SetVector2("V", {1, 2});
  // JSON has no number for infinity, so this value checks that the store writes it in a form it
  // can read back. The key "v" is also in use for a Vec2, and the two must not disturb each other.
  XPlayerPrefs::SetVector3("v", {3, -infinity, 5});
  EXPECT_FALSE(XPlayerPrefs::TrySetInt(std::nullopt, 1));
  XPlayerPrefs::Save();

  XPlayerPrefsSaveModel model = Reload();
  EXPECT_EQ(model.GetString("name", ""), "社员\"\n");
  EXPECT_EQ(model.GetFloat("f", 0), 0.1f);
  EXPECT_TRUE(model.GetBool("b", false));
  EXPECT_EQ(model.GetVector2("v", {}), (Vec2{1, 2}));
  EXPECT_EQ(model.GetVector3("v", {}), (Vec3{3, -infinity, 5}));
  EXPECT_NE(File().find(R"("Name":{"Key":"Name")"), std::string::npos);
  // The spelling of the first call stays as the outer key. Setting "V" again changes the inner Key
  // of a Vec2, whereas the string above keeps "Name" in both places.
  EXPECT_NE(File().find(R"("v":{"Key":"V")"), std::string::npos);

  model.RemoveKey("v");
  EXPECT_FALSE(model.HasKey("v"));
  EXPECT_TRUE(model.HasKey("F"));
  // Clears the stored copies as well, without a call of Save.
  XPlayerPrefs::DeleteAll();
  EXPECT_FALSE(Reload().HasKey("f"));
}

TEST_F(StoreTest, AnyUnusableFileGivesWayToTheBackup) {
  Prefs().SetString(kBackup, ToBase64(kRecord));
  // The first two claim a length far beyond the bytes that follow. The others have a sound header
  // around a payload that is cut short, null, of the wrong type, too large for an int, or nested
  // deeply enough to exhaust the stack of a reader that recurses without limit.
  std::vector<std::string> damaged = {
      std::string(kRecord).replace(12, 4, "\xff\xff\xff\xff"),
      std::string(kRecord).replace(12, 4, "\xff\xff\xff\x7f") + "x",
      WriteSaveRecord("{\"intPool\":"),
      WriteSaveRecord("null"),
      WriteSaveRecord(R"({"intPool":{"a":{"Value":"text"}}})"),
      WriteSaveRecord(R"({"intPool":{"a":{"Value":3e55}}})"),
      WriteSaveRecord("{\"a\":" + std::string(200000, '[') + std::string(200000, ']') + ",\"b\":1}"),
  };
  // Offsets 0 and 7 are the ends of the tag, 9 lies between tag and length, 15 is the last byte of
  // the length, 16 the first of the payload and 100 well inside it. Each gives a file cut off
  // there and a file with the top bit of that byte flipped.
  for (const std::size_t at : {0, 7, 9, 15, 16, 100}) {
    damaged.push_back(kRecord.substr(0, at));
    damaged.emplace_back(kRecord)[at] ^= '\x80';
  }
  for (const std::string& file : damaged) {
    SCOPED_TRACE(testing::PrintToString(file.substr(0, 60)));
    game.host.storage.Write(kFile, file);
    const XPlayerPrefsSaveModel model = Reload();
    EXPECT_EQ(model.GetInt("APPSTART_TIMES", 0), 3);
    EXPECT_TRUE(model.IsLoaded());
  }

  // The store loads only now, from the backup, because the last damaged file is still in place.
  // Save then rewrites the file although no value was set, and IsLoaded has become true.
  XPlayerPrefs::Save();
  EXPECT_TRUE(File().ends_with(R"("Value":3}},"boolPool":{},"vector2Pool":{},"vector3Pool":{},"IsLoaded":true})"));
}

TEST_F(StoreTest, StartsEmptyWhenTheBackupIsUnusableToo) {
  game.host.storage.Write(kFile, "too short");
  // The second backup is valid Base64, but holds only 40 bytes of the record.
  for (const std::string& backup : {std::string("not Base64!"), ToBase64(kRecord.substr(0, 40))}) {
    Prefs().SetString(kBackup, backup);
    EXPECT_FALSE(Reload().HasKey("APPSTART_TIMES"));
  }
}

TEST_F(StoreTest, RetriesAFailedSaveAndSkipsAnUnchangedOne) {
  game.host.storage.Write(kFile, kRecord);
  const auto obstacle = game.saveFolder.Path() / kFileWrite;
  // A folder under the temporary name makes opening that file for writing fail, even for a user
  // whom permissions would not stop.
  std::filesystem::create_directory(obstacle);
  XPlayerPrefs::SetInt("APPSTART_TIMES", 4);
  XPlayerPrefs::Save();
  EXPECT_EQ(File(), kRecord);
  EXPECT_EQ(game.log.Count(kSaved), 0);

  std::filesystem::remove(obstacle);
  XPlayerPrefs::Save();
  XPlayerPrefs::Save();
  EXPECT_EQ(Reload().GetInt("APPSTART_TIMES", 0), 4);
  EXPECT_EQ(game.log.Count(kSaved), 1);

  std::filesystem::remove(XPlayerPrefs::GetSavePath());
  XPlayerPrefs::SetInt("APPSTART_TIMES", 4);
  XPlayerPrefs::Save();
  // Setting an equal value makes Save report success again, but the record is unchanged and the
  // deleted file is not written. The log line is therefore no proof of a write.
  EXPECT_EQ(File(), "missing");
  EXPECT_EQ(game.log.Count(kSaved), 2);
}

TEST(StoreOnAFailingDisk, TellsOnceTriesNowAndThenAndWritesBothFilesWhenTheDiskWorksAgain) {
  for (const std::errc error : {std::errc::permission_denied, std::errc::no_space_on_device}) {
    SCOPED_TRACE(std::make_error_code(error).message());
    TestGame game;
    OverlayStorage& disk = game.host.storage;
    std::vector<std::filesystem::path> told;
    game.engine.saving.SetNotice([&](const std::filesystem::path& folder) { told.push_back(folder); });
    disk.writeError = error;
    XPlayerPrefs::SetInt("APPSTART_TIMES", 3);
    XPlayerPrefs::Save();
    game.Wait(10);
    EXPECT_EQ(told, std::vector{disk.SaveFolder()}) << "one notice for both files";
    // Allows three writes for each attempt: the first one and one per retry interval within the
    // ten seconds.
    EXPECT_LE(disk.writes, 3 * (10 / SaveWatch::kRetrySeconds + 1));
    EXPECT_EQ(game.log.Count(kSaved), 0);

    disk.writeError.reset();
    // No call of Save here: the retry has to come from the running game.
    game.Wait(SaveWatch::kRetrySeconds);
    EXPECT_EQ(game.host.storage.Read(kFile), kRecord);
    EXPECT_EQ(FromBase64(SavedPreferences(disk).GetString(kBackup)), kRecord);
    EXPECT_EQ(game.log.Count(kSaved), 1);
  }
}

// A launch of the game on a save folder that outlives it.
class Launch {
 public:
  explicit Launch(const std::filesystem::path& folder)
      : host(NOCTURO_BUILD_DIR "/content", folder), engine(host, GameComponents(), 1) {}

 private:
  // Must stay before engine, which is built from it and is destroyed first.
  HeadlessHost host;
  Engine engine;
};

void SaveTimes(const std::filesystem::path& folder, int times) {
  // XPlayerPrefs works on whichever game is alive, so this object is needed though nothing else
  // names it.
  const Launch launch(folder);
  XPlayerPrefs::SetInt("APPSTART_TIMES", times);
  XPlayerPrefs::Save();
}

int LoadTimes(const std::filesystem::path& folder) {
  const Launch launch(folder);
  return XPlayerPrefs::GetInt("APPSTART_TIMES");
}

int TimesInTheBackup(const std::filesystem::path& folder) {
  // Opens the storage afresh at each call and starts no game, so it can be polled while another
  // process is saving. The result is 0 if there is no readable backup or no such entry.
  FileStorage disk(NOCTURO_BUILD_DIR "/content", folder);
  const std::optional<Pools> pools = ReadSaveRecord(FromBase64(SavedPreferences(disk).GetString(kBackup)));
  const UInteger* times = pools ? pools->intPool.Find("APPSTART_TIMES") : nullptr;
  return times ? times->Value : 0;
}

// The file's write waits for a reader of the pipe in its way, and the game is killed once the backup has been written.
void SaveTimesAndGetKilledBetweenTheWrites(const std::filesystem::path& folder, int times) {
  const std::filesystem::path pipe = folder / kFileWrite;
  // Opening a pipe for writing blocks until somebody opens it for reading, which holds the child
  // at the file's write.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const pid_t game = fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    SaveTimes(folder, times);
    // Leaves without running the exit handlers and destructors that the child has inherited from
    // the test program.
    _exit(0);
  }
  EXPECT_TRUE(Eventually([&] { return TimesInTheBackup(folder) == times; }));
  // This signal cannot be caught, so the child gets no chance to save on its way out.
  kill(game, SIGKILL);
  // Waits until the child is gone before its pipe is removed.
  waitpid(game, nullptr, 0);
  std::filesystem::remove(pipe);
}

// Neither place has a fixed precedence: in the first case the file still holds 3 and the
// preferences 5, in the second it is the other way round, and both must read 5. Only when both
// writes fail does the old 3 remain.
TEST(StoreOnADisk, NextLaunchReadsTheNewestRecordThatReachedEitherFile) {
  using namespace std::chrono_literals;
  const CapturedLog log;
  constexpr const char* kPreferencesWrite = "preferences.txt.tmp";
  const struct {
    const char* what;
    bool isFirstSave;
    std::vector<const char*> failing;  // a folder stands in the way of these writes
    bool isKilledBetweenTheWrites;
    int read;
  } cases[] = {
      {"the file fails and the preferences save", false, {kFileWrite}, false, 5},
      {"the preferences fail and the file saves", false, {kPreferencesWrite}, false, 5},
      {"both fail", false, {kFileWrite, kPreferencesWrite}, false, 3},
      {"the game is killed between the two writes", false, {}, true, 5},
      {"the file fails at its first save", true, {kFileWrite}, false, 5},
  };
  for (const auto& [what, isFirstSave, failing, isKilledBetweenTheWrites, read] : cases) {
    SCOPED_TRACE(what);
    const TemporaryFolder folder;
    if (!isFirstSave) {
      SaveTimes(folder.Path(), 3);
      // That launch was an hour ago.
      for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        // Keeps the file times of the two launches clearly apart, which saves made moments after
        // each other might not do.
        std::filesystem::last_write_time(file, file.last_write_time() - 1h);
      }
    }
    for (const char* write : failing) std::filesystem::create_directory(folder.Path() / write);
    if (isKilledBetweenTheWrites) {
      SaveTimesAndGetKilledBetweenTheWrites(folder.Path(), 5);
    } else {
      SaveTimes(folder.Path(), 5);
    }
    for (const char* write : failing) std::filesystem::remove(folder.Path() / write);
    EXPECT_EQ(LoadTimes(folder.Path()), read);
  }
}

TEST_F(StoreTest, SavesOnLeavingAndOnQuitting) {
  XPlayerPrefs::SetInt("n", 1);
  game.OpenXml("<scene/>");
  game.engine.SetFocused(false);
  // Neither a new scene nor the loss of focus saves; leaving the application does.
  EXPECT_EQ(File(), "missing");
  LeaveApp(game.engine);
  EXPECT_EQ(Reload().GetInt("n", 0), 1);
  XPlayerPrefs::SetInt("n", 2);
  game.engine.Quit();
  EXPECT_EQ(Reload().GetInt("n", 0), 2);
}

TEST_F(StoreTest, ALoadThatFindsNoBridgeIsTriedAgain) {
  game.host.storage.Write(kFile, kRecord);
  game.host.hasBridge = false;
  EXPECT_THROW(XPlayerPrefs::Init(), BridgeError);
  // There is still no bridge, but this platform loads without one. The failed Init must not have
  // marked the store as loaded, or the saved 3 would not be found.
  game.host.platform = Platform::Other;
  EXPECT_EQ(XPlayerPrefs::GetInt("APPSTART_TIMES"), 3);
}

TEST(StoreLifetime, EndsWithItsGame) {
  for (int run = 0; run < 2; ++run) {
    TestGame game;
    // In the second run this fails if the value set in the first outlives its game.
    EXPECT_FALSE(XPlayerPrefs::HasKey("n"));
    XPlayerPrefs::SetInt("n", 1);
  }
}

TEST(Crc32, GivesTheCheckValueFromBytesAndStreams) {
  // The well-known CRC-32 check value for the digits 1 to 9, cast because the functions return it
  // as a signed number.
  const auto check = static_cast<std::int32_t>(0xCBF43926);
  EXPECT_EQ(CRC32::GetCrc32("123456789"), check);

  const std::string severalBlocks(20000, 'x');
  std::stringstream input(severalBlocks), copy;
  EXPECT_EQ(CRC32().GetCrc32AndCopy(input, &copy), CRC32::GetCrc32(severalBlocks));
  EXPECT_EQ(copy.str(), severalBlocks);

  std::stringstream inner("123456789 and more");
  CrcCalculatorStream limited(inner, 9);
  // Smaller than the limit of 9, so the second read is cut to 3 bytes and the checksum leaves out
  // " and more".
  char buffer[6];
  EXPECT_EQ(limited.Read(buffer), 6u);
  EXPECT_EQ(limited.Read(buffer), 3u);
  EXPECT_EQ(limited.Crc32(), check);
}

}  // namespace
}  // namespace nocturo
