#include "engine/platform/gallery.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <future>

#include "engine/core/app_static.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"

namespace engine::Gallery {
namespace {

namespace fs = std::filesystem;

/// One photo is written at a time, so that two can't choose the same name.
struct Writer {
  ~Writer() { Finish(); }

  void Finish() {
    if (!writing.valid()) return;
    if (const std::string failure = std::exchange(writing, {}).get(); !failure.empty()) {
      LogError("{}", failure);
    }
  }

  std::shared_future<std::string> writing;
};
AppStatic<Writer> writer;

fs::path UnusedName(const fs::path& wanted) {
  fs::path file = wanted;
  for (int copy = 2; fs::exists(file); ++copy) {
    file.replace_filename(
        fmt::format("{} ({}){}", wanted.stem().string(), copy, wanted.extension().string()));
  }
  return file;
}

}  // namespace

bool Saving::IsDone() const {
  return failure.valid() && failure.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool Saving::Succeeded() const { return IsDone() && failure.get().empty(); }

Saving Save(Image image, const std::string& album, const std::string& fileName) {
  writer->Finish();
  const fs::path wanted = DataFolder::Pictures() / album / fileName;
  writer->writing = std::async(std::launch::async, [image = std::move(image), wanted]() mutable {
    try {
      // The task keeps what it was given until the next photo, so its pixels go once written.
      Image pixels(std::move(image));
      // Encoded straight to the file: this thread's memory would keep what the encoding took, as
      // much again as the pixels, until the next photo.
      const auto write = [&pixels](int descriptor) {
        std::FILE* file = ::fdopen(::dup(descriptor), "wb");
        if (!file) return false;
        const bool isWritten = std::move(pixels).WritePng(file);
        return std::fclose(file) == 0 && isWritten;
      };
      // The pictures may be on another file system than the data folder, so the draft lies here.
      ReplaceFile(UnusedName(wanted), write, wanted.parent_path());
      return std::string();
    } catch (const std::exception& error) {
      return std::string(error.what());
    }
  });
  return Saving(writer->writing);
}

}  // namespace engine::Gallery
