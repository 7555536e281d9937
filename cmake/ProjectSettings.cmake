# Compiler settings shared by every target of the project.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

option(SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(FUZZ "Build the libFuzzer programs of fuzz/ (clang only; implies SANITIZE)" OFF)

if(FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++")
  endif()
  set(SANITIZE ON)
  # Coverage for libFuzzer in every library (only the fuzz programs link
  # its main), optimised a little but with the assertions of a debug build.
  add_compile_options(-fsanitize=fuzzer-no-link -O1)
endif()

add_compile_options(-Wall -Wextra)
# Each program keeps only the functions and data it uses: a program links
# a library's object files whole, and their code is resident once mapped.
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(-Wl,--gc-sections)
if(SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Every include names its layer from the repository top
# ("dictionary/Dictionary.h"); wx headers reach only targets that link wx.
function(add_layer_root target)
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
endfunction()
