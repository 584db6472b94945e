# The lookups: the masks and the lookup class's rules, and its windows offscreen.
set(LOOKUP_TESTS lookup/mascaras_test.cpp lookup/lib_clscons3_test.cpp lookup/subconsultalike_test.cpp
    lookup/def_qconsulta_test.cpp)
kd_test(lookup_tests SOURCES ${LOOKUP_TESTS} DEPS lookup schema)
set(LOOKUP_TESTS_UI lookup/lib_frmcons3_test.cpp lookup/lib_frmcons3tree_test.cpp lookup/lib_clscons3_opciones_test.cpp)
kd_test(lookup_ui_tests SOURCES ${LOOKUP_TESTS_UI} DEPS lookup_ui schema)
