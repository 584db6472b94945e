set(UTIL_TESTS_FORMULAS util/formulas_test.cpp)  # formula evaluator
set(UTIL_TESTS_RTF util/rtf_test.cpp)  # RTF reader and writer
set(UTIL_TESTS_JSON util/cstringbuilder_test.cpp util/exportarexcel_test.cpp util/json_test.cpp util/cjsonscript_test.cpp)      # JSON, string builder, JSON script, spreadsheet export
kd_test(util_tests
  SOURCES
    util/errores_test.cpp
    util/carpetas_test.cpp
    util/formato_test.cpp
    util/acciones_test.cpp
    util/constructores_test.cpp
    util/scripts_test.cpp
    util/formularios_reglas_test.cpp
    ${UTIL_TESTS_FORMULAS} ${UTIL_TESTS_JSON} ${UTIL_TESTS_RTF}
  DEPS util schema)
set(UTIL_UI_TESTS_VENTANAS util/archivos_test.cpp util/dll_display_test.cpp util/msgboxtemporal_test.cpp util/frmmenus_test.cpp util/listas_test.cpp util/estilos_test.cpp util/parametrosform_test.cpp util/configform_test.cpp)
set(UTIL_UI_TESTS_LANZADOR util/menuexes_test.cpp)
kd_test(util_ui_tests SOURCES ${UTIL_UI_TESTS_VENTANAS} ${UTIL_UI_TESTS_LANZADOR} DEPS util_ui schema)
