# The start-up override is checked in a child process of its own.
add_executable(zlanguagechild ${ZVELM_TEST_DIR}/languagechild.cpp)
target_link_libraries(zlanguagechild PRIVATE ZVelm::ZVelm)
zvelm_add_test(languages LABELS help)
add_dependencies(tst_languages zlanguagechild zvelm_translations)
target_compile_definitions(tst_languages PRIVATE ZVELM_LANGUAGE_CHILD="$<TARGET_FILE:zlanguagechild>")
