// The invoice on account and order on the demo company, on the engine of this run: the daily sales
// of the period asked for in "Filtros de Carga" become article lines entered through the articles
// editor (code order, average price, consumed quantity), and the other-concepts grid gets the rows of
// the sales without VAT and the account's consignment commission.
#include "document/consulta/frmcuentayorden.h"
#include "document/grilla/columnas_grilla.h"
#include "document/totales/clstotales.h"
#include "platform/ui/botones_vb.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_grabacion.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "sales/formulario_demo_prueba.h"
#include "sales/grabar_prueba.h"
#include "sales/lineas/cuenta_orden.h"
#include "sales/operador_prueba.h"
#include "support/dialogos_prueba.h"
#include "util/avisoprogreso.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>

namespace {

namespace A = ColArticulo;
namespace O = ColOtroConcepto;

// The progress notice, recorded; it reports a cancel at the call numbered cancelarEn (1 the first).
class AvisoCuentaOrden : public AvisoProgreso {
public:
    AvisoCuentaOrden(QStringList &lineas, int cancelarEn) : m_lineas(lineas), m_cancelarEn(cancelarEn) {}
    void CartelInicio(const QString &Titulo, bool PermiteCancelar) override
    {
        m_lineas << QStringLiteral("inicio ") + Titulo +
                        (PermiteCancelar ? QStringLiteral(" cancelable") : QString());
    }
    void CartelMostrar(bool &Cancelado, const std::optional<Valor> &Linea1,
                       const std::optional<Valor> &Linea2, const std::optional<Valor> &Linea3) override
    {
        QStringList l;
        for (const auto &v : {Linea1, Linea2, Linea3})
            l << (v ? v->textoNoNulo() : QString());
        m_lineas << l.join(u'|');
        Cancelado = ++m_llamadas == m_cancelarEn;
    }
    void CartelCerrar() override { m_lineas << QStringLiteral("cerrar"); }

private:
    QStringList &m_lineas;
    int m_cancelarEn;
    int m_llamadas = 0;
};

// The operator's answer to "Filtros de Carga": the boxes filled, then accepted.
struct FiltrosTecleados {
    const char *desde, *hasta, *rubros, *proveedor, *unegocio, *familia;
};

class CuentaOrdenEnFormulario : public prueba::FormularioEnDemo {
protected:
    void SetUp() override
    {
        prueba::FormularioEnDemo::SetUp();
        abrir(prueba::sinAjustes, {"FC"});
        anterior = AvisosProgreso::instalar(std::make_unique<AvisoCuentaOrden>(aviso, cancelarEn));
        ejecutar(*db, QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES "
                                     "('P001', 'DISTRIBUIDORA NORTE', 'PR'), ('P002', 'SIN DATOS', 'PR')"));
        ejecutar(*db, QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, CONSIGNACION) VALUES ('P001', 5)"));
        ejecutar(*db,
                 QStringLiteral("UPDATE V_MA_ARTICULOS SET CUENTAPROVEEDOR = 'P001', UNEGOCIO = '   1'"));
        ejecutar(*db,
                 QStringLiteral("UPDATE V_MA_ARTICULOS SET CUENTAPROVEEDOR = 'P002', UNEGOCIO = '   2' WHERE "
                                "IDARTICULO = '                     1005'"));
        // 1001 sold twice in March (and once in April), 1003 with a return, 1005 once, 1006 with
        // rows of no consumption.
        venta("1001", "2024-03-05", "2", "150000");
        venta("1001", "2024-03-06", "1", "80000");
        venta("1001", "2024-04-01", "7", "999999");
        venta("1003", "2024-03-05", "10", "15000");
        venta("1003", "2024-03-07", "-2", "-3000");
        venta("1005", "2024-03-31", "4", "22400");
        venta("1006", "2024-03-08", "0", "0");
        ASSERT_TRUE(elegirTipo(QStringLiteral("Factura por Cuenta y Orden")));
        Vadoza::marco(f).ajustesBlanco.mCondIvaEmpresa = QStringLiteral("1");
        campo("CUENTA") = QStringLiteral("P001");
        campo("CONDICIONIVA") = QStringLiteral("1");
        campo("LETRA") = QStringLiteral("A");
    }
    void TearDown() override
    {
        AvisosProgreso::instalar(std::move(anterior));
        prueba::FormularioEnDemo::TearDown();
    }
    void venta(const char *articulo, const char *fecha, const char *consumo, const char *valor)
    {
        ejecutar(*db,
                 QStringLiteral("INSERT INTO AC_VADOZADIARIA (IDARTICULO, FECHA, Consumo, ValorVenta) VALUES "
                                "('%1', '%2', %3, %4)")
                     .arg(QString::fromLatin1(articulo).rightJustified(25, u' '), QLatin1String(fecha),
                          QLatin1String(consumo), QLatin1String(valor)));
    }
    bool elegirTipo(const QString &caption)
    {
        for (int i = 0; i < Vadoza::encabezado(f).CmbTC->count(); ++i)
            if (Vadoza::encabezado(f).CmbTC->itemText(i).startsWith(caption)) {
                Vadoza::encabezado(f).CmbTC->setCurrentIndex(i);
                return Vadoza::marco(f).estado.TextoTC() == Vadoza::encabezado(f).CmbTC->itemText(i);
            }
        return false;
    }
    // The load run with the filters typed and accepted.
    void cargar(const FiltrosTecleados &t)
    {
        DialogosDePrueba d;
        d->alMostrar([t](QWidget *w) {
            auto *dialogo = dynamic_cast<FrmCuentayOrden *>(w);
            EXPECT_NE(dialogo, nullptr);
            if (!dialogo)
                return 0;
            const char *textos[] = {t.desde, t.hasta, t.rubros, t.proveedor, t.unegocio, t.familia};
            for (std::size_t i = 0; i < std::size(textos); ++i)
                dialogo->txtFields[i]->setText(QString::fromUtf8(textos[i]));
            dialogo->cmdAceptar_Click();
            return dialogo->result();
        });
        Vadoza::lineas(f).FacturacionXCuentayOrden();
    }
    QStringList codigos()
    {
        QStringList l;
        const GrillaFlex &g = Vadoza::lineas(f).area.MSFlexGrid2;
        for (int r = 1; r < g.Rows(); ++r)
            if (!g.TextMatrix(r, A::Codigo).trimmed().isEmpty())
                l << g.TextMatrix(r, A::Codigo).trimmed();
        return l;
    }
    QString celda(int fila, int col)
    {
        return Vadoza::lineas(f).area.MSFlexGrid2.TextMatrix(fila, col).trimmed();
    }
    QString otro(int fila, int col) { return Vadoza::lineas(f).area.MSFlexGrid3.TextMatrix(fila, col); }

    int cancelarEn = 0;
    QStringList aviso;
    std::unique_ptr<AvisoProgreso> anterior;
};

const FiltrosTecleados MarzoCompleto{"01/03/2024", "31/03/2024", "", "", "", ""};

// Outside its type, or with lines already entered, accepting the account shows nothing.
TEST_F(CuentaOrdenEnFormulario, SoloEnSuTipoYSinLineas)
{
    GrillaFlex &g = Vadoza::lineas(f).area.MSFlexGrid2;
    g.setRows(3);
    {
        DialogosDePrueba d; // no dialog at all
        Vadoza::encabezado(f).ramaCuenta->servicios.FacturacionXCuentayOrden();
    }
    EXPECT_EQ(g.Rows(), 3);
    g.setRows(2);
    ASSERT_TRUE(elegirTipo(QStringLiteral("Factura")) &&
                !Vadoza::marco(f).estado.TextoTC().contains(u"Cuenta y Orden"));
    {
        DialogosDePrueba d;
        Vadoza::encabezado(f).ramaCuenta->servicios.FacturacionXCuentayOrden();
    }
    EXPECT_TRUE(codigos().isEmpty());
    EXPECT_TRUE(aviso.isEmpty());
}

// "[Esc] Salir" leaves a blank document; an impossible date is refused and the dialog stays.
TEST_F(CuentaOrdenEnFormulario, SalirYFechaInvalida)
{
    {
        DialogosDePrueba d;
        d->alMostrar([](QWidget *w) {
            auto *dialogo = dynamic_cast<FrmCuentayOrden *>(w);
            dialogo->txtFields[0]->setText(QStringLiteral("01/03/2024"));
            dialogo->txtFields[1]->setText(QStringLiteral("31/03/2024"));
            dialogo->cmdSalir_Click();
            EXPECT_EQ(dialogo->FDesde, QString());
            EXPECT_EQ(dialogo->FHasta, QString());
            return dialogo->result();
        });
        Vadoza::lineas(f).FacturacionXCuentayOrden();
    }
    EXPECT_TRUE(codigos().isEmpty());
    EXPECT_EQ(Vadoza::lineas(f).area.MSFlexGrid2.Rows(), 2);
    EXPECT_TRUE(aviso.isEmpty());
    EXPECT_TRUE(campo("CUENTA").trimmed().isEmpty()); // the blank document

    FrmCuentayOrden dialogo;
    QSignalSpy aceptado(&dialogo, &QDialog::accepted);
    dialogo.campo(QStringLiteral("fdesde"))->setText(QStringLiteral("31/02/2024"));
    dialogo.campo(QStringLiteral("FHASTA"))->setText(QStringLiteral("31/03/2024"));
    dialogo.campo(QStringLiteral("FAMILIA"))->setText(QStringLiteral("A, B ,C"));
    {
        DialogosDePrueba d;
        d->responder(vbOK);
        dialogo.cmdAceptar_Click();
        EXPECT_EQ(d->ultimo().texto, QStringLiteral("Debe ingresar un formato de fecha válido!!!"));
        EXPECT_EQ(d->ultimo().titulo, QStringLiteral("Aviso al Usuario"));
    }
    EXPECT_EQ(aceptado.count(), 0);
    EXPECT_EQ(dialogo.Familia, QStringLiteral("A,B,C"));
    dialogo.cmdSalir_Click();
    EXPECT_EQ(dialogo.FDesde, QString());
    EXPECT_EQ(dialogo.FHasta, QString());
}

// Three articles sold in March, each validated as typed, with its average price and its consumption;
// the article without consumption gets no line; the notice shows each one's place; the commission
// follows.
TEST_F(CuentaOrdenEnFormulario, TresArticulosEnOrdenDeCodigo)
{
    cargar(MarzoCompleto);
    ASSERT_EQ(codigos().join(u','), QStringLiteral("1001,1003,1005"));
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(celda(r, A::Codigo), codigos()[r - 1]);
    EXPECT_EQ(celda(1, A::Descripcion), QStringLiteral("TALADRO PERCUTOR 13 MM 710 W"));
    EXPECT_EQ(celda(3, A::Descripcion), QStringLiteral("TORNILLO AUTOPERFORANTE 8X1 CAJA X 100"));
    EXPECT_EQ(celda(3, A::Unidad), QStringLiteral("CJ"));
    EXPECT_EQ(celda(1, A::Rubro), QStringLiteral("1")); // the article's group, from its record
    EXPECT_EQ(celda(2, A::Rubro), QStringLiteral("2"));
    // 230000 / 3, 18000 / 12 (the return counts by its absolute value), 22400 / 4.
    EXPECT_EQ(ToziJix2::TextoAImporte(celda(1, A::PrecioUnitario)),
              Moneda::desdeTexto(QStringLiteral("76666,67")));
    EXPECT_EQ(ToziJix2::TextoAImporte(celda(2, A::PrecioUnitario)),
              Moneda::desdeTexto(QStringLiteral("1500")));
    EXPECT_EQ(ToziJix2::TextoAImporte(celda(3, A::PrecioUnitario)),
              Moneda::desdeTexto(QStringLiteral("5600")));
    EXPECT_EQ(ToziJix2::TextoAImporte(celda(1, A::Cantidad)), Moneda::desdeTexto(QStringLiteral("3")));
    EXPECT_EQ(ToziJix2::TextoAImporte(celda(2, A::Cantidad)), Moneda::desdeTexto(QStringLiteral("8")));
    EXPECT_EQ(ToziJix2::TextoAImporte(celda(3, A::Cantidad)), Moneda::desdeTexto(QStringLiteral("4")));
    EXPECT_EQ(aviso.value(0), QStringLiteral("inicio Cargando Artículos cancelable"));
    EXPECT_EQ(aviso.value(1), QStringLiteral("Cargando Artículos|1001|25,00 %"));
    EXPECT_EQ(aviso.value(4), QStringLiteral("Cargando Artículos|1006|100,00 %"));
    EXPECT_EQ(aviso.constLast(), QStringLiteral("cerrar"));
    EXPECT_EQ(otro(4, O::Detalle), QStringLiteral("Comision"));
    EXPECT_EQ(Vadoza::lineas(f).SSTab1->currentIndex(), 1);
}

// The list filters keep the articles whose code, without its leading blanks, is one of the elements;
// what is typed is a value and never part of the query.
TEST_F(CuentaOrdenEnFormulario, FiltrosDeLaCarga)
{
    struct Caso {
        FiltrosTecleados filtros;
        const char *esperados; // the codes loaded, joined by ","
    };
    const qsizetype articulos = filas(QStringLiteral("SELECT IDARTICULO FROM V_MA_ARTICULOS")).size();
    const Caso casos[] = {
        {{"01/03/2024", "31/03/2024", "", "", "", "HERRAMIENTAS,INSUMOS"}, "1001,1003"},
        {{"01/03/2024", "31/03/2024", "", "", "", "herramientas,Insumos"}, "1001,1003"},
        {{"01/03/2024", "31/03/2024", "", "p002", "", ""}, "1005"},
        {{"01/03/2024", "31/03/2024", "3", "", "", ""}, "1005"},
        {{"01/03/2024", "31/03/2024", "1,3", "", "", ""}, "1001,1005"},
        {{"01/03/2024", "31/03/2024", "1, 3", "", "", ""}, "1001"}, // " 3" never matches
        {{"01/03/2024", "31/03/2024", "", "P002", "", ""}, "1005"},
        {{"01/03/2024", "31/03/2024", "", "", "1", ""}, "1001,1003"},
        {{"06/03/2024", "31/03/2024", "", "", "", ""}, "1001,1003,1005"},
        {{"01/04/2024", "01/04/2024", "", "", "", ""}, "1001"},
        {{"01/03/2024", "31/03/2024", "", "P001' OR '1'='1", "", ""}, ""},
        {{"01/03/2024", "31/03/2024", "1') OR ('1'='1", "", "", ""}, ""},
        {{"01/03/2024", "31/03/2024", "", "", "", "X'); DELETE FROM V_MA_ARTICULOS; --"}, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.filtros.rubros) + "/" + c.filtros.proveedor + "/" + c.filtros.familia);
        Vadoza::marco(f).Inicializa();
        campo("CUENTA") = QStringLiteral("P001");
        cargar(c.filtros);
        EXPECT_EQ(codigos().join(u','), QLatin1String(c.esperados));
    }
    EXPECT_EQ(filas(QStringLiteral("SELECT IDARTICULO FROM V_MA_ARTICULOS")).size(), articulos);
}

// A period without sales lays the grids out empty: no notice, no commission.
TEST_F(CuentaOrdenEnFormulario, PeriodoSinVentas)
{
    cargar({"01/01/2023", "31/01/2023", "", "", "", ""});
    EXPECT_TRUE(codigos().isEmpty());
    EXPECT_EQ(Vadoza::lineas(f).area.MSFlexGrid2.Rows(), 2);
    EXPECT_EQ(Vadoza::lineas(f).area.MSFlexGrid3.Rows(), 2);
    EXPECT_TRUE(aviso.isEmpty());
    EXPECT_TRUE(Vadoza::lineas(f).cmdRecalComision->isHidden());
}

// Cancelling the notice at the second article keeps the first line and still computes the
// commission.
TEST_F(CuentaOrdenEnFormulario, CancelarEnElSegundoArticulo)
{
    cancelarEn = 2;
    AvisosProgreso::instalar(std::make_unique<AvisoCuentaOrden>(aviso, cancelarEn));
    cargar(MarzoCompleto);
    EXPECT_EQ(codigos(), QStringList{QStringLiteral("1001")});
    EXPECT_EQ(otro(4, O::Detalle), QStringLiteral("Comision"));
    EXPECT_EQ(aviso.constLast(), QStringLiteral("cerrar"));
}

// The commission of an account with CONSIGNACION 5 on sales of 2000 without VAT, run twice; an
// account without additional data gets 0.
TEST_F(CuentaOrdenEnFormulario, ComisionDeConsignacion)
{
    ejecutar(*db, QStringLiteral("DELETE FROM AC_VADOZADIARIA"));
    venta("1003", "2024-03-05", "2", "2000");
    cargar(MarzoCompleto);
    ASSERT_EQ(codigos(), QStringList{QStringLiteral("1003")});
    ASSERT_GE(Vadoza::lineas(f).area.MSFlexGrid3.Rows(), 5);
    EXPECT_EQ(otro(1, O::Detalle), QString());
    EXPECT_EQ(otro(2, O::Detalle),
              QStringLiteral("Neto Gravado:") + QString(19, u' ') + QStringLiteral("2000"));
    EXPECT_EQ(otro(3, O::Detalle),
              QStringLiteral("Vadoza Realizadas:") + QString(12, u' ') + QStringLiteral("2000"));
    for (int r : {2, 3}) {
        EXPECT_EQ(otro(r, O::ImporteSinIVA), QStringLiteral("0"));
        EXPECT_EQ(otro(r, O::Libre), QStringLiteral("0"));
    }
    EXPECT_EQ(otro(4, O::Detalle), QStringLiteral("Comision"));
    EXPECT_EQ(ToziJix2::TextoAImporte(otro(4, O::ImporteSinIVA)), Moneda::desdeTexto(QStringLiteral("-100")));
    EXPECT_EQ(ToziJix2::TextoAImporte(otro(4, O::Importe)), Moneda::desdeTexto(QStringLiteral("-121")));
    EXPECT_EQ(otro(4, O::Libre), QString());
    EXPECT_FALSE(Vadoza::lineas(f).cmdRecalComision->isHidden());
    // Again with "Recalcular": the commission written before is added back first.
    Vadoza::lineas(f).cmdRecalComision->click();
    EXPECT_EQ(ToziJix2::TextoAImporte(otro(4, O::ImporteSinIVA)), Moneda::desdeTexto(QStringLiteral("-100")));
    EXPECT_EQ(otro(2, O::Detalle).right(4), QStringLiteral("2000"));

    campo("CUENTA") = QStringLiteral("P002");
    Vadoza::lineas(f).CalculaComisionConsignacion();
    EXPECT_EQ(ToziJix2::TextoAImporte(otro(4, O::ImporteSinIVA)), Moneda());
    // A new document hides the button.
    Vadoza::marco(f).Inicializa();
    EXPECT_TRUE(Vadoza::lineas(f).cmdRecalComision->isHidden());
}

// A blank other-concepts grid grows to five rows, its entry row untouched; a fourth row holding
// another concept is told and left, "comision" in small letters is the commission row.
TEST_F(CuentaOrdenEnFormulario, CuartaFila)
{
    GrillaFlex &g = Vadoza::lineas(f).area.MSFlexGrid3;
    ASSERT_EQ(g.Rows(), 2);
    g.setTextMatrix(1, O::Detalle, QStringLiteral("entrada"));
    Vadoza::lineas(f).CalculaComisionConsignacion();
    // Five rows, and the commit of row 4 as Enter does opens the entry row after it.
    EXPECT_EQ(g.Rows(), 6);
    EXPECT_EQ(g.TextMatrix(5, O::Detalle), QString());
    EXPECT_EQ(g.TextMatrix(1, O::Detalle), QStringLiteral("entrada"));
    EXPECT_EQ(g.TextMatrix(4, O::Detalle), QStringLiteral("Comision"));

    g.setTextMatrix(4, O::Detalle, QStringLiteral("comision"));
    Vadoza::lineas(f).CalculaComisionConsignacion();
    EXPECT_EQ(g.TextMatrix(4, O::Detalle), QStringLiteral("Comision"));

    g.setTextMatrix(2, O::Detalle, QStringLiteral("Flete"));
    g.setTextMatrix(3, O::Detalle, QStringLiteral("Seguro"));
    g.setTextMatrix(4, O::Detalle, QStringLiteral("Embalaje"));
    g.setTextMatrix(4, O::ImporteSinIVA, QStringLiteral("30"));
    {
        DialogosDePrueba d;
        d->responder(vbOK);
        Vadoza::lineas(f).CalculaComisionConsignacion();
        EXPECT_EQ(d->ultimo().texto,
                  QStringLiteral("La cuarta fila debe ser la de comisión.\r\nPor favor ubíquela "
                                 "correctamente y vuelva a recalcular"));
        EXPECT_EQ(d->ultimo().titulo, QStringLiteral("Aviso al Usuario"));
        EXPECT_EQ(d->ultimo().icono, vbInformation);
    }
    EXPECT_EQ(g.TextMatrix(2, O::Detalle), QStringLiteral("Flete"));
    EXPECT_EQ(g.TextMatrix(3, O::Detalle), QStringLiteral("Seguro"));
    EXPECT_EQ(g.TextMatrix(4, O::Detalle), QStringLiteral("Embalaje"));
    EXPECT_EQ(g.TextMatrix(4, O::ImporteSinIVA), QStringLiteral("30"));
}

} // namespace

namespace {

// The account branch's routine asks for the filters and loads the period; the save of the invoice
// runs the commission before its totals.
TEST_F(CuentaOrdenEnFormulario, CuentaAceptadaYGrabacion)
{
    {
        DialogosDePrueba d;
        d->alMostrar([](QWidget *w) {
            auto *dialogo = dynamic_cast<FrmCuentayOrden *>(w);
            EXPECT_NE(dialogo, nullptr);
            if (!dialogo)
                return 0;
            dialogo->txtFields[0]->setText(QStringLiteral("01/03/2024"));
            dialogo->txtFields[1]->setText(QStringLiteral("31/03/2024"));
            dialogo->cmdAceptar_Click();
            return dialogo->result();
        });
        Vadoza::encabezado(f).ramaCuenta->servicios.FacturacionXCuentayOrden();
    }
    EXPECT_EQ(codigos().join(u','), QStringLiteral("1001,1003,1005"));

    int comisiones = 0, comisionesAlTotalizar = -1;
    Vadoza::lineas(f).CalculaComisionConsignacion = [&] { ++comisiones; };
    prueba::GrabarDePrueba grabar(Vadoza::grabacion(f).grabarPropio);
    Vadoza::grabacion(f).serviciosGrabar = &grabar;
    grabar.datosValidos = [] { return true; };
    prueba::OperadorDePrueba operador(Vadoza::grabacion(f).operadorPropio);
    Vadoza::grabacion(f).operador = &operador;
    operador.totales = [&](clsTotales &t, Ventas::LlamadaTotalizar &) {
        comisionesAlTotalizar = comisiones;
        t.Aceptar = false;
    };
    QString tecla = QStringLiteral("GRABAR");
    Vadoza::menus(f).UtilJix1_click(tecla);
    EXPECT_EQ(comisionesAlTotalizar, 1);
}

} // namespace
