# The demo's Settings menu opens the shortcuts dialog: built from the example's own sources.
set(_textpad ${PROJECT_SOURCE_DIR}/examples/textpad)
zvelm_add_test(shortcutsdemo
    SOURCES tst_shortcutsdemo.cpp
        ${_textpad}/documentcomponent.cpp
        ${_textpad}/markdowncomponent.cpp
        ${_textpad}/texteditorcomponent.cpp
        ${_textpad}/textpadwindow.cpp
        ${_textpad}/textpad.qrc
    LABELS shortcuts)
target_include_directories(tst_shortcutsdemo PRIVATE ${_textpad})
