# The demo on a real X server, driven with real input events.
if(ZVELM_BUILD_EXAMPLES)
    add_test(NAME e2e_textpad COMMAND ${PROJECT_SOURCE_DIR}/tests/e2e/e2e_textpad.sh $<TARGET_FILE:textpad>)
    set_tests_properties(e2e_textpad PROPERTIES LABELS e2e TIMEOUT 240 RUN_SERIAL ON)
endif()
