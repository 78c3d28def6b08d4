# The voice that reads the pupils' texts aloud: eSpeak NG's French voice
# (libespeak-ng-dev, espeak-ng-data), played through Qt Multimedia. A build without
# them makes a program without a voice, which offers no reading.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(ESPEAKNG QUIET IMPORTED_TARGET espeak-ng)
endif()
find_package(Qt6 QUIET COMPONENTS Multimedia)
if(ESPEAKNG_FOUND AND TARGET Qt6::Multimedia)
  add_library(quendral_voix STATIC core/voix/voixespeak.cpp core/voix/voixespeak.h)
  target_link_libraries(quendral_voix PUBLIC quendral_logic Qt6::Multimedia PRIVATE PkgConfig::ESPEAKNG)
  target_compile_definitions(quendral_voix INTERFACE QUENDRAL_VOIX)
  target_link_libraries(quendral PRIVATE quendral_voix)
else()
  message(STATUS "eSpeak NG or Qt Multimedia not found: the program is built without a voice")
endif()
