// The sales form's F5 lookup on the engine of this run: the dispatch by the focused control's Tag,
// the texts the lookups receive, what is written back and which Enter handling runs.
#include "db/sentencia_texto.h"
#include "document/grilla/area_lineas.h"
#include "document/grilla/columnas_grilla.h"
#include "lookup/consulta_prueba.h"
#include "platform/tozijix2.h"
#include "sales/arranque/consulta_f5.h"
#include "util/globales.h"

#include <gtest/gtest.h>

using namespace prueba;
using Ventas::ConsultaF5;

namespace {

// A shown lookup's statement with its bound values written as the literals they stand for.
QString escrita(const prueba::FormaVista &v)
{
    return TextoSentencia({v.sql, v.Parametros});
}

// The sales form as the tests script it: the focused control, the Enter handlers it records, the
// later subsystems' services answered from the test, and the line area's validation of two or
// three articles.
struct Formulario : Ventas::AnfitrionConsultaF5, AnfitrionAreaLineas {
    // ---- AnfitrionConsultaF5 ----
    Ventas::ControlF5 *ControlActivo() override { return activo; }
    Ventas::ControlF5 *Control(const QString &nombre) override
    {
        if (nombre == u"txtReparto")
            return &txtReparto;
        if (nombre == u"TxtMarca_Nombre")
            return &marcaNombre;
        return nullptr;
    }
    AreaLineas *Lineas() override { return area; }
    ClsCmnCptes *Cmn() override { return cmn; }
    void txtfields_KeyDown(int Index) override { enter << QStringLiteral("txtfields(%1)").arg(Index); }
    void txtReparto_KeyDown() override { enter << QStringLiteral("txtReparto"); }
    void TxtAux1_KeyPress() override { enter << QStringLiteral("TxtAux1"); }
    void TxtMarca_Nombre_KeyDown() override { enter << QStringLiteral("TxtMarca_Nombre"); }
    std::optional<QString> SeleccionaFecha(const QString &actual) override
    {
        fechaPedida = actual;
        return fecha;
    }
    QString ConsultaComprobante(const QString &TC, const Condicion &Filtro) override
    {
        comprobantes << TC + QStringLiteral(": ") + TextoSentencia(Filtro.sentencia());
        return comprobante;
    }
    QString FNTC() override { return tc; }
    void FijaCaption(const QString &c) override { caption = c; }
    void FijaDescImputacion(const QString &t) override { etiqueta = t; }
    QString TipoConsulta() override { return modoConsulta; }
    void FijaTipoConsulta(const QString &m) override { modoConsulta = m; }
    bool ChkStockDeposito() override { return stockDeposito; }
    void FijaChkStockDeposito(bool t) override { stockDeposito = t; }
    QString ModificaFaturaDeOT() override { return modificaOT; }
    void EventosPendientes() override { ++eventos; }

    // ---- AnfitrionAreaLineas ----
    void CampoValida(EditorCelda &editor) override
    {
        GrillaFlex &g = area->MSFlexGrid2;
        if (editor.DataField() == u"IdArticulo") {
            if (!articulos.contains(editor.text())) {
                area->mHayError = true;
                return;
            }
            g.setTextMatrix(g.Row(), ColArticulo::Codigo, editor.text());
            g.setTextMatrix(g.Row(), ColArticulo::Descripcion, QStringLiteral("Artículo ") + editor.text());
            g.setTextMatrix(g.Row(), ColArticulo::Cantidad, QStringLiteral("1"));
            g.setTextMatrix(g.Row(), ColArticulo::PrecioUnitario, QStringLiteral("10"));
        } else if (editor.DataField() == u"Cantidad") {
            g.setTextMatrix(g.Row(), ColArticulo::Cantidad, editor.text());
        }
    }
    void RefrescaTotal() override {}
    QString TextoCmbTC() override { return QStringLiteral("Factura               FC"); }
    QString Letra() override { return QStringLiteral("A"); }
    bool CodigoBarra() override { return false; }

    Ventas::ControlF5 *activo = nullptr;
    AreaLineas *area = nullptr;
    ClsCmnCptes *cmn = nullptr;
    Ventas::ControlObjeto txtReparto{nullptr};
    EditorCelda marcaNombreEditor{QStringLiteral("TxtMarca_Nombre")};
    Ventas::ControlObjeto marcaNombre{&marcaNombreEditor};
    QStringList enter, comprobantes,
        articulos{QStringLiteral("A1"), QStringLiteral("B2"), QStringLiteral("C3")};
    std::optional<QString> fecha;
    QString etiqueta;
    QString fechaPedida, comprobante, tc = QStringLiteral("FC"), caption, modoConsulta,
                                      modificaOT = QStringLiteral("NO");
    bool stockDeposito = true;
    int eventos = 0;
};

class F5 : public ConConsultas {
protected:
    void SetUp() override
    {
        ConConsultas::SetUp();
        consulta();
        mascarasPorDefecto();
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
        area = std::make_unique<AreaLineas>(form, cmn);
        form.area = area.get();
        form.cmn = &cmn;
        cmn.InicializaGrids(&area->MSFlexGrid1, &area->MSFlexGrid2, &area->MSFlexGrid3, &area->txtEdit,
                            &area->txtEdit2, &area->txtEdit3, medidorFijo(100), QStringLiteral("FC"));
        gLib_ClsCons3().UsaCantidades = false;
        Ventas::gUnegocioDestino.clear();
    }
    void TearDown() override
    {
        area.reset();
        ConConsultas::TearDown();
    }

    // F5 on header field i.
    void enCampo(int i)
    {
        campo = std::make_unique<Ventas::CampoF5>(estado, i);
        form.activo = campo.get();
    }
    void enCampo(const char *dataField) { enCampo(estado.IndiceCampo(QLatin1String(dataField))); }
    // F5 on a cell editor of the area, with the properties of a column of its grid.
    void enEditor(EditorCelda &editor, int columna)
    {
        cmn.TextPropiedades(&editor, columna);
        control = std::make_unique<Ventas::ControlObjeto>(&editor);
        form.activo = control.get();
    }
    QString &texto(const char *dataField)
    {
        return estado.txtfields[std::size_t(estado.IndiceCampo(QLatin1String(dataField)))].Text;
    }
    void f5() { ConsultaF5(form, estado, modo).CmdConsultar(); }

    Formulario form;
    ClsCmnCptes cmn;
    std::unique_ptr<AreaLineas> area;
    Ventas::EstadoVentas estado;
    Ventas::ModoConsultaF5 modo;
    std::unique_ptr<Ventas::CampoF5> campo;
    std::unique_ptr<Ventas::ControlObjeto> control;
};

// No Tag: nothing. The date: the picker, the date written as returned, the field's Enter.
TEST_F(F5, SinTagNadaYFechaPorElSelector)
{
    enCampo("DOMICILIO");
    f5();
    enEditor(area->txtEdit2, ColArticulo::Cantidad);
    f5();
    EXPECT_TRUE(vistas.isEmpty());
    EXPECT_TRUE(form.enter.isEmpty());

    enCampo("Fecha");
    texto("Fecha") = QStringLiteral("01/01/2026");
    form.fecha = QStringLiteral(" 5/3/2026 ");
    f5();
    EXPECT_EQ(form.fechaPedida, u"01/01/2026");
    EXPECT_EQ(texto("Fecha"), u" 5/3/2026 ");
    EXPECT_EQ(form.enter, QStringList{QStringLiteral("txtfields(10)")});

    // Cancelled: nothing written, no Enter.
    form.enter.clear();
    form.fecha.reset();
    f5();
    EXPECT_EQ(texto("Fecha"), u" 5/3/2026 ");
    EXPECT_TRUE(form.enter.isEmpty());
}

// The applied document: the key split in three, Enter once on the focused field; a cancel empties
// the three; a short key fills what it holds; the account reaches the picker quoted.
TEST_F(F5, ComprobanteAplicado)
{
    texto("CUENTA") = QStringLiteral("O'BRIEN");
    enCampo("AP_NUMERO");
    form.comprobante = QStringLiteral("000100001234A");
    f5();
    EXPECT_EQ(form.comprobantes, QStringList{QStringLiteral("FC: CUENTA = 'O''BRIEN'")});
    EXPECT_EQ(texto("AP_SUCURSAL"), u"0001");
    EXPECT_EQ(texto("AP_NUMERO"), u"00001234");
    EXPECT_EQ(texto("AP_LETRA"), u"A");
    EXPECT_EQ(form.enter, QStringList{QStringLiteral("txtfields(12)")});

    form.enter.clear();
    form.comprobante = QStringLiteral("00020");
    f5();
    EXPECT_EQ(texto("AP_SUCURSAL"), u"0002");
    EXPECT_EQ(texto("AP_NUMERO"), u"0");
    EXPECT_EQ(texto("AP_LETRA"), u"");

    form.enter.clear();
    form.comprobante.clear();
    f5();
    EXPECT_EQ(texto("AP_SUCURSAL") + texto("AP_NUMERO") + texto("AP_LETRA"), u"");
    EXPECT_EQ(form.enter, QStringList{QStringLiteral("txtfields(12)")});
    EXPECT_TRUE(vistas.isEmpty());
}

// The customer lookup of a seller lists only that seller's customers; the code comes back trimmed
// and the field's Enter runs.
TEST_F(F5, ClientesDelVendedor)
{
    ejecutar(
        QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, IdVendedor) VALUES ('ANA', 'V', '03')"));
    ejecutar(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES "
                            "('C001', 'UNO', 'CL'), ('C002', 'DOS', 'CL')"));
    ejecutar(QStringLiteral(
        "INSERT INTO MA_CUENTASADIC (CODIGO, idvendedor) VALUES ('C001', '03'), ('C002', '05')"));
    Ventas::BanderasLanzamiento b;
    modo = Ventas::ModoDeConsulta(b, false, false, QStringLiteral("ana"), {});
    EXPECT_EQ(modo.mVendedorUsuario, u"03");
    EXPECT_EQ(modo.mTablaClientes, u"VT_Clientes");
    b.mDevolucionProveedores = true;
    const Ventas::ModoConsultaF5 proveedores = Ventas::ModoDeConsulta(b, false, false, QString(), {});
    EXPECT_EQ(proveedores.mTablaClientes + proveedores.mTipoLista + proveedores.mTablaMotivos,
              u"VT_ProveedoresCV_TA_MotivoCpra");
    EXPECT_EQ(Ventas::VendedorDeUsuario(QStringLiteral("O'NADIE")), u"");

    QStringList codigos;
    alMostrar([&](FormaGuionada &f) {
        for (const auto &fila : f.filas())
            codigos << fila.value(QStringLiteral("CODIGO")).textoNoNulo();
        f.elegir(QStringLiteral("CODIGO"), QStringLiteral("C001"));
    });
    enCampo("CUENTA");
    f5();
    EXPECT_EQ(codigos, QStringList{QStringLiteral("C001")});
    EXPECT_TRUE(escrita(vistas.value(0)).contains(QStringLiteral("IDVENDEDOR = '03'")))
        << escrita(vistas.value(0)).toStdString();
    EXPECT_FALSE(vistas.value(0).sql.contains(QStringLiteral("'03'"))); // bound, not written
    EXPECT_EQ(texto("CUENTA"), u"C001");
    EXPECT_EQ(form.enter, QStringList{QStringLiteral("txtfields(0)")});

    // Typed text with an apostrophe (search by typed text) is one literal.
    modo.mUsaConsultaLike = true;
    texto("CUENTA") = QStringLiteral("o'h");
    alMostrar(cancelar());
    f5();
    EXPECT_TRUE(escrita(vistas.last()).contains(QStringLiteral("'%o''h%'")))
        << escrita(vistas.last()).toStdString();
    EXPECT_FALSE(vistas.last().sql.contains(QStringLiteral("o'h")));
}

// The equipment lookup lists the customer's equipment alone, whatever the account's text holds: the
// account is bound to the query, never part of its text.
TEST_F(F5, EquiposDelClienteConLaCuentaLigada)
{
    struct CasoEquipos {
        const char *cuenta;
        const char *equipo; // the one listed, "" none
    };
    const CasoEquipos casos[] = {
        {"C001", "EQ-1"},
        {"O'BRIEN", "EQ-2"},
        {"X' OR '1'='1", ""},
        {"C001' --", ""},
    };
    ejecutar(QStringLiteral("INSERT INTO V_MA_MANTENIMIENTOS (CODIGO, DESCRIPCION, CUENTA) VALUES "
                            "('EQ-1', 'Notebook', 'C001'), ('EQ-2', 'Impresora', 'O''BRIEN')"));
    for (const CasoEquipos &k : casos) {
        SCOPED_TRACE(k.cuenta);
        QStringList listados;
        alMostrar([&](FormaGuionada &f) {
            for (const auto &fila : f.filas())
                listados << fila.value(QStringLiteral("CODIGO")).textoNoNulo().trimmed();
            f.cancelar();
        });
        texto("CUENTA") = QString::fromLatin1(k.cuenta);
        enCampo("CodigoMant");
        f5();
        ASSERT_FALSE(vistas.isEmpty());
        EXPECT_FALSE(vistas.last().sql.contains(QString::fromLatin1(k.cuenta)))
            << vistas.last().sql.toStdString();
        EXPECT_EQ(vistas.last().Parametros, QList<Valor>{Valor(QString::fromLatin1(k.cuenta))});
        EXPECT_EQ(listados, *k.equipo ? QStringList{QString::fromLatin1(k.equipo)} : QStringList{});
    }
}

// Distribution-centre mode on an order note: the unit, the caption, the centre's account, no Enter.
TEST_F(F5, CentroDeDistribucion)
{
    ejecutar(QStringLiteral(
        "INSERT INTO V_TA_UnidadNegocio (CODIGO, DESCRIPCION) VALUES ('02', 'DEPOSITO CENTRAL')"));
    modo.mPedidoCentroDist = true;
    modo.mCuentaCtroDist = QStringLiteral("CD01");
    form.tc = QStringLiteral("NP");
    enCampo("CUENTA");
    alMostrar(elegir(QStringLiteral("CODIGO"), QStringLiteral("02")));
    f5();
    EXPECT_EQ(Ventas::gUnegocioDestino, u"02");
    EXPECT_EQ(form.caption, u"Nota de Pedido a: 02 DEPOSITO CENTRAL");
    EXPECT_EQ(texto("CUENTA"), u"CD01");
    EXPECT_TRUE(form.enter.isEmpty());
}

// Locked lines: the warehouse, task, article and quick-entry lookups do nothing; the price list
// waits while work orders may not change and clears the lock for good otherwise.
TEST_F(F5, LineasBloqueadas)
{
    area->mLineasBloqueadas = true;
    EditorCelda txtAux1(QStringLiteral("TxtAux1"));
    txtAux1.setProperty("Tag", QStringLiteral("v_ma_articulos"));
    enCampo("IDDEPOSITO");
    f5();
    enEditor(area->txtEdit, ColTarea::Codigo);
    f5();
    enEditor(area->txtEdit2, ColArticulo::Codigo);
    f5();
    control = std::make_unique<Ventas::ControlObjeto>(&txtAux1);
    form.activo = control.get();
    f5();
    enCampo("IDLISTA");
    f5();
    EXPECT_TRUE(vistas.isEmpty());
    EXPECT_TRUE(area->mLineasBloqueadas);

    form.modificaOT = QStringLiteral("SI");
    alMostrar(cancelar());
    f5();
    ASSERT_EQ(vistas.size(), 1);
    EXPECT_TRUE(escrita(vistas[0]).contains(QStringLiteral("TIPOLISTA = 'V'")));
    EXPECT_FALSE(area->mLineasBloqueadas);
    form.modificaOT = QStringLiteral("NO");
    alMostrar(cancelar());
    f5();
    EXPECT_EQ(vistas.size(), 2);
}

// A multiple pick adds the ticked articles in order, each with the quantity typed in the lookup or,
// without one, its cell's own; nothing ticked adds nothing and leaves the editor empty.
TEST_F(F5, SeleccionMultiple)
{
    form.modoConsulta = QStringLiteral("MP");
    enEditor(area->txtEdit2, ColArticulo::Codigo);
    area->txtEdit2.setText(QStringLiteral("a"));
    alMostrar([](FormaGuionada &f) {
        EXPECT_TRUE(f.CheckBoxes);
        EXPECT_TRUE(f.UsaCantidades);
        f.Valores = nuevaColeccion();
        f.Cantidades = nuevaColeccion();
        for (const char *c : {"A1", "B2", "C3"})
            f.Valores->append(Valor(QString::fromLatin1(c)));
        for (const char *q : {"2.00", "0.00", "5.00"})
            f.Cantidades->append(Valor(QString::fromLatin1(q)));
        f.ValorDevuelto = QString();
    });
    f5();
    GrillaFlex &g = area->MSFlexGrid2;
    QStringList lineas;
    for (int f = 1; f < g.Rows(); ++f)
        if (!g.TextMatrix(f, 0).isEmpty())
            lineas << g.TextMatrix(f, 0) + u'=' + g.TextMatrix(f, ColArticulo::Cantidad);
    EXPECT_EQ(lineas,
              (QStringList{QStringLiteral("A1=2,00"), QStringLiteral("B2=1,00"), QStringLiteral("C3=5,00")}));
    EXPECT_FALSE(area->mInsertandoSeleccionMultiple);
    EXPECT_EQ(vistas.value(0).sql.contains(QStringLiteral("VT_MA_ARTICULOS")), true);
    EXPECT_FALSE(form.stockDeposito); // stock not shown: the box is unticked

    // Nothing ticked: no line, the editor empty.
    const int filas = g.Rows();
    enEditor(area->txtEdit2, ColArticulo::Codigo);
    area->txtEdit2.setText(QStringLiteral("zz"));
    alMostrar(cancelar());
    f5();
    EXPECT_EQ(g.Rows(), filas);
    EXPECT_EQ(area->txtEdit2.text(), u"");
}

// The modes: empty becomes "NM"; "NA" and "NAA" search as "NM"; "CT" searches the descriptions.
TEST_F(F5, ModosDeLaBusquedaDeArticulos)
{
    enEditor(area->txtEdit2, ColArticulo::Codigo);
    for (const char *m : {"", "NA", "NAA"}) {
        form.modoConsulta = QString::fromLatin1(m);
        area->txtEdit2.setText(QStringLiteral("x'y"));
        alMostrar(cancelar());
        f5();
        EXPECT_FALSE(vistas.last().CheckBoxes) << m;
        EXPECT_TRUE(escrita(vistas.last()).contains(QStringLiteral("x''y")))
            << escrita(vistas.last()).toStdString();
        EXPECT_EQ(area->txtEdit2.text(), u"") << m;
    }
    EXPECT_EQ(form.modoConsulta, u"NAA");
    form.modoConsulta.clear();
    alMostrar(cancelar());
    f5();
    EXPECT_EQ(form.modoConsulta, u"NM");

    // The description search: suspended articles left out, the type's description joined, the
    // code validated in the cell.
    ejecutar(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES "
                            "('A1', 'TORNILLO', 0), ('A2', 'TORNILLO VIEJO', 1), ('A3', 'TUERCA', 0)"));
    form.modoConsulta = QStringLiteral("CT");
    area->txtEdit2.setText(QStringLiteral(" torn "));
    QStringList filas;
    alMostrar([&](FormaGuionada &f) {
        for (const auto &fila : f.filas())
            filas << fila.value(QStringLiteral("IDARTICULO")).textoNoNulo().trimmed() + u'=' +
                         fila.value(QStringLiteral("DESCRIPCION")).textoNoNulo();
        f.elegir(QStringLiteral("IDARTICULO"), QStringLiteral("A1"));
    });
    f5();
    EXPECT_EQ(filas, QStringList{QStringLiteral("A1=TORNILLO - ")});
    EXPECT_EQ(area->MSFlexGrid2.TextMatrix(1, ColArticulo::Codigo), u"A1");
    EXPECT_EQ(
        TextoSentencia(ConsultaF5::SqlDescripcion(QStringLiteral("o'h"))).count(QStringLiteral("'%o''h%'")),
        1);
}

// The unit lookup: the units of the row's article equivalences, or the whole table.
TEST_F(F5, UnidadesDelArticulo)
{
    ejecutar(QStringLiteral("INSERT INTO V_TA_Unidad (IdUnidad, DESCRIPCION) VALUES ('  UN', 'UNIDAD'), "
                            "('  CJ', 'CAJA'), ('  KG', 'KILO')"));
    ejecutar(QStringLiteral(
                 "INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE) VALUES (") +
             DB_Dll::SQLValue(Valor(ToziJix2::CodigoFormateado(QStringLiteral("A1"), 25))) +
             QStringLiteral(", '  UN', '  CJ', 12)"));
    GrillaFlex &g = area->MSFlexGrid2;
    g.setTextMatrix(1, ColArticulo::Codigo, QStringLiteral("A1"));
    g.fijarCeldaActual(1, ColArticulo::Unidad);
    enEditor(area->txtEdit2, ColArticulo::Unidad);
    QStringList unidades;
    alMostrar([&](FormaGuionada &f) {
        for (const auto &fila : f.filas())
            unidades << fila.value(QStringLiteral("IDUNIDAD")).textoNoNulo().trimmed();
        f.elegir(QStringLiteral("IdUnidad"), QStringLiteral("CJ"));
    });
    f5();
    unidades.sort();
    EXPECT_EQ(unidades, (QStringList{QStringLiteral("CJ"), QStringLiteral("UN")}));
    EXPECT_EQ(vistas.last().CampoDevuelto.toLower(), u"idunidad");

    // Without an article: the unit table.
    g.setTextMatrix(1, ColArticulo::Codigo, QString());
    g.fijarCeldaActual(1, ColArticulo::Unidad);
    enEditor(area->txtEdit2, ColArticulo::Unidad);
    alMostrar(cancelar());
    f5();
    EXPECT_TRUE(vistas.last().sql.contains(QStringLiteral("v_ta_unidad"), Qt::CaseInsensitive));
    EXPECT_FALSE(vistas.last().sql.contains(QStringLiteral("S_TA_EQUIV")));
}

// An operator's choice in the list without running its query: the returned column and the further
// columns.
AccionForma escoger(const QString &valor, const QStringList &otros = {})
{
    return [valor, otros](FormaGuionada &f) {
        f.Valores = nuevaColeccion();
        for (const QString &o : otros)
            f.Valores->append(Valor(o));
        f.ValorDevuelto = valor;
    };
}

// The other-concepts detail carries the account between its markers into the editor, whose Enter
// runs; the imputation account writes its description label, and a cancel empties the code only;
// the delivery run and the brand write their box as returned and run its Enter even when cancelled.
TEST_F(F5, CuentasRepartoYMarca)
{
    area->MSFlexGrid3.fijarCeldaActual(1, ColOtroConcepto::Detalle);
    enEditor(area->txtEdit3, ColOtroConcepto::Detalle);
    ASSERT_EQ(area->txtEdit3.Tag(), u"MA_CUENTAS/SOLOIMPUTABLES");
    alMostrar(escoger(QStringLiteral(" 1105 "), {QStringLiteral("CAJA")}));
    f5();
    const QString m(2, QChar(255));
    EXPECT_EQ(area->MSFlexGrid3.TextMatrix(1, ColOtroConcepto::Detalle),
              m + QStringLiteral("1105") + m + QStringLiteral("CAJA"));
    EXPECT_EQ(vistas.last().CmpsDevueltos, QStringList{QStringLiteral("DESCRIPCION")});

    enCampo("CodigoImputacion");
    alMostrar(escoger(QStringLiteral("4110"), {QStringLiteral("VENTAS")}));
    f5();
    EXPECT_EQ(texto("CodigoImputacion"), u"4110");
    EXPECT_EQ(form.etiqueta, u"VENTAS");
    EXPECT_EQ(form.enter.value(0), u"txtfields(27)");
    alMostrar(cancelar());
    f5();
    EXPECT_EQ(texto("CodigoImputacion"), u"");
    EXPECT_EQ(form.etiqueta, u"VENTAS");
    EXPECT_EQ(form.enter.size(), 1);

    EditorCelda reparto(QStringLiteral("txtReparto"));
    reparto.setProperty("Tag", QStringLiteral("V_MV_REPARTO"));
    reparto.setText(QStringLiteral("7"));
    form.txtReparto = Ventas::ControlObjeto(&reparto);
    form.activo = &form.txtReparto;
    alMostrar(cancelar());
    f5();
    EXPECT_EQ(reparto.text(), u"");
    EXPECT_EQ(form.enter.last(), u"txtReparto");

    form.marcaNombreEditor.setProperty("Tag", QStringLiteral("Marca"));
    form.activo = &form.marcaNombre;
    alMostrar(escoger(QStringLiteral("ACME")));
    f5();
    EXPECT_EQ(form.marcaNombreEditor.text(), u"ACME");
    EXPECT_EQ(form.enter.last(), u"TxtMarca_Nombre");
    EXPECT_TRUE(vistas.last().sql.contains(QStringLiteral("V_TA_TIPOARTICULO")));

    // A key of a table: the table lookup, its key written back trimmed.
    enCampo("CONDICIONIVA");
    alMostrar(escoger(QStringLiteral(" 1 ")));
    f5();
    EXPECT_EQ(texto("CONDICIONIVA"), u"1");
    EXPECT_EQ(form.enter.last(), u"txtfields(16)");
}

// The imputation account never lists the special accounts, and the other-concepts detail carries
// the account between its markers.
TEST_F(F5, CuentasYDetalle)
{
    EXPECT_TRUE(TextoSentencia(ConsultaF5::SqlImputacion({QStringLiteral("11'05"), QStringLiteral("2100")}))
                    .contains(QStringLiteral("not codigo in('11''05','2100')")));
    EXPECT_TRUE(TextoSentencia(ConsultaF5::SqlImputacion({})).contains(QStringLiteral("not codigo in('')")));
    const QString m(2, QChar(255));
    EXPECT_EQ(ConsultaF5::DetalleCuenta(QStringLiteral(" 1105 "), QStringLiteral("CAJA ")),
              m + QStringLiteral("1105") + m + QStringLiteral("CAJA"));
    EXPECT_EQ(TextoSentencia(ConsultaF5::SqlListasPrecios(QStringLiteral("C"))),
              u"SELECT IDLISTA, NOMBRE FROM V_MA_PRECIOSCAB WHERE TIPOLISTA = 'C'");
}

} // namespace
