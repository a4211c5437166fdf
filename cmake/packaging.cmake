# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build folder (or `cmake --build BUILD --target
# package`) makes cgi-editor_VERSION_ARCH.deb from the install rules.
include(GNUInstallDirs)

# Debian wants its manual pages and changelog compressed, reproducibly (no name, no time).
find_program(GZIP_PROGRAM gzip REQUIRED)
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
foreach(pair "resources/cgi-editor.1|cgi-editor.1.gz" "resources/debian/changelog|changelog.gz")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 source)
    list(GET pair 1 compressed)
    add_custom_command(OUTPUT ${packaging_out}/${compressed}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_out}
        COMMAND ${GZIP_PROGRAM} -9nc ${CMAKE_SOURCE_DIR}/${source} > ${packaging_out}/${compressed}
        DEPENDS ${CMAKE_SOURCE_DIR}/${source} VERBATIM)
    list(APPEND packaging_files ${packaging_out}/${compressed})
endforeach()
add_custom_target(packaging_files ALL DEPENDS ${packaging_files})
# Whatever builds the program builds what its package and install rules take with it, so that
# cpack works in a folder where only the program was built (scripts/run-editor.sh).
add_dependencies(cgi-editor packaging_files)

# `cmake -P BUILD/uninstall.cmake` removes every file the last `cmake --install` put in place,
# under the same DESTDIR.
configure_file(${CMAKE_SOURCE_DIR}/cmake/uninstall.cmake.in ${CMAKE_BINARY_DIR}/uninstall.cmake
               @ONLY)

install(FILES ${packaging_out}/cgi-editor.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging_out}/changelog.gz ${CMAKE_SOURCE_DIR}/resources/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/resources/org.example.cgi_editor.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cgi-editor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Zindle <editor@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for Perl CGI scripts")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.example.org/cgi-editor/")
# The summary is the synopsis line; this is the long description under it.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A small, fast desktop editor for Perl scripts that run as CGI programs.\n"
    "Template buttons insert common Perl and CGI statements at the caret;\n"
    "scripts are opened and saved as plain text with CR LF line breaks.")
# The libraries the program links come from dpkg-shlibdeps; Qt's platform plugins are loaded at
# run time, so their package is named here, and so is the face the fixed layout was drawn for:
# without a face metric-compatible with the classic sans serif, a wider one is drawn and captions
# are clipped ("Insert Value" lost its first letter). That face has Latin and Cyrillic only: the
# Chinese and Japanese translations are drawn from WenQuanYi Micro Hei (Han and kana, 1.6 MB;
# Noto CJK would be 56), without which every text of theirs is a row of empty boxes.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, fonts-wqy-microhei")
# Where no X server is at hand in a Wayland session, Qt's Wayland plugin lets the program run there;
# Qt's own texts (file and font dialogs, buttons) follow the user's language with Debian's
# translations of Qt. The program's own translations are carried in the binary. IPA Gothic gives
# Japanese its own forms of the Han characters, which a Chinese face draws the Chinese way.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n, fonts-ipafont-gothic")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
