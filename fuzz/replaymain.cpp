// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A fuzz target as a plain program, without libFuzzer: it feeds the target every file of its seed
// corpus and of the files and folders named on the command line, one at a time, as libFuzzer
// would. A failed check aborts inside the target, after the line naming the input; a file that
// cannot be read, or no input at all, ends the run with an error. So every build compiles the
// targets and the tests replay the corpora, and a crash file from a fuzzing run replays here
// under a debugger.
//
//   fuzz_replay_TARGET [FILE or FOLDER...]

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

// The files of a folder and its subfolders in name order, so that every run feeds the same
// sequence; a file stands for itself. False when the path is neither or cannot be listed.
bool CollectInputs(const fs::path& path, std::vector<fs::path>& inputs) {
  std::error_code error;
  if (fs::is_regular_file(path, error)) {
    inputs.push_back(path);
    return true;
  }
  if (!fs::is_directory(path, error)) return false;
  std::vector<fs::path> found;
  for (fs::recursive_directory_iterator it(path, error), end; !error && it != end;
       it.increment(error)) {
    if (it->is_regular_file(error)) found.push_back(it->path());
  }
  if (error) return false;
  std::sort(found.begin(), found.end());
  inputs.insert(inputs.end(), found.begin(), found.end());
  return true;
}

// Runs the target on the file's bytes, in a buffer of exactly their size so that the sanitizers
// see a read past the end.
bool Replay(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
  if (in.bad()) return false;
  const auto data = std::make_unique<std::uint8_t[]>(bytes.size());
  std::copy(bytes.begin(), bytes.end(), data.get());
  std::fprintf(stderr, "Running: %s (%zu bytes)\n", file.c_str(), bytes.size());
  std::fflush(stderr);
  LLVMFuzzerTestOneInput(data.get(), bytes.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  LLVMFuzzerInitialize(&argc, &argv);

  std::vector<fs::path> inputs;
  std::vector<fs::path> sources{fs::path(KORVANE_FUZZ_CORPUS)};
  sources.insert(sources.end(), argv + 1, argv + argc);
  for (const fs::path& source : sources) {
    if (!CollectInputs(source, inputs)) {
      std::fprintf(stderr, "%s: cannot read %s\n", argv[0], source.c_str());
      return 2;
    }
  }
  if (inputs.empty()) {
    std::fprintf(stderr, "%s: no inputs to replay\n", argv[0]);
    return 2;
  }
  for (const fs::path& input : inputs) {
    if (!Replay(input)) {
      std::fprintf(stderr, "%s: cannot read %s\n", argv[0], input.c_str());
      return 2;
    }
  }
  std::fprintf(stderr, "%zu inputs replayed without a failure\n", inputs.size());
  return 0;
}
