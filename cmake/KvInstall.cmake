# What a user's machine needs of Kelvor, installed below CMAKE_INSTALL_PREFIX,
# and the Debian package that CPack makes of it (scripts/package.sh).
#
#   bin/                     kelvor, tesselt
#   lib/<arch>/kelvor/       libmorlux32.so, the main program's own library
#   share/kelvor/            the read-only resources, found beside bin/ by
#                            ProgramFolders::ResourceDir: pictures, help book,
#                            metafiles, the return-address picture proposed
#                            to a user without one, the stock print store, and the
#                            template of the reminder's log-on entry, the
#                            letters' helper script
#   share/applications/      the desktop entries of both programs
#   share/dbus-1/services/   the reminder program's bus activation
#   share/icons/hicolor/     both programs' icons
#   share/mime/packages/     the address-book file type ("*.AB2")
#   share/man/man1/          the manual pages of the three programs
#   share/doc/kelvor/        the package's copyright and change log
#
# Nothing is written into a user's own folders: the log-on option of the
# settings writes the user's autostart entry itself.
include(GNUInstallDirs)

install(TARGETS kelvor tesselt RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# The verification library and the postal library it loads beside itself are
# the main program's own (KV_INSTALL_PRIVATE_LIBDIR); the tool that builds a
# postal database from its comma-delimited layout ships with them.
install(TARGETS morlux32 ams LIBRARY DESTINATION "${KV_INSTALL_PRIVATE_LIBDIR}")
install(TARGETS ams-build RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

set(KV_INSTALL_RESOURCES "${CMAKE_INSTALL_DATADIR}/kelvor")
install(DIRECTORY "${KV_SOURCE_RESOURCES}/pictures" "${KV_SOURCE_RESOURCES}/help" "${KV_SOURCE_RESOURCES}/metafiles"
                  "${KV_SOURCE_RESOURCES}/graphics"
        DESTINATION "${KV_INSTALL_RESOURCES}")
# The letters' helper script, run by its path under the system's python3.
install(DIRECTORY "${KV_SOURCE_RESOURCES}/letters" DESTINATION "${KV_INSTALL_RESOURCES}" USE_SOURCE_PERMISSIONS)
install(FILES "${KV_SOURCE_RESOURCES}/kelvor.png" DESTINATION "${KV_INSTALL_RESOURCES}")
install(FILES "${CMAKE_BINARY_DIR}/resources/print/print60.dat" DESTINATION "${KV_INSTALL_RESOURCES}/print")

install(DIRECTORY "${KV_SOURCE_RESOURCES}/icons/hicolor" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons")
install(FILES "${KV_SOURCE_RESOURCES}/icons/kelvor.svg" "${KV_SOURCE_RESOURCES}/icons/tesselt.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES "${KV_SOURCE_RESOURCES}/desktop/kelvor-book.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages")

# The manual pages and the change log are installed compressed, as the
# desktop's manual reader and Debian's policy expect them.
set(KV_GZIPPED_DOCS "")
foreach(source man/kelvor.1 man/tesselt.1 man/ams-build.1 package/changelog)
  get_filename_component(name "${source}" NAME)
  set(gzipped "${CMAKE_BINARY_DIR}/docs/${name}.gz")
  add_custom_command(OUTPUT "${gzipped}"
                     COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/docs"
                     COMMAND sh -c "gzip -9 -n -c \"$1\" > \"$2\"" gzip "${KV_SOURCE_RESOURCES}/${source}" "${gzipped}"
                     DEPENDS "${KV_SOURCE_RESOURCES}/${source}" VERBATIM)
  list(APPEND KV_GZIPPED_DOCS "${gzipped}")
endforeach()
add_custom_target(kv_gzipped_docs ALL DEPENDS ${KV_GZIPPED_DOCS})
install(FILES "${CMAKE_BINARY_DIR}/docs/kelvor.1.gz" "${CMAKE_BINARY_DIR}/docs/tesselt.1.gz"
              "${CMAKE_BINARY_DIR}/docs/ams-build.1.gz"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${KV_SOURCE_RESOURCES}/package/copyright" "${CMAKE_BINARY_DIR}/docs/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/kelvor")

# kv_install_naming_programs(template destination [name]): installs a file of
# resources/desktop/ that names the installed programs by their absolute
# paths. KvInstallNamingPrograms.cmake fills them in when installing, from
# the prefix then in force, so that `cmake --install --prefix`, DESTDIR and
# the package each get their own.
function(kv_install_naming_programs template destination)
  set(name "${ARGN}")
  if(NOT name)
    set(name "${template}")
  endif()
  install(CODE "
    set(KV_TEMPLATE \"${KV_SOURCE_RESOURCES}/desktop/${template}\")
    set(KV_NAME \"${name}\")
    set(KV_DESTINATION \"${destination}\")
    set(KV_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
    include(\"${CMAKE_SOURCE_DIR}/cmake/KvInstallNamingPrograms.cmake\")")
endfunction()

kv_install_naming_programs(kelvor.desktop "${CMAKE_INSTALL_DATADIR}/applications")
kv_install_naming_programs(tesselt.desktop "${CMAKE_INSTALL_DATADIR}/applications")
kv_install_naming_programs(org.tovrane.Tesselt.service "${CMAKE_INSTALL_DATADIR}/dbus-1/services")
kv_install_naming_programs(tesselt-autostart.desktop "${KV_INSTALL_RESOURCES}/autostart" tesselt.desktop)

# The Debian package: everything above under /usr, its dependencies found
# from the libraries the programs link (dpkg-shlibdeps). The desktop's menu,
# file-type and icon caches are brought up to date by their own packages'
# triggers.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvor)
set(CPACK_PACKAGE_VENDOR Tovrane)
set(CPACK_PACKAGE_CONTACT "Kelvor maintainers <kelvor@tovrane.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "address book with event reminders")
set(CPACK_PACKAGE_DESCRIPTION
    "Kelvor keeps address books with groups, card tracking, printing, import and
export, backup and dialing. Tesselt, its event-reminder program, shows the
coming birthdays, anniversaries, events and holidays.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Install with DESTDIR, so that the files naming the programs get /usr.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The letters' helper script runs under python3; the letters open in
# LibreOffice Writer, driven through Python-UNO.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "python3")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libreoffice-writer, libreoffice-base, python3-uno")
include(CPack)
