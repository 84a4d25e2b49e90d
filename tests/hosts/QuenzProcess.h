#pragma once
// Runs the built quenz program as a child process, as a user or CI would.
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tests/engine/platform/TempDir.h"

struct RunResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Runs quenz with args (each quoted for the shell) after the shell words of
// prefix; stdout and stderr kept apart.
inline RunResult runQuenz(const std::vector<std::string>& args, const TempDir& scratch, const std::string& prefix = "") {
  std::string command = prefix + " '" + QUENZ_BIN + "'";
  for (const std::string& arg : args) command += " '" + arg + "'";
  std::string errPath = scratch.file("stderr.txt");
  command += " 2>'" + errPath + "'";
  RunResult result;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[4096];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, got);
  int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.err = readFile(errPath);
  return result;
}

