// zorpa-fuzz --target=NAME CORPUS [libFuzzer's flags]: see docs/testing.md.

#include <iostream>

#include "engine/core/log.h"
#include "fuzz/rig.h"

// Provided by libFuzzer, which has no header for it, so it is declared by hand.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr std::string_view kTargetFlag = "--target=";

// Both pointers are set in LLVMFuzzerInitialize, which libFuzzer calls before it passes any input.
zorpa::FuzzRig* rig;
zorpa::Mutator* mutator;

void Sow(const std::filesystem::path& corpus) {
  for (int i = 0; const std::string& sample : rig->Samples()) {
    zorpa::WriteFolder(corpus, {{fmt::format("sample-{}", i++), sample}});
  }
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned seed) {
  constexpr unsigned kInputsPerPlainMutation = 8;
  // One seed in eight gets libFuzzer's own byte changes: 16 does, while 17 goes to the rig's
  // mutator.
  if (seed % kInputsPerPlainMutation == 0) return LLVMFuzzerMutate(data, size, maxSize);
  const std::string changed = mutator->Mutate({data, data + size}, seed);
  // The copy stops at maxSize and returns the number of bytes written, so a longer result is cut
  // to fit the buffer.
  return changed.copy(reinterpret_cast<char*>(data), maxSize);
}

/// A fault throws, which ends the program as a crash does.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) noexcept {
  rig->Feed({reinterpret_cast<const char*>(data), size});
  return 0;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) try {
  const std::vector<std::string_view> words(*argv, *argv + *argc);
  if (words.size() < 3 || !words[1].starts_with(kTargetFlag)) {
    throw std::invalid_argument("usage: zorpa-fuzz --target=NAME CORPUS|INPUT [libFuzzer's flags]");
  }
  // A single input file is replayed with the log on, while a run over a corpus folder is silenced
  // and gets the samples.
  const bool isCorpus = std::filesystem::is_directory(words[2]);
  if (isCorpus) engine::SetLogSink([](engine::LogLevel, std::string_view) {});
  // Function statics outlive this call, which the pointers need. The rig comes first because the
  // mutator is made from it.
  static zorpa::FuzzRig theRig(words[1].substr(kTargetFlag.size()));
  static zorpa::Mutator theMutator = theRig.MakeMutator();
  rig = &theRig;
  mutator = &theMutator;
  if (isCorpus) Sow(words[2]);
  return 0;
} catch (const std::exception& error) {
  // Ends the program here, so that no exception passes into libFuzzer.
  std::cerr << "zorpa-fuzz: " << error.what() << '\n';
  std::exit(EXIT_FAILURE);
}
