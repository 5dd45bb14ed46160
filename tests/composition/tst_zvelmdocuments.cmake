# The document tests need a built-in document of a test component.
zvelm_add_test(zvelmdocuments SOURCES tst_zvelmdocuments.cpp data/testresources.qrc LABELS composition)
