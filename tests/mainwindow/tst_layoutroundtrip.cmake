# The round trip runs a small application twice as child processes.
add_executable(zvelm_layoutapp ${ZVELM_TEST_DIR}/layoutapp.cpp)
target_link_libraries(zvelm_layoutapp PRIVATE ZVelm::ZVelm zvelm_build_flags)
target_compile_definitions(zvelm_layoutapp PRIVATE QT_NO_CAST_TO_ASCII QT_NO_FOREACH)
zvelm_add_test(layoutroundtrip SOURCES tst_layoutroundtrip.cpp LABELS mainwindow)
add_dependencies(tst_layoutroundtrip zvelm_layoutapp)
target_compile_definitions(tst_layoutroundtrip PRIVATE ZVELM_LAYOUTAPP="$<TARGET_FILE:zvelm_layoutapp>")
