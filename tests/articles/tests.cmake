set(ARTICLES_TESTS_IMAGENES articles/rt_imgthumbs_test.cpp) # paths, fit rule, names, plans, removal, whole-picture check
kd_test(articles_tests SOURCES ${ARTICLES_TESTS_IMAGENES} DEPS articles)
set(ARTICLES_UI_TESTS_IMAGENES articles/miniaturas_ui_test.cpp articles/frmimgnew_test.cpp) # saves with reduced copies, the viewer
kd_test(articles_ui_tests SOURCES ${ARTICLES_UI_TESTS_IMAGENES} DEPS articles_ui)
