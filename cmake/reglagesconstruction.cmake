# One interface target carries the build settings; every library, test and tool links it.
add_library(quendral_reglages INTERFACE)
target_compile_features(quendral_reglages INTERFACE cxx_std_17)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(quendral_reglages INTERFACE
    -Wall -Wextra -pedantic -Wold-style-cast -Woverloaded-virtual -Wnon-virtual-dtor)
endif()
target_compile_definitions(quendral_reglages INTERFACE
  QT_NO_CONTEXTLESS_CONNECT
  QT_DISABLE_DEPRECATED_BEFORE=0x060000
  QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_URL_CAST_FROM_STRING)

# The full check of ./test --complet: everything built with AddressSanitizer and
# UndefinedBehaviorSanitizer, any report fatal; with QUENDRAL_FUZZ (clang), the
# logic is also instrumented for the libFuzzer targets of tests/fuzz.
option(QUENDRAL_SANITISEURS "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(QUENDRAL_FUZZ "Build the libFuzzer targets (clang)" OFF)
if(QUENDRAL_SANITISEURS)
  set(sanitiseurs -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  if(QUENDRAL_FUZZ)
    list(APPEND sanitiseurs -fsanitize=fuzzer-no-link)
  endif()
  target_compile_options(quendral_reglages INTERFACE ${sanitiseurs})
  target_link_options(quendral_reglages INTERFACE -fsanitize=address,undefined)
endif()

# Precompiled Qt headers: every translation unit of a target parses Qt's headers once
# instead of each time, which makes a build from nothing about a quarter faster. Off by
# default so that a compiler cache keeps working on developers' own builds; ./run and
# ./test turn it on.
option(QUENDRAL_PCH "Precompile the Qt headers of the libraries and the tests" OFF)
function(quendral_entetes_precompilees cible)
  if(QUENDRAL_PCH)
    target_precompile_headers(${cible} PRIVATE ${ARGN})
  endif()
endfunction()

# lld when the system has it: the test programs link several times faster than with
# the default linker.
option(QUENDRAL_LLD "Link with lld when it is installed" ON)
if(QUENDRAL_LLD AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=lld" QUENDRAL_LLD_PRESENT)
  if(QUENDRAL_LLD_PRESENT)
    target_link_options(quendral_reglages INTERFACE -fuse-ld=lld)
  endif()
endif()
