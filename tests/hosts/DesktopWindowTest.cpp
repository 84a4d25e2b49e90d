// The desktop window on a private X server without a window manager (Xvfb, a
// 1920 x 1200 screen): full screen and back again keep the drawable size and
// the letter-box right. Skipped where Xvfb is not installed.
#include "hosts/DesktopWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/core/Rect.h"
#include "engine/platform/Image.h"
#include "engine/platform/Renderer.h"

extern char** environ;

namespace {

// An Xvfb server on a display number it picks itself, stopped when it goes.
class PrivateXServer {
 public:
  ~PrivateXServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  // False when Xvfb cannot be started or does not name its display within five seconds.
  bool start() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const std::string writeFd = std::to_string(fds[1]);
    const char* argv[] = {"Xvfb", "-displayfd", writeFd.c_str(), "-screen", "0", "1920x1200x24", "-nolisten", "tcp",
                          nullptr};
    const bool spawned = posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ) == 0;
    close(fds[1]);
    std::string display = spawned ? readLine(fds[0]) : "";
    close(fds[0]);
    if (display.empty()) return false;
    setenv("DISPLAY", (":" + display).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    return true;
  }

 private:
  static std::string readLine(int fd) {
    std::string line;
    pollfd wait{fd, POLLIN, 0};
    char c = 0;
    while (poll(&wait, 1, 5000) == 1 && read(fd, &c, 1) == 1 && c != '\n') line += c;
    return c == '\n' ? line : "";
  }
  pid_t pid_ = 0;
};

// Hands SDL the window events and draws frames, as the game does, until the
// renderer's output has the size given (true) or three seconds have passed.
bool settleAt(quenz::DesktopWindow& window, stage::Size output) {
  for (int i = 0; i < 300; ++i) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    window.renderer()->clear(stage::Color::black());
    window.renderer()->present();
    if (i >= 5 && window.renderer()->getOutputSize() == output) return true;
    SDL_Delay(10);
  }
  return false;
}

}  // namespace

TEST(DesktopWindow, FullScreenAndBackWithoutAWindowManagerKeepsTheDrawableAndTheLetterBox) {
  PrivateXServer server;
  if (!server.start()) GTEST_SKIP() << "Xvfb is not available";
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    quenz::DesktopWindow window;
    ASSERT_TRUE(window.open(1280, 720));
    window.renderer()->setDesignSize({1280, 720});
    ASSERT_TRUE(settleAt(window, {1280, 720}));
    window.toggleFullScreen();
    EXPECT_TRUE(settleAt(window, {1920, 1200}));
    EXPECT_TRUE(window.isFullScreen());
    EXPECT_EQ(window.renderer()->getViewport(), stage::Rect(0, 60, 1920, 1080));

    window.toggleFullScreen();
    EXPECT_TRUE(settleAt(window, {1280, 720}));
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_EQ(window.renderer()->getViewport(), stage::Rect(0, 0, 1280, 720));
    EXPECT_EQ(window.outputPixel(640, 360), stage::Vec2(640, 360));
    stage::Image shot = window.renderer()->readPixels();
    EXPECT_EQ(shot.width(), 1280);
    EXPECT_EQ(shot.height(), 720);
  }
  SDL_Quit();
}
