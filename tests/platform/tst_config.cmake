# The configuration tests start a second process that uses the library on its own.
add_executable(zvelm_configchild ${ZVELM_TEST_DIR}/configchild.cpp)
target_link_libraries(zvelm_configchild PRIVATE ZVelm::ZVelm)
zvelm_add_test(config SOURCES tst_config.cpp LABELS platform)
add_dependencies(tst_config zvelm_configchild)
target_compile_definitions(tst_config PRIVATE ZVELM_CONFIG_CHILD="$<TARGET_FILE:zvelm_configchild>")
