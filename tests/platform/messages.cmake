# Every translatable text must be in the template, and every message of the
# template needs a German translation.
add_test(NAME messages COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-messages.sh --translations)
set_tests_properties(messages PROPERTIES LABELS i18n TIMEOUT 120)
