# Installation as a desktop application, and its Debian package.
#   cmake --install build --prefix /usr       (or DESTDIR=... for a staging folder)
#   (cd build && cpack -G DEB)                 -> build/quendral_<version>_<arch>.deb
include(GNUInstallDirs)

# The application's identifier: the name of its menu entry and of its AppStream file,
# and the desktop file name the program gives its windows.
set(QUENDRAL_ID org.quendral.quendral)
set(QUENDRAL_MAINTENEUR "Équipe Quendral <equipe@quendral.org>")

# A release is recorded in distribution/changelog: its latest entry must be the project's
# version, and its date is the release date the metainfo and the manual pages show.
file(STRINGS distribution/changelog entree REGEX "^quendral \\(" ENCODING UTF-8)
list(APPEND entree "")
list(GET entree 0 entree)
if(NOT entree MATCHES "^quendral \\(${PROJECT_VERSION}\\)")
  message(FATAL_ERROR "distribution/changelog : la dernière entrée (${entree}) n'est pas la version ${PROJECT_VERSION} du projet")
endif()
file(STRINGS distribution/changelog signature REGEX "^ -- " ENCODING UTF-8)
list(APPEND signature "")
list(GET signature 0 signature)
if(NOT signature MATCHES ", ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "distribution/changelog : date illisible dans « ${signature} »")
endif()
set(annee ${CMAKE_MATCH_3})
set(jour ${CMAKE_MATCH_1})
set(nomsmois Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND nomsmois ${CMAKE_MATCH_2} mois)
math(EXPR mois "${mois} + 1" OUTPUT_FORMAT DECIMAL)
foreach(nombre jour mois)
  string(LENGTH "${${nombre}}" chiffres)
  if(chiffres EQUAL 1)
    set(${nombre} 0${${nombre}})
  endif()
endforeach()
set(QUENDRAL_DATE_VERSION "${annee}-${mois}-${jour}")

# Where the installed program finds its shipped data, seen from its own folder: a path
# relative to it when both folders are relative to the prefix (the installed tree may
# then be moved), the absolute folder otherwise.
if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_DATADIR}")
  set(livre_installe "${CMAKE_INSTALL_FULL_DATADIR}/quendral")
else()
  file(RELATIVE_PATH livre_installe "/${CMAKE_INSTALL_BINDIR}" "/${CMAKE_INSTALL_DATADIR}/quendral")
endif()
# The folder of the program's modules (the voice), likewise: a folder of its own
# under the package's, not a folder where the system looks for shared libraries.
if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(modules_installes "${CMAKE_INSTALL_FULL_LIBDIR}/quendral/modules")
else()
  file(RELATIVE_PATH modules_installes "/${CMAKE_INSTALL_BINDIR}" "/${CMAKE_INSTALL_LIBDIR}/quendral/modules")
endif()
add_library(quendral_disposition INTERFACE)
target_compile_definitions(quendral_disposition INTERFACE
  QUENDRAL_LIVRE_INSTALLE="${livre_installe}" QUENDRAL_MODULES_INSTALLES="${modules_installes}"
  QUENDRAL_ID_APPLICATION="${QUENDRAL_ID}")
target_link_libraries(quendral PRIVATE quendral_disposition)

# The window icon, built into the program.
set_target_properties(quendral PROPERTIES AUTORCC ON)
target_sources(quendral PRIVATE app/icones/icones.qrc)

install(TARGETS quendral RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET quendral_modulevoix)
  install(TARGETS quendral_modulevoix LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/quendral/modules)
endif()
# The shipped data folder; the program copies it into each user's data folder.
install(DIRECTORY data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quendral)
install(FILES app/${QUENDRAL_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(app/${QUENDRAL_ID}.metainfo.xml.in ${QUENDRAL_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${QUENDRAL_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES app/icones/quendral.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(taille 16 32 48 64 128 256)
  install(FILES app/icones/quendral-${taille}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${taille}x${taille}/apps
          RENAME quendral.png)
endforeach()

# The licence, the changelog and the manual pages, compressed as Debian wants them
# (gzip -9n: the best compression, no time stamp inside).
if(UNIX)
  find_program(GZIP gzip REQUIRED)
  set(documents)
  configure_file(distribution/quendral.1.in distribution/quendral.1 @ONLY)
  configure_file(distribution/quendral.fr.1.in distribution/quendral.fr.1 @ONLY)
  foreach(nom changelog quendral.1 quendral.fr.1)
    if(nom STREQUAL "changelog")
      set(original ${CMAKE_CURRENT_SOURCE_DIR}/distribution/changelog)
    else()
      set(original ${CMAKE_CURRENT_BINARY_DIR}/distribution/${nom})
    endif()
    set(compresse ${CMAKE_CURRENT_BINARY_DIR}/distribution/${nom}.gz)
    add_custom_command(OUTPUT ${compresse}
      COMMAND ${CMAKE_COMMAND} -E copy ${original} ${CMAKE_CURRENT_BINARY_DIR}/distribution/${nom}.copie
      COMMAND ${GZIP} -9nf ${CMAKE_CURRENT_BINARY_DIR}/distribution/${nom}.copie
      COMMAND ${CMAKE_COMMAND} -E rename ${CMAKE_CURRENT_BINARY_DIR}/distribution/${nom}.copie.gz ${compresse}
      DEPENDS ${original} VERBATIM)
    list(APPEND documents ${compresse})
  endforeach()
  add_custom_target(quendral_documents ALL DEPENDS ${documents})
  install(FILES distribution/copyright ${CMAKE_CURRENT_BINARY_DIR}/distribution/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/distribution/quendral.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/distribution/quendral.fr.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man1 RENAME quendral.1.gz)
endif()

set(CPACK_PACKAGE_NAME quendral)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Équipe Quendral")
set(CPACK_PACKAGE_CONTACT "${QUENDRAL_MAINTENEUR}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUENDRAL_MAINTENEUR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mathematical problems for primary-school pupils, in French")
set(CPACK_PACKAGE_DESCRIPTION [[
Quendral trains primary-school pupils to solve mathematical problems:
written word problems with an on-screen calculator, the logic
investigations of "l'agent Tazmir", and geometric constructions drawn
with turtle commands. Pupils identify themselves by group and name and
work through a programme of 150 lessons.

Teachers register the pupils, see and print their results, edit the
lessons, protect their menus with passwords, print problems and read
the guide. The whole interface is in French.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps computes the libraries' packages (libc6, Qt 6, zlib) from the binary;
# besides them the program needs Qt's platform plugins, fonts-liberation gives the
# metrics of Arial and Times New Roman that the layout measures with, and
# espeak-ng-data holds the French voice that reads the pupils' texts aloud.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TARGET quendral_modulevoix)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, espeak-ng-data")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_GENERATOR DEB)
set(CPACK_VERBATIM_VARIABLES ON)
include(CPack)
