/*
 * Turns the command line into bundle sources, packs them in the order given and exits with 0 when
 * all went well, 1 on content errors or an exception, and 2 on too few arguments.
 */
#include <iostream>
#include <span>

#include "pack/packer.h"

int main(int argc, char** argv) try {
  if (argc < 4) {
    std::cerr << "usage: zorpa-pack OUTPUT SHEET_CACHE NAME=FOLDER...\n";
    return 2;
  }
  std::vector<pack::BundleSource> sources;
  for (std::string source : std::span(argv + 3, argv + argc)) {
    // Only the first = splits, so a=b=c gives the name a and the folder b=c.
    size_t equals = source.find('=');
    if (equals == std::string::npos) throw std::invalid_argument(source + " is not NAME=FOLDER");
    sources.push_back({source.substr(0, equals), source.substr(equals + 1)});
  }
  std::vector<std::string> errors = pack::Pack(sources, argv[1], argv[2]);
  for (const std::string& error : errors) std::cerr << "error: " << error << '\n';
  return errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "zorpa-pack: " << error.what() << '\n';
  return 1;
}
