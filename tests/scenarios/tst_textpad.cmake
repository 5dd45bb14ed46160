# The demo's window, built from the example's own sources.
set(_textpad ${PROJECT_SOURCE_DIR}/examples/textpad)
zvelm_add_test(textpad
    SOURCES tst_textpad.cpp
        ${_textpad}/documentcomponent.cpp
        ${_textpad}/markdowncomponent.cpp
        ${_textpad}/texteditorcomponent.cpp
        ${_textpad}/textpadwindow.cpp
        ${_textpad}/textpad.qrc
    LABELS scenarios)
target_include_directories(tst_textpad PRIVATE ${_textpad})
