# Run when installing (see kv_install_naming_programs in KvInstall.cmake):
# fills the paths of the installed programs into the template KV_TEMPLATE
# (@KELVOR_BINARY@, @TESSELT_BINARY@) and installs the result as KV_NAME into
# KV_DESTINATION below the prefix. The entries quote the paths; a prefix
# holding a character that they would have to escape is refused.
set(bindir "${CMAKE_INSTALL_PREFIX}/${KV_BINDIR}")
string(REGEX MATCH "[\"'`$%\\\\\n]" unsafe "${bindir}")
if(unsafe)
  message(FATAL_ERROR "The programs' folder ${bindir} holds \"${unsafe}\", which their desktop and service files cannot name")
endif()
set(KELVOR_BINARY "${bindir}/kelvor")
set(TESSELT_BINARY "${bindir}/tesselt")
set(installed "${CMAKE_INSTALL_PREFIX}/${KV_DESTINATION}/${KV_NAME}")
message(STATUS "Installing: $ENV{DESTDIR}${installed}")
configure_file("${KV_TEMPLATE}" "$ENV{DESTDIR}${installed}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${installed}")
