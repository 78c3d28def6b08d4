# Installation as a desktop application, and its Debian package.
#   cmake --install build --prefix /usr       (or DESTDIR=... for a staging folder)
#   (cd build && cpack -G DEB)                 -> build/quendral_<version>_<arch>.deb
include(GNUInstallDirs)

install(TARGETS quendral RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The shipped data folder; the program copies it into each user's data folder.
install(DIRECTORY data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quendral)
install(FILES app/quendral.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES app/quendral.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES app/icones/quendral.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(taille 16 32 48 64 128 256)
  install(FILES app/icones/quendral-${taille}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${taille}x${taille}/apps
          RENAME quendral.png)
endforeach()

set(CPACK_PACKAGE_NAME quendral)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quendral")
set(CPACK_PACKAGE_CONTACT "Quendral <quendral@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Problèmes de mathématiques pour l'école primaire")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The Debian runtime packages the program needs; fonts-liberation gives the metrics of
# Arial and Times New Roman that the layout measures with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libqt6printsupport6 (>= 6.4), qt6-qpa-plugins, zlib1g, fonts-liberation")
set(CPACK_GENERATOR DEB)
include(CPack)
