# The photo tests talk to a small HTTP server of their own.
find_package(Qt5 5.15 REQUIRED COMPONENTS Network)
zvelm_add_test(aboutdialog LABELS help LIBS Qt5::Network)
