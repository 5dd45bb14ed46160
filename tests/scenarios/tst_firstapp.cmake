# The getting-started example's window, built from the example's own sources.
set(_firstapp ${PROJECT_SOURCE_DIR}/examples/firstapp)
zvelm_add_test(firstapp
    SOURCES tst_firstapp.cpp
        ${_firstapp}/firstappwindow.cpp
        ${_firstapp}/wordcountclient.cpp
        ${_firstapp}/firstapp.qrc
    LABELS scenarios)
target_include_directories(tst_firstapp PRIVATE ${_firstapp})
target_compile_definitions(tst_firstapp PRIVATE
    FIRSTAPP_LOCALEDIR="${PROJECT_BINARY_DIR}/examples/firstapp/locale")
# the catalog target is defined later, with the examples; dependencies resolve at generate time
if(ZVELM_BUILD_EXAMPLES)
    add_dependencies(tst_firstapp firstapp_translations)
endif()
