zvelm_add_test(shortcutsscenario LIBS Qt5::PrintSupport LABELS shortcuts)
