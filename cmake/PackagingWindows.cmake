# The Windows ZIP (`cpack -G ZIP` in a Windows build folder, or ./package.sh):
# tessivar-cli.exe, linked statically so that it needs no runtime DLL beside
# it, with the copyright and a short read-me, in one folder. A build with the
# window (Qt on Windows) adds tessivar.exe; its Qt DLLs are windeployqt's.
install(TARGETS tessivar-cli RUNTIME DESTINATION .)
if(TARGET tessivar)
  install(TARGETS tessivar RUNTIME DESTINATION .)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION . RENAME COPYRIGHT.txt)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/README-windows.txt DESTINATION . RENAME README.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME tessivar-cli)
set(CPACK_PACKAGE_VENDOR Tessivar)
set(CPACK_SYSTEM_NAME windows-x64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
