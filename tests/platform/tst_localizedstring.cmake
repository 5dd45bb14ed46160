# Test catalogs of the domain "zvelmtest", compiled like the library's own.
set(_locale ${CMAKE_CURRENT_BINARY_DIR}/testlocale)
set(_mos)
foreach(lang de ru)
    set(_mo ${_locale}/${lang}/LC_MESSAGES/zvelmtest.mo)
    add_custom_command(OUTPUT ${_mo}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${_locale}/${lang}/LC_MESSAGES
        COMMAND ${MSGFMT_EXECUTABLE} --check -o ${_mo} ${ZVELM_TEST_DIR}/data/zvelmtest-${lang}.po
        DEPENDS ${ZVELM_TEST_DIR}/data/zvelmtest-${lang}.po)
    list(APPEND _mos ${_mo})
endforeach()
add_custom_target(zvelm_test_catalogs DEPENDS ${_mos})
zvelm_add_test(localizedstring SOURCES tst_localizedstring.cpp LABELS platform)
add_dependencies(tst_localizedstring zvelm_test_catalogs zvelm_translations)
target_compile_definitions(tst_localizedstring PRIVATE ZVELM_TEST_LOCALEDIR="${_locale}")
