set(LOOKUP_TESTS_MASCARAS)
kd_test(lookup_tests SOURCES ${LOOKUP_TESTS_MASCARAS} DEPS lookup schema)
