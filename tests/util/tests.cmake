# The utilities: errors, folders, formats, actions, scripts, formulas, JSON, RTF and the spreadsheet
# export; the windows and the program launcher offscreen.
set(UTIL_TESTS util/errores_test.cpp util/carpetas_test.cpp util/formato_test.cpp util/acciones_test.cpp
    util/constructores_test.cpp util/scripts_test.cpp util/formularios_reglas_test.cpp util/formulas_test.cpp
    util/cstringbuilder_test.cpp util/exportarexcel_test.cpp util/json_test.cpp util/cjsonscript_test.cpp
    util/rtf_test.cpp util/reparto_test.cpp)
kd_test(util_tests SOURCES ${UTIL_TESTS} DEPS util schema)
set(UTIL_TESTS_UI util/archivos_test.cpp util/dll_display_test.cpp util/msgboxtemporal_test.cpp
    util/frmmenus_test.cpp util/listas_test.cpp util/estilos_test.cpp util/parametrosform_test.cpp
    util/configform_test.cpp util/menuexes_test.cpp)
kd_test(util_ui_tests SOURCES ${UTIL_TESTS_UI} DEPS util_ui schema)
