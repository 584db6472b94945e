// The code search box as an operator drives it, on the engine of this run: placing it over a
// field, typing, choosing, closing, the quick add from Enter and the calendar of a date field.
#include "busqueda_prueba.h"
#include "controls/busquedacodigo.h"
#include "controls/rt_busquedacodigo.h"
#include "support/reloj_prueba.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

class CajaBusqueda : public prueba::ConBusqueda {
protected:
    void SetUp() override
    {
        ConBusqueda::SetUp();
        form.resize(800, 600);
        marco = new QFrame(&form);
        marco->setGeometry(30, 60, 600, 400); // 450, 900 twips
        campo = new QLineEdit(marco);
        campo->setGeometry(6, 12, 200, 19); // 90, 180 twips; 3000 x 285 twips
        caja = new BusquedaCodigo(&form);
        caja->hide();
        QObject::connect(caja, &BusquedaCodigo::CodigoElegido, caja, [this] {
            elegidos << caja->Codigo;
            sinElegir << caja->CerradaSinElegir();
        });
        filas(QStringLiteral("V_TA_Rubros"), QStringLiteral("IdRubro"), QStringLiteral("DESCRIPCION"),
              {QStringLiteral("  12|caja de bancos"), QStringLiteral("  99|banco y caja")});
    }
    // The host's key-up: the box's user and search text, then the placement.
    void teclaArriba(int tecla)
    {
        caja->Usuario = QString();
        caja->Buscar = campo->text();
        Rt_BusquedaCodigo::MuestraBusquedaCodigo(*caja, *campo, tecla, QStringLiteral("0"));
    }
    // The operator pauses: the keys typed are taken and the search due runs.
    void pausa() { QCoreApplication::processEvents(); }
    void escribir(const QString &tag, const QString &texto)
    {
        campo->setProperty("Tag", tag);
        campo->setText(texto);
        teclaArriba(texto.isEmpty() ? 116 : int(texto.back().toUpper().unicode()));
        pausa();
    }
    QStringList lineas() const
    {
        QStringList r;
        for (int i = 0; i < caja->LstBusqueda->count(); ++i)
            r << caja->LstBusqueda->item(i)->text().simplified();
        return r;
    }

    QWidget form;
    QFrame *marco = nullptr;
    QLineEdit *campo = nullptr;
    BusquedaCodigo *caja = nullptr;
    QStringList elegidos;
    QList<bool> sinElegir; // CerradaSinElegir as each code arrived
};

TEST_F(CajaBusqueda, PlacedOverTheFieldInsideItsFrame)
{
    escribir(QStringLiteral("V_TA_Rubros"), QStringLiteral("caja ban"));
    ASSERT_FALSE(caja->isHidden());
    EXPECT_EQ(caja->LeftTw(), 450 + 90);
    EXPECT_EQ(caja->TopTw(), 900 + 180 - 15); // 20 twips above, to the pixel
    EXPECT_EQ(caja->WidthTw(), 3900);
    EXPECT_EQ(caja->HeightTw(), 2850);
    EXPECT_EQ(lineas(), QStringList{QStringLiteral("caja de bancos 12")});
    EXPECT_EQ(caja->TxtBusqueda->text(), QStringLiteral("caja ban"));
    EXPECT_EQ(campo->property("Tag").toString(), QStringLiteral("V_TA_Rubros"));

    // Typing on while the box is open refreshes the list.
    campo->setText(QStringLiteral("banco"));
    teclaArriba('O');
    pausa();
    EXPECT_EQ(lineas(),
              (QStringList{QStringLiteral("banco y caja 99"), QStringLiteral("caja de bancos 12")}));
}

// Keys typed faster than the searches run: only the text the operator stopped at is searched, and a
// key that reads the list (Down, Enter) finds the list of the text typed.
TEST_F(CajaBusqueda, KeysTypedAheadSearchOnlyTheLastText)
{
    escribir(QStringLiteral("V_TA_Rubros"), QStringLiteral("caja ban"));
    ASSERT_EQ(lineas(), QStringList{QStringLiteral("caja de bancos 12")});
    for (const char *texto : {"b", "banco", "banco y"}) {
        campo->setText(QLatin1String(texto));
        teclaArriba(int(QChar::fromLatin1(texto[qstrlen(texto) - 1]).toUpper().unicode()));
    }
    EXPECT_TRUE(caja->busquedaPendiente());
    EXPECT_EQ(lineas(), QStringList{QStringLiteral("caja de bancos 12")}); // nothing searched yet
    pausa();
    EXPECT_FALSE(caja->busquedaPendiente());
    EXPECT_EQ(lineas(), QStringList{QStringLiteral("banco y caja 99")});

    // Typed in the box itself, each key replacing the text the last search was due for: nothing
    // is searched until the keys are taken.
    caja->TxtBusqueda->setFocus();
    QTest::keyClicks(caja->TxtBusqueda, QStringLiteral("zz"));
    QTest::keyClick(caja->TxtBusqueda, Qt::Key_Backspace);
    EXPECT_TRUE(caja->busquedaPendiente());
    EXPECT_EQ(lineas(), QStringList{QStringLiteral("banco y caja 99")});
    pausa();
    EXPECT_EQ(lineas(), QStringList());

    campo->setText(QStringLiteral("caja"));
    teclaArriba('A');
    QTest::keyClick(caja->TxtBusqueda, Qt::Key_Down);
    ASSERT_EQ(caja->LstBusqueda->currentRow(), 0);
    EXPECT_EQ(caja->LstBusqueda->currentItem()->text().simplified(), QStringLiteral("banco y caja 99"));
    EXPECT_EQ(lineas(),
              (QStringList{QStringLiteral("banco y caja 99"), QStringLiteral("caja de bancos 12")}));

    // Enter at once after a key takes the text typed, without searching it first.
    caja->TxtBusqueda->setFocus();
    QTest::keyClicks(caja->TxtBusqueda, QStringLiteral("s"));
    ASSERT_TRUE(caja->busquedaPendiente());
    QTest::keyClick(caja->TxtBusqueda, Qt::Key_Return);
    EXPECT_FALSE(caja->busquedaPendiente());
    EXPECT_EQ(elegidos, QStringList{QStringLiteral("banco y cajas")});
    EXPECT_EQ(lineas(),
              (QStringList{QStringLiteral("banco y caja 99"), QStringLiteral("caja de bancos 12")}));
}

// The customer box of a salesman user, typed in a burst: no statement runs for the keys typed past;
// once the keys are taken one read (the salesman and the search) lists the text standing then.
TEST_F(CajaBusqueda, ACustomerBurstRunsOneReadForTheTextStanding)
{
    for (const char *c :
         {"'  C1', 'Cliente uno', '   7'", "'  C2', 'Cliente dos', '   8'", "'  C3', 'Clara Ruiz', '   7'"}) {
        const QStringList v = QString::fromLatin1(c).split(QStringLiteral(", "));
        ejecutar(
            QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES (%1, %2, 'CL')")
                .arg(v[0], v[1]));
        ejecutar(QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, idvendedor) VALUES (%1, %2)")
                     .arg(v[0], v[2]));
    }
    ejecutar(QStringLiteral(
        "INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, IdVendedor) VALUES ('ANA', 'GESTION', '   7')"));
    escribir(QStringLiteral("VT_CLIENTES"), QStringLiteral("c"));
    ASSERT_EQ(lineas().size(), 2); // ANA's customers only

    QStringList sentencias;
    db->gCnn().observarSentencias([&](const QString &sql, const QList<QVariant> &) { sentencias << sql; });
    for (const char *texto : {"cl", "cli", "clie", "clien", "client", "cliente u"}) {
        campo->setText(QLatin1String(texto));
        teclaArriba(int(QChar::fromLatin1(texto[qstrlen(texto) - 1]).toUpper().unicode()));
    }
    EXPECT_TRUE(sentencias.isEmpty()) << sentencias.join(u'\n').toStdString();
    pausa();
    EXPECT_EQ(sentencias.size(), 2) << sentencias.join(u'\n').toStdString();
    EXPECT_EQ(lineas(), QStringList{QStringLiteral("Cliente uno C1")});

    // A key after the pause is a read of its own; a box closed before its read runs none.
    sentencias.clear();
    campo->setText(QStringLiteral("cla"));
    teclaArriba('A');
    pausa();
    EXPECT_EQ(sentencias.size(), 2);
    EXPECT_EQ(lineas(), QStringList{QStringLiteral("Clara Ruiz C3")});
    sentencias.clear();
    campo->setText(QStringLiteral("clar"));
    teclaArriba('R');
    caja->hide();
    pausa();
    EXPECT_TRUE(sentencias.isEmpty());
    db->gCnn().observarSentencias({});
}

TEST_F(CajaBusqueda, KeysAndTagsThatDoNotOpenTheBox)
{
    for (int tecla : {9, 13, 38, 123}) {
        campo->setProperty("Tag", QStringLiteral("V_TA_Rubros"));
        campo->setText(QStringLiteral("caja"));
        teclaArriba(tecla);
        EXPECT_TRUE(caja->isHidden()) << tecla;
    }
    for (const char *tag : {"ZONA", "REC", "V_TA_STATUS"}) {
        escribir(QLatin1String(tag), QStringLiteral("caja"));
        EXPECT_TRUE(caja->isHidden()) << tag;
        EXPECT_EQ(campo->property("Tag").toString(), QLatin1String(tag));
    }
    // The cash desk document types are searched under their table's name, and the tag comes back.
    escribir(QStringLiteral("VT_TA_CPTE"), QStringLiteral("x"));
    EXPECT_EQ(caja->Tabla(), QStringLiteral("V_TA_Cpte"));
    EXPECT_EQ(campo->property("Tag").toString(), QStringLiteral("VT_TA_CPTE"));
}

TEST_F(CajaBusqueda, EscAndTheCloseImageGiveAnEmptyCode)
{
    escribir(QStringLiteral("V_TA_Rubros"), QStringLiteral("caja"));
    QTest::keyClick(caja->TxtBusqueda, Qt::Key_Escape);
    escribir(QStringLiteral("V_TA_Rubros"), QStringLiteral("caja"));
    caja->ImgX->click();
    // An emptied text confirmed with Enter is an empty code too, but one the operator chose.
    escribir(QStringLiteral("V_TA_Rubros"), QStringLiteral("caja"));
    caja->TxtBusqueda->clear();
    QTest::keyClick(caja->TxtBusqueda, Qt::Key_Return);
    EXPECT_EQ(elegidos, (QStringList{QString(), QString(), QString()}));
    EXPECT_EQ(sinElegir, (QList<bool>{true, true, false}));
    EXPECT_FALSE(caja->CerradaSinElegir());
}

TEST_F(CajaBusqueda, EnterInTheTextGivesTheTextAndEnterInTheListTheWholeCode)
{
    const QString largo = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVW25");
    ejecutar(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION) VALUES ('%1', 'Tornillo')")
                 .arg(largo));
    escribir(QStringLiteral("V_MA_ARTICULOS"), QStringLiteral("torn"));
    ASSERT_EQ(caja->LstBusqueda->count(), 1);
    QTest::keyClick(caja->TxtBusqueda, Qt::Key_Return);
    QTest::keyClick(caja->TxtBusqueda, Qt::Key_Down);
    // Choosing the line shows its description without searching again.
    EXPECT_EQ(caja->TxtBusqueda->text(), QStringLiteral("Tornillo"));
    EXPECT_EQ(caja->LstBusqueda->count(), 1);
    QTest::keyClick(caja->LstBusqueda, Qt::Key_Return);
    EXPECT_EQ(elegidos, (QStringList{QStringLiteral("torn"), largo}));
}

// The text box showing the highlighted line holds that line's description, never a code typed:
// Enter there takes the line. Once the operator types again, Enter gives the text typed.
TEST_F(CajaBusqueda, EnterInTheTextShowingTheHighlightedLineGivesThatLine)
{
    ejecutar(
        QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION) VALUES ('T1', 'Tornillo')"));
    escribir(QStringLiteral("V_MA_ARTICULOS"), QStringLiteral("torn"));
    QTest::keyClick(caja->TxtBusqueda, Qt::Key_Down);
    ASSERT_EQ(caja->TxtBusqueda->text(), QStringLiteral("Tornillo"));
    QTest::keyClick(caja->TxtBusqueda, Qt::Key_Return);
    EXPECT_EQ(elegidos, QStringList{QStringLiteral("T1")});

    escribir(QStringLiteral("V_MA_ARTICULOS"), QStringLiteral("torn"));
    QTest::keyClick(caja->TxtBusqueda, Qt::Key_Down);
    caja->TxtBusqueda->setFocus();
    QTest::keyClicks(caja->TxtBusqueda, QStringLiteral("x"));
    QTest::keyClick(caja->TxtBusqueda, Qt::Key_Return);
    EXPECT_EQ(elegidos.last(), QStringLiteral("Tornillox"));
}

TEST_F(CajaBusqueda, EnterWithNothingFoundOffersTheQuickAddFromFiveCharacters)
{
    derecho(QStringLiteral("ANA"), QStringLiteral("D010301"));
    escribir(QStringLiteral("V_TA_Rubros"), QStringLiteral("zzzz"));
    ASSERT_FALSE(caja->imgMas->isHidden());
    QTest::keyClick(caja->TxtBusqueda, Qt::Key_Return); // four characters: the text, no question

    escribir(QStringLiteral("V_TA_Rubros"), QStringLiteral("zzzzz"));
    dialogos->responder(vbNo);
    QTest::keyClick(caja->TxtBusqueda, Qt::Key_Return);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Rubros\r\nDesea dar de alta un registro nuevo?"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador"));
    EXPECT_EQ(dialogos->ultimo().botones, vbYesNo);

    escribir(QStringLiteral("V_TA_Rubros"), QStringLiteral("Nuevo rubro"));
    dialogos->responder(vbYes);
    QTest::keyClick(caja->TxtBusqueda, Qt::Key_Return);
    EXPECT_EQ(elegidos,
              (QStringList{QStringLiteral("zzzz"), QStringLiteral("zzzzz"), QStringLiteral("100")}));
    EXPECT_EQ(caja->TxtBusqueda->text(), QStringLiteral(" 100"));
    EXPECT_EQ(columna(QStringLiteral("SELECT DESCRIPCION FROM V_TA_Rubros WHERE IdRubro = ' 100'")),
              QStringList{QStringLiteral("Nuevo rubro")});
}

TEST_F(CajaBusqueda, WithoutTheRightThereIsNoQuickAdd)
{
    escribir(QStringLiteral("V_TA_Rubros"), QStringLiteral("zzzzz"));
    EXPECT_TRUE(caja->imgMas->isHidden());
    QTest::keyClick(caja->TxtBusqueda, Qt::Key_Return);
    EXPECT_EQ(elegidos, QStringList{QStringLiteral("zzzzz")});
}

class CalendarioCaja : public CajaBusqueda {
protected:
    RelojFalso reloj{QDateTime(QDate(2024, 3, 15), QTime(10, 30))};
    int marcado() const
    {
        for (int i = 0; i < int(caja->OptDia.size()); ++i)
            if (caja->OptDia[size_t(i)]->isChecked())
                return i;
        return -1;
    }
};

TEST_F(CalendarioCaja, ADateFieldShowsTheMonthAndReturnsTheChosenDay)
{
    escribir(QStringLiteral("FECHA"), QString());
    ASSERT_TRUE(caja->enModoFecha());
    EXPECT_TRUE(caja->LstBusqueda->isHidden());
    EXPECT_EQ(caja->CmbMes->currentText(), QStringLiteral("Marzo"));
    EXPECT_EQ(caja->CmbAnio->currentText(), QStringLiteral("2024"));
    EXPECT_EQ(caja->CmbAnio->count(), 120);
    EXPECT_EQ(marcado(), 5 + 14); // 15 March 2024, a Friday: 1 March falls at index 5

    caja->ClickDia(5 + 4); // day 5
    EXPECT_EQ(caja->TxtBusqueda->text(), QStringLiteral("05/3/2024"));
    caja->CmbMes->setCurrentIndex(9); // Octubre: re-laid out only on a choice
    caja->ClickDia(caja->IndCaption(QStringLiteral("5")));
    EXPECT_EQ(caja->TxtBusqueda->text(), QStringLiteral("05/10/2024"));

    caja->Buscar = QStringLiteral("01/02/2024");
    caja->CargarCalendario();
    EXPECT_EQ(caja->CmbMes->currentText(), QStringLiteral("Febrero"));
    EXPECT_EQ(marcado(), 4);
    caja->Buscar = QStringLiteral("1/3/2024");
    caja->CargarCalendario();
    EXPECT_EQ(marcado(), 4); // too short: the grid stays

    caja->DobleClickDia(caja->IndCaption(QStringLiteral("29")));
    EXPECT_EQ(elegidos, QStringList{QStringLiteral("29/2/2024")});
    EXPECT_FALSE(caja->enModoFecha());
}

TEST_F(CalendarioCaja, TheDateKeyFilterKeepsTheSlashes)
{
    escribir(QStringLiteral("FECHA"), QString());
    caja->TxtBusqueda->setText(QString());
    caja->TxtBusqueda->setCursorPosition(0);
    for (char c : {'1', '5', '0', '3', '2', '0', '2', '4'})
        QTest::keyClick(caja->TxtBusqueda, c);
    EXPECT_EQ(caja->TxtBusqueda->text(), QStringLiteral("15/03/2024"));
    QTest::keyClick(caja->TxtBusqueda, 'x');
    EXPECT_EQ(caja->TxtBusqueda->text(), QStringLiteral("15/03/2024"));

    // Typed over the text the box opened with: a selected date, the first digit the field took
    // (the caret after it), a slash typed where the mask has one; Backspace ("<") erases behind the
    // caret.
    const struct {
        const char *texto;
        int caret, seleccion;
        const char *teclas, *queda;
    } casos[] = {
        {"30/12/2026", 0, 10, "15/12/2026", "15/12/2026"},
        {"1", 1, 0, "5/12/2026", "15/12/2026"},
        {"", 0, 0, "0112", "01/12/    "},
        {"15/12/2026", 10, 0, "<<", "15/12/20  "},
        {"15/12/2026", 5, 0, "<<03", "15/03/2026"},
        {"15/12/2026", 0, 10, "<", "  /  /    "},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto + std::string(" ") + c.teclas);
        caja->TxtBusqueda->setText(QString::fromLatin1(c.texto));
        caja->TxtBusqueda->setCursorPosition(c.caret);
        if (c.seleccion > 0)
            caja->TxtBusqueda->setSelection(c.caret, c.seleccion);
        for (const char *k = c.teclas; *k; ++k) {
            if (*k == '<') {
                QTest::keyClick(caja->TxtBusqueda, Qt::Key_Backspace);
            } else {
                QTest::keyClick(caja->TxtBusqueda, *k);
            }
        }
        EXPECT_EQ(caja->TxtBusqueda->text(), QString::fromLatin1(c.queda));
    }
}

TEST_F(CajaBusqueda, LooksRight)
{
    escribir(QStringLiteral("V_TA_Rubros"), QStringLiteral("ca"));
    EXPECT_GT(caja->TxtBusqueda->width(), 150);
    EXPECT_LT(caja->ImgX->geometry().right(), caja->width());
    const QString destino = qEnvironmentVariable("KD_CAPTURAS");
    if (!destino.isEmpty()) {
        form.show();
        form.grab().save(destino + QStringLiteral("/busqueda_lista.png"));
        escribir(QStringLiteral("FECHA"), QString());
        form.grab().save(destino + QStringLiteral("/busqueda_calendario.png"));
    }
}

} // namespace
