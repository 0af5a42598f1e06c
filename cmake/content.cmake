# The packer, and the target that runs it on every build. It rewrites only what has changed.

set(ZORPA_SHEET_CACHE "${PROJECT_BINARY_DIR}/sheet-cache" CACHE PATH
    "Where rasterised sheets are kept; several checkouts may share one folder")

add_library(zorpa-packer OBJECT ${packer_sources})
target_include_directories(zorpa-packer PUBLIC tools)
target_link_libraries(zorpa-packer PUBLIC fmt::fmt nlohmann_json::nlohmann_json
                      PRIVATE PkgConfig::Svg pugixml::pugixml)
target_compile_options(zorpa-packer PRIVATE -O2 -fno-sanitize=all)

add_executable(zorpa-pack tools/pack/main.cpp)
target_link_libraries(zorpa-pack PRIVATE zorpa-packer)

add_custom_target(content ALL
                  COMMAND zorpa-pack ${PROJECT_BINARY_DIR}/pack ${ZORPA_SHEET_CACHE}
                          game=content test=tests/content
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  COMMENT "Packing content" VERBATIM)
