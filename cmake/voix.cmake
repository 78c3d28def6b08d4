# The voice that reads the pupils' texts aloud: eSpeak NG's French voice
# (libespeak-ng-dev, espeak-ng-data), played through Qt Multimedia. A build without
# them makes a program without a voice, which offers no reading.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(ESPEAKNG QUIET IMPORTED_TARGET espeak-ng)
endif()
find_package(Qt6 QUIET COMPONENTS Multimedia)
if(ESPEAKNG_FOUND AND TARGET Qt6::Multimedia)
  # For the tests and benchmarks of the voice itself.
  add_library(quendral_voix STATIC core/voix/voixespeak.cpp core/voix/voixespeak.h)
  target_link_libraries(quendral_voix PUBLIC quendral_logic Qt6::Multimedia PRIVATE PkgConfig::ESPEAKNG)
  target_compile_definitions(quendral_voix INTERFACE QUENDRAL_VOIX)
  # For the program: the module "voix", loaded the first time a text is to be read
  # (core/voixaubesoin.h), beside the program in the build folder.
  add_library(quendral_modulevoix MODULE core/voix/modulevoix.cpp core/voix/voixespeak.cpp core/voix/voixespeak.h)
  target_include_directories(quendral_modulevoix PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(quendral_modulevoix PRIVATE Qt6::Multimedia PkgConfig::ESPEAKNG quendral_reglages)
  set_target_properties(quendral_modulevoix PROPERTIES PREFIX "" OUTPUT_NAME voix
                        LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  add_dependencies(quendral quendral_modulevoix)
else()
  message(STATUS "eSpeak NG or Qt Multimedia not found: the program is built without a voice")
endif()
