// A process that saves a file over and over through the game's writer, killed with SIGKILL at
// random moments: after every kill the file on disk holds one whole save, the last or the one
// before, never a mix or a part.
//
//   stored_file_kill_test                 the test (Google Test)
//   stored_file_kill_test --writer FILE   the saving process it starts and kills
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "RozoRuzavaZed/screens/StoredFile.h"
#include "support/TempFolder.h"

using namespace RozoRuzavaZed;

namespace {

namespace fs = std::filesystem;

constexpr int kKills = 100;
constexpr int kLongestLifeUs = 20000;

// Save number k: its number on the first line, then lines whose count and text depend on k, so
// that a mix of two saves or a part of one reads as neither.
std::string Save(uint32_t k) {
  std::string text = std::to_string(k) + "\r\n";
  for (uint32_t line = 0; line < 20 + k % 37; ++line) {
    text += RightAligned(k * 7919 + line, 10) + " save " + std::to_string(k) + "\r\n";
  }
  return text;
}

// The number of the save the text is, or -1 when it is not a whole save.
int64_t WholeSave(const std::string& text) {
  const uint32_t k = static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 10));
  return text == Save(k) ? int64_t{k} : -1;
}

// Goes on from the save on disk, one save after another, until it is killed. Says it is under
// way with a byte on stdout once the first save is done.
[[noreturn]] void RunWriter(const char* file) {
  bool whole = false;
  uint32_t k = static_cast<uint32_t>(std::strtoul(ReadStoredFile(file, whole).c_str(), nullptr, 10));
  RewriteStoredFile(file, Save(++k));
  if (::write(STDOUT_FILENO, "w", 1) != 1) std::_Exit(2);
  for (;;) RewriteStoredFile(file, Save(++k));
}

std::string ReadWhole(const fs::path& file) {
  bool whole = false;
  std::string text = ReadStoredFile(file.c_str(), whole);
  EXPECT_TRUE(whole);
  return text;
}

TEST(StoredFileUnderSigkill, EveryKillLeavesOneWholeSave) {
  const TempFolder temp;
  const fs::path& folder = temp.Path();
  const fs::path file = folder / "highscores";
  temp.Write("highscores", Save(0));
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
      ::close(ready[0]);
      ::close(ready[1]);
      ::execl("/proc/self/exe", "stored_file_kill_test", "--writer", file.c_str(), nullptr);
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

    const int64_t now = WholeSave(ReadWhole(file));
    ASSERT_GE(now, last) << "after kill " << kill << ", the file is no whole save, or an older one";
    last = now;
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      ASSERT_TRUE(name == "highscores" || name == "highscores.new") << name;
    }
  }
  // Every run saved at least once before its kill, most of them many times.
  EXPECT_GE(last, kKills * 2);
  std::printf("%d kills, %lld saves\n", kKills, static_cast<long long>(last));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--writer") == 0) RunWriter(argv[2]);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
