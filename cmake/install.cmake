# `cmake --install build --prefix P` gives a game that starts from P/bin/plumopal, finds its assets in
# P/share/plumopal, and that the desktop lists with its icon and opens for plumopal: links.
include(GNUInstallDirs)

install(TARGETS plumopal RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The programs look for their assets beside bin/, so the data folder is share/ whatever GNUInstallDirs says.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION share/plumopal)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/plumopal.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/Icons/plumopal.png DESTINATION share/icons/hicolor/256x256/apps)
install(FILES ${PROJECT_SOURCE_DIR}/art/interface/Icons/plumopal.svg DESTINATION share/icons/hicolor/scalable/apps)
