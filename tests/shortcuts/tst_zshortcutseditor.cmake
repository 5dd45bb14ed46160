zvelm_add_test(zshortcutseditor LIBS Qt5::PrintSupport LABELS shortcuts)
