set(ARTICLES_TESTS_IMAGENES articles/rt_imgthumbs_test.cpp) # paths, fit rule, names, plans, removal, whole-picture check
list(APPEND ARTICLES_TESTS_IMAGENES articles/ficha_articulo_test.cpp) # the article card's lines, stock section and offer on both engines
list(PREPEND ARTICLES_TESTS_IMAGENES articles/consulta_articulos_test.cpp) # the article picker's search on both engines (first: the card test names ColFicha::Valor for the rest of its batch)
list(PREPEND ARTICLES_TESTS_IMAGENES articles/detalle_articulo_test.cpp) # the picker's card, warehouse grid, similar articles and layout (first, as the search)
kd_test(articles_tests SOURCES ${ARTICLES_TESTS_IMAGENES} DEPS articles schema)
set(ARTICLES_UI_TESTS_IMAGENES articles/miniaturas_ui_test.cpp articles/frmimgnew_test.cpp) # saves with reduced copies, the viewer
list(APPEND ARTICLES_UI_TESTS_IMAGENES articles/frmdatosimagen_test.cpp) # the article card's window
list(APPEND ARTICLES_UI_TESTS_IMAGENES articles/frmconsarticulos_test.cpp) # the article picker's window
kd_test(articles_ui_tests SOURCES ${ARTICLES_UI_TESTS_IMAGENES} DEPS articles_ui schema)
