set(DOCUMENT_TESTS_GRILLA document/grilla_flex_test.cpp)
set(DOCUMENT_TESTS_SERVICIOS document/disposicion_test.cpp document/editores_test.cpp document/detalle_test.cpp document/filas_test.cpp)
kd_test(document_tests SHARDS 4 SOURCES ${DOCUMENT_TESTS_GRILLA} ${DOCUMENT_TESTS_SERVICIOS} DEPS document schema)
