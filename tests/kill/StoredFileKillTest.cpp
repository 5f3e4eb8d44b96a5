// A process that saves files over and over through the game's writer, killed with SIGKILL at
// random moments: after every kill each file on disk holds one whole save or none, never a mix
// or a part, whether it was being replaced, kept aside as a copy or made for the first time;
// and what a killed save left behind goes with the next save of its file.
//
//   saving_process_tests           the tests (Google Test)
//   saving_process_tests --writer  the saving process the kill test starts and kills, in the
//                                  working folder it is given
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "RozoRuzavaZed/screens/StoredFile.h"
#include "Saves.h"
#include "support/TempFolder.h"

using namespace RozoRuzavaZed;

namespace {

namespace fs = std::filesystem;

constexpr int kKills = 100;
constexpr int kLongestLifeUs = 20000;
// Replaced over and over, kept aside as a copy, and made anew each time.
constexpr const char* kReplaced = "highscores";
constexpr const char* kCopy = "highscores.damaged";
constexpr const char* kMade = "settings";

// One round of the writer: a new save of the replaced file, its copy kept aside, and the made
// file made again from nothing.
void SaveRound(uint32_t k) {
  RewriteStoredFile(kReplaced, Save(k));
  KeepDamagedCopy(kReplaced);
  ::unlink(kMade);
  CreateStoredFile(kMade, Save(k));
}

// Goes on from the save on disk, one round after another, until it is killed. Says it is under
// way with a byte on stdout once the first round is done.
[[noreturn]] void RunWriter() {
  bool whole = false;
  uint32_t k = static_cast<uint32_t>(std::strtoul(ReadStoredFile(kReplaced, whole).c_str(), nullptr, 10));
  SaveRound(++k);
  if (::write(STDOUT_FILENO, "w", 1) != 1) std::_Exit(2);
  for (;;) SaveRound(++k);
}

// The save the file holds: -1 when it holds none whole, -2 when it is not there.
int64_t SaveIn(const TempFolder& folder, const char* name) {
  return fs::exists(folder.Path() / name) ? WholeSave(folder.Read(name)) : -2;
}

// Beside the files and the lock: only new files that the kill cut off, one for each file.
void ExpectOnlyOneLeftOverEach(const fs::path& folder, int kill) {
  const std::set<std::string> files{kReplaced, kCopy, kMade, "lock"};
  std::map<std::string, int> leftOvers;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (files.contains(name)) continue;
    const std::size_t mark = name.find(".new-");
    ASSERT_NE(mark, std::string::npos) << name << " after kill " << kill;
    ++leftOvers[name.substr(0, mark)];
  }
  for (const auto& [file, count] : leftOvers) {
    EXPECT_TRUE(files.contains(file)) << file;
    EXPECT_EQ(count, 1) << file << " after kill " << kill;
  }
}

TEST(StoredFileUnderSigkill, EveryKillLeavesOneWholeSaveOfEachFile) {
  const WorkingFolder folder;
  folder.Write(kReplaced, Save(0));
  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> lifeUs(0, kLongestLifeUs);
  SCOPED_TRACE("seed " + std::to_string(seed));

  int64_t last = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      ::dup2(ready[1], STDOUT_FILENO);
      // Each kept copy is said on the console: thousands of lines.
      const int quiet = ::open("/dev/null", O_WRONLY);
      ::dup2(quiet, STDERR_FILENO);
      ::close(ready[0]);
      ::close(ready[1]);
      ::execl("/proc/self/exe", "saving_process_tests", "--writer", nullptr);
      std::_Exit(127);
    }
    ::close(ready[1]);
    char byte = 0;
    const bool started = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    if (started) std::this_thread::sleep_for(std::chrono::microseconds(lifeUs(random)));
    ::kill(writer, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(started) << "the writer did not start, status " << status;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    const int64_t now = SaveIn(folder, kReplaced);
    ASSERT_GE(now, last) << "after kill " << kill << ", the file is no whole save, or an older one";
    last = now;
    const int64_t copy = SaveIn(folder, kCopy);
    ASSERT_TRUE(copy >= 0 && copy <= now) << "after kill " << kill << ", the copy is " << copy;
    const int64_t made = SaveIn(folder, kMade);
    ASSERT_TRUE(made == -2 || (made >= 0 && made <= now)) << "after kill " << kill << ", the made file is " << made;
    ExpectOnlyOneLeftOverEach(folder.Path(), kill);
  }
  // Every run saved a round at least before its kill, and none of them was lost.
  EXPECT_GE(last, kKills);
  std::printf("%d kills, %lld rounds\n", kKills, static_cast<long long>(last));

  // One round more, whole: nothing is left beside the files.
  ::testing::internal::CaptureStderr();
  SaveRound(static_cast<uint32_t>(last + 1));
  ::testing::internal::GetCapturedStderr();
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.Path())) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{kReplaced, kCopy, "lock", kMade}));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--writer") == 0) RunWriter();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
