// The sales form's shell without its widgets: the header code checks and the user's rights on the
// engine of this run; the key map, the tab cycle, the close request, the activation, the items
// message and the print toggles with plain values.
#include "sales/arranque/marco_ventas.h"

#include "db/modglobal_sesion.h"
#include "platform/tozijix2_campos.h"
#include "support/esquema_prueba.h"
#include "support/textos_prueba.h"

#include <gtest/gtest.h>

namespace {

using namespace Ventas;

using prueba::lista;

// Codes are stored right-aligned in four characters ('   1'), while the cases pass them as typed,
// such as "1" or "  2 ", so the lookups must bridge the padding. Condition 1 is enabled for 'C'
// alone and condition 2 for 'VC'; the side checks depend on that difference. Reason 7 exists just
// among the sale reasons and 8 just among the purchase reasons.
class CodigosEnBase : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        // The base runs first because the inserts below go through its db.
        prueba::ConEsquema::SetUp();
        for (const char *sql :
             {"INSERT INTO V_TA_Cpra_Vta (IDCOND_CPRA_VTA, DESCRIPCION, HabilitadoPara) VALUES ('   1', "
              "'Cuenta corriente compras', 'C')",
              "INSERT INTO V_TA_Cpra_Vta (IDCOND_CPRA_VTA, DESCRIPCION, HabilitadoPara) VALUES ('   2', "
              "'Contado', 'VC')",
              "INSERT INTO TA_ESTADOS (CODIGO, DESCRIPCION) VALUES ('   5', 'Cordoba')",
              "INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION) VALUES ('   3', 'Central')",
              "INSERT INTO V_TA_MotivoVta (IdMotivoVta, DESCRIPCION) VALUES ('   7', 'Venta')",
              "INSERT INTO V_TA_MotivoCpra (IdMotivoCpra, DESCRIPCION) VALUES ('   8', 'Compra')"})
            ejecutar(*db, QString::fromLatin1(sql));
    }
};

// Checks the flag, message and tooltip together for each code. The caller's flag is left out of
// these calls, so an accepted code must come back with lHayError false.
TEST_F(CodigosEnBase, TablaDeCasos)
{
    // The side decides which conditions and reasons are acceptable. Condition 1 ('C') is refused
    // for cliente and accepted for proveedor; comodato, though not a supplier account, accepts it
    // too, so that flag lifts the side filter. debitos turns a sale reason lookup into a purchase
    // one.
    const LadoValidacion cliente{}, proveedor{.mEsCuentaProveedor = true},
        comodato{.mEsCuentaProveedor = false, .mEnComodato = true},
        debitos{.mDebitosProveedores = true, .mEsCuentaProveedor = true};
    // Conditions have their own message, which names the table instead of the field. An empty
    // condition is an error with this text, whereas an empty Provincia passes with no message and
    // no tooltip.
    const char *noExisteCond = "El campo Seleccionado para la Tabla V_TA_CPRA_VTA no existe";
    struct Caso {
        const char *nombre;
        // The field name, the typed code and the table name, in the order of the call. With
        // debitos, IdMotivoVta is looked up among the purchase reasons: 8 gives "Compra", while 7
        // fails with a message that names IdMotivoCpra.
        const char *DtF, *Campo, *Tag;
        LadoValidacion lado;
        bool error;
        // Compared exactly, down to the two spaces before "no existe" in the IdMotivoCpra message.
        // A refused code leaves the tooltip empty and an accepted one leaves the message empty.
        const char *mensaje, *tip;
    } casos[] = {
        {"compras en cliente", "IdCond_Cpra_Vta", "1", "V_TA_CPRA_VTA", cliente, true, noExisteCond, ""},
        {"compras en proveedor", "IdCond_Cpra_Vta", "1", "V_TA_CPRA_VTA", proveedor, false, "",
         "Cuenta corriente compras"},
        {"comodato sin lado", "IdCond_Cpra_Vta", "1", "V_TA_CPRA_VTA", comodato, false, "",
         "Cuenta corriente compras"},
        {"ambos lados", "IdCond_Cpra_Vta", "  2 ", "V_TA_CPRA_VTA", cliente, false, "", "Contado"},
        {"condicion vacia", "IdCond_Cpra_Vta", "", "V_TA_CPRA_VTA", proveedor, true, noExisteCond, ""},
        {"deposito del articulo", "IdDepositoArt", "3", "V_TA_DEPOSITO", cliente, false, "", "Central"},
        {"provincia vacia", "Provincia", "", "TA_ESTADOS", cliente, false, "", ""},
        {"provincia", "Provincia", "5", "ta_estados", cliente, false, "", "Cordoba"},
        {"provincia inexistente", "Provincia", "9", "TA_ESTADOS", cliente, true,
         "El Código informado para el Campo: Provincia no existe", ""},
        {"motivo en debitos falta", "IdMotivoVta", "7", "V_TA_MOTIVOVTA", debitos, true,
         "El Código informado para el Campo: IdMotivoCpra  no existe", ""},
        {"motivo en debitos", "IdMotivoVta", "8", "V_TA_MotivoVta", debitos, false, "", "Compra"},
        {"motivo de venta", "IdMotivoVta", "7", "V_TA_MotivoVta", cliente, false, "", "Venta"},
        {"tabla fuera del esquema", "CODIGO", "1", "TA_SINTABLA", cliente, true,
         "El Código informado para el Campo: CODIGO no existe", ""},
        {"tabla con texto de sql", "CODIGO", "1", "TA_ESTADOS WHERE 1=1 --", cliente, true,
         "El Código informado para el Campo: CODIGO no existe", ""},
        {"apostrofe tipeado", "Provincia", "5' OR '1'='1", "TA_ESTADOS", cliente, true,
         "El Código informado para el Campo: Provincia no existe", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new recordset for each case, so a row found by one cannot pass for the result of the
        // next.
        ADODB::Recordset rs;
        const ResultadoCodigo r = ValidaCodigoTabla(QString::fromUtf8(c.DtF), QString::fromUtf8(c.Campo),
                                                    QString::fromUtf8(c.Tag), c.lado, rs);
        EXPECT_EQ(r.lHayError, c.error);
        EXPECT_EQ(r.Mensaje, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(r.ToolTipText, QString::fromUtf8(c.tip));
    }
}

// The last argument is the error flag the caller already holds. Accepting a code does not clear
// it: entering with true gives true back along with the tooltip "Cordoba", so lHayError alone does
// not say that this code was refused.
TEST_F(CodigosEnBase, CodigoAceptadoDejaLaBanderaDelLlamador)
{
    ADODB::Recordset rs;
    const ResultadoCodigo r = ValidaCodigoTabla(QStringLiteral("Provincia"), QStringLiteral("5"),
                                                QStringLiteral("TA_ESTADOS"), {}, rs, true);
    EXPECT_TRUE(r.lHayError);
    EXPECT_EQ(r.ToolTipText, QStringLiteral("Cordoba"));
    EXPECT_FALSE(rs.Eof()); // left on the row found
}

// Needs no database: the column searched is worked out from the field and table names, without
// regard to case in the names tried here.
TEST(ColumnaCodigo, Mapeo)
{
    EXPECT_EQ(ColumnaCodigo(QStringLiteral("Provincia"), QStringLiteral("ta_condiva")),
              QStringLiteral("CODIGO"));
    EXPECT_EQ(ColumnaCodigo(QStringLiteral("TipoDoc"), QStringLiteral("TA_TIPODOCUMENTO")),
              QStringLiteral("CODIGO"));
    // The field and the column differ here, which is what lets the "deposito del articulo" case
    // above find code 3 through IdDepositoArt.
    EXPECT_EQ(ColumnaCodigo(QStringLiteral("iddepositoart"), QStringLiteral("V_TA_DEPOSITO")),
              QStringLiteral("IdDeposito"));
    // No side is passed to this function, so the sale reason maps to itself; the change to the
    // purchase reason for supplier debits shows up in ValidaCodigoTabla.
    EXPECT_EQ(ColumnaCodigo(QStringLiteral("IdMotivoVta"), QStringLiteral("V_TA_MotivoVta")),
              QStringLiteral("IdMotivoVta"));
}

// Adds no rows of its own; each test inserts the users it needs.
class UsuarioEnBase : public prueba::ConEsquema {};

// ANA covers Null columns and LUIS explicit values. Both calls share d and caja, so the second
// also shows that values left by the first user are replaced.
TEST_F(UsuarioEnBase, DerechosDeLaFila)
{
    ejecutar(*db,
             QStringLiteral(
                 "INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, V_Descuentos, V_Abrircajon, IDDEPOSITO, IdCaja, "
                 "IdVendedor, V_ModificaPrecio) VALUES ('ANA', 'V', NULL, NULL, ' 12 ', NULL, '   4', 0)"));
    ejecutar(*db,
             QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, V_Descuentos, V_Abrircajon, IdCaja) "
                            "VALUES ('LUIS', 'V', 0, 1, '   2')"));
    // The starting values differ from the expected ones: the discount right goes from false to
    // true and caja from "x" to "   1", which proves that the call wrote them.
    DerechosUsuario d;
    d.mPermiteDescuentos = false;
    QString caja = QStringLiteral("x");
    ResultadoDatosUsuario r = DatosUsuario(QStringLiteral("ANA"), d, caja);
    EXPECT_TRUE(r.existe);
    EXPECT_TRUE(r.BotonUsuarioHabilitado);
    EXPECT_EQ(r.ToolTipUsuario, QStringLiteral("Usuario: ANA"));
    EXPECT_TRUE(d.mPermiteDescuentos); // Null grants
    EXPECT_FALSE(d.mModificaPrecio);
    EXPECT_FALSE(r.AbrirCajon.has_value()); // Null leaves "Abrir Cajon " as it was
    // The deposit comes back trimmed, ' 12 ' as "12", while the till and the seller keep their
    // four-character padding.
    EXPECT_EQ(r.IdDeposito, QStringLiteral("12"));
    // A Null IdCaja falls back to till 1, already padded.
    EXPECT_EQ(caja, QStringLiteral("   1"));
    EXPECT_EQ(d.mIdVendedorUsuario, QStringLiteral("   4"));

    r = DatosUsuario(QStringLiteral("LUIS"), d, caja);
    // Null grants the right but 0 denies it, even though ANA's call had left it true.
    EXPECT_FALSE(d.mPermiteDescuentos);
    // An assert rather than an expect, because the next line dereferences the optional.
    ASSERT_TRUE(r.AbrirCajon.has_value());
    EXPECT_TRUE(*r.AbrirCajon);
    EXPECT_TRUE(r.IdDeposito.isEmpty());
    EXPECT_EQ(caja, QStringLiteral("   2"));
}

// For an unknown user the call denies four rights and leaves the caller's other values alone. The
// seller, the grid right and the till are preset so that a change to them would show.
TEST_F(UsuarioEnBase, SinFilaSeNieganLosCuatroDerechos)
{
    DerechosUsuario d;
    d.mIdVendedorUsuario = QStringLiteral("   9");
    d.mEditaGrillaArticulos = false;
    QString caja = QStringLiteral("   3");
    const ResultadoDatosUsuario r = DatosUsuario(QStringLiteral("NADIE"), d, caja);
    EXPECT_FALSE(r.existe);
    EXPECT_FALSE(r.BotonUsuarioHabilitado);
    EXPECT_EQ(r.ToolTipUsuario, QStringLiteral("Usuario: NADIE(Inexistente)"));
    EXPECT_FALSE(d.mModificaPrecio || d.mCantidadNegativa || d.mPermiteDescuentos || d.mPermiteRecargos);
    EXPECT_EQ(d.mIdVendedorUsuario, QStringLiteral("   9"));
    EXPECT_FALSE(d.mEditaGrillaArticulos);
    // The fallback to till 1 belongs to an existing row with a Null till; without a row the
    // caller's "   3" stays.
    EXPECT_EQ(caja, QStringLiteral("   3"));
}

// The action depends on the key, the shift state and two flags together. Key 122 reaches the
// command bar with shift 2 but does nothing with 0 or 1, and 116 gives the header or the line
// action according to the flags.
TEST(TeclasVentas, Mapa)
{
    // The field exit key lookup is handed in as a function, so the map is tested with the real one
    // and no form.
    const auto salida = [](int k) { return ToziJix2::TeclaSalidaCampo(k); };
    struct Caso {
        int tecla, shift;
        bool b1, b2;
        AccionTecla accion;
    } casos[] = {
        {13, 1, false, false, AccionTecla::CicloPestanas},  {13, 1, true, false, AccionTecla::CicloPestanas},
        {13, 0, false, false, AccionTecla::BarraComandos},  {119, 2, false, false, AccionTecla::Ninguna},
        {122, 1, false, false, AccionTecla::Ninguna},       {122, 0, false, false, AccionTecla::Ninguna},
        {122, 2, false, false, AccionTecla::BarraComandos}, {113, 0, false, false, AccionTecla::Ninguna},
        {27, 0, false, false, AccionTecla::BarraComandos},  {116, 0, true, true, AccionTecla::F5Encabezado},
        {116, 0, false, true, AccionTecla::F5Linea},        {27, 0, true, false, AccionTecla::Ninguna},
    };
    for (const Caso &c : casos) {
        // Rows that share a label, such as 13/1, differ in the flags.
        SCOPED_TRACE(testing::Message() << c.tecla << "/" << c.shift);
        EXPECT_EQ(AccionDeTecla(c.tecla, c.shift, c.b1, c.b2, salida), c.accion);
    }
}

// The search starts after the current tab, wraps around, skips hidden tabs and tries the current
// one last: from 0 with tab 1 hidden it gives 2, and from 1 with just 1 visible it gives 1. The
// result is -1 when no tab is visible, so a caller must check before using it as an index.
TEST(TeclasVentas, CicloDePestanas)
{
    EXPECT_EQ(SiguientePestanaVisible(2, {true, true, true}), 0);
    EXPECT_EQ(SiguientePestanaVisible(2, {false, true, true}), 1);
    EXPECT_EQ(SiguientePestanaVisible(0, {true, false, true}), 2);
    // Index 3 lies outside the three flags; the answer matches (3 + 1) modulo 3, so tab 0 is
    // passed over.
    EXPECT_EQ(SiguientePestanaVisible(3, {true, true, true}), 1); // from the totals tab
    EXPECT_EQ(SiguientePestanaVisible(1, {false, true, false}), 1);
    EXPECT_EQ(SiguientePestanaVisible(1, {false, false, false}), -1);
}

// A normal close ends the program after CERRAR. An error cancels the close and an internal call
// lets it go on, both without ending the program. The silent close skips CERRAR and runs
// Inicializa and then Unload.
TEST(CierreVentas, Casos)
{
    struct Caso {
        const char *nombre;
        bool silencioso, interna, error;
        bool cancel;
        std::initializer_list<const char *> pasos;
    } casos[] = {
        {"error", false, false, true, true, {"FE", "CERRAR"}},
        {"llamada interna", false, true, false, false, {"FE", "CERRAR"}},
        {"principal", false, false, false, false, {"FE", "CERRAR", "FIN"}},
        {"silencioso", true, false, false, false, {"FE", "Inicializa", "Unload"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const QStringList esperados = lista(c.pasos);
        QStringList pasos;
        PasosCierre p;
        p.DescargaDisplayFE = [&] {
            pasos << QStringLiteral("FE");
            throw std::runtime_error("sin ventana"); // the next step still runs
        };
        p.Inicializa = [&] { pasos << QStringLiteral("Inicializa"); };
        p.Unload = [&] { pasos << QStringLiteral("Unload"); };
        p.Cerrar = [&] { pasos << QStringLiteral("CERRAR"); };
        // Adds nothing to the recorded steps; it just supplies the error state that makes
        // QueryUnload cancel.
        p.HayError = [&] { return c.error; };
        p.TerminaPrograma = [&] { pasos << QStringLiteral("FIN"); };
        EXPECT_EQ(QueryUnload(p, c.silencioso, c.interna), c.cancel);
        // Comparing whole lists checks the order and also that no other step ran.
        EXPECT_EQ(pasos, esperados);
    }
}

// Outside the point of sale an activation just refreshes the image and company data. Inside it,
// the screen is also cleared, the account validated if still pending, and the focus set last.
TEST(ActivacionVentas, FueraDelPuntoDeVentaYEnEl)
{
    QStringList pasos;
    // Captured by reference, so changing it later switches the mode seen by the same set of steps.
    bool tpv = false;
    PasosActivacion p;
    p.InfoMarcado = [] { return true; };
    p.InicializaDatosImagen = [&] { pasos << QStringLiteral("Info"); };
    p.DatosEmpresaPantalla = [&] { pasos << QStringLiteral("Empresa"); };
    p.Cuenta = [] { return QStringLiteral(" 100 "); };
    p.EsModoTrabajoTPV = [&] { return tpv; };
    p.LimpioPantalla = [&] { pasos << QStringLiteral("Limpio"); };
    p.DetalleAplicacion = [&] { pasos << QStringLiteral("Aplicacion"); };
    p.ValidaCuenta = [&] { pasos << QStringLiteral("Valida"); };
    p.FocoCodigoBarra = [&] { pasos << QStringLiteral("TxtAux1"); };
    // Passed in and out as the pending validation mark. It stays true outside the point of sale,
    // and the first activation inside uses it up, which is why "Valida" appears once in the two
    // passes below.
    bool validar = true;
    Activar(p, validar);
    EXPECT_EQ(pasos, lista({"Info", "Empresa"}));
    EXPECT_TRUE(validar);

    tpv = true;
    pasos.clear();
    Activar(p, validar);
    Activar(p, validar);
    EXPECT_EQ(pasos, lista({"Info", "Empresa", "Limpio", "Aplicacion", "Valida", "TxtAux1", "Info", "Empresa",
                            "Limpio", "Aplicacion", "TxtAux1"}));
}

TEST(PestanasVentas, MensajeDeItemsYBotonesDeImpresion)
{
    // Each count is followed by 50 blanks before its line break.
    const QString blancos(50, u' ');
    // Titles go in unchanged, with their "&" and any leading space, and a section with 0 items is
    // still listed.
    EXPECT_EQ(MensajeCantidadItems({QStringLiteral("&Servicios"), QStringLiteral("&Articulos"),
                                    QStringLiteral(" &Otros Conceptos")},
                                   {3, 12, 0}),
              QStringLiteral("Detalle de la Cantidad de Item's según Sección\r\n\r\n&Servicios: 3") +
                  blancos + QStringLiteral("\r\n&Articulos: 12") + blancos +
                  QStringLiteral("\r\n &Otros Conceptos: 0") + blancos + QStringLiteral("\r\n"));

    QStringList escrito;
    // Joins file, section, key and value with a bar. The user text "PC1|ana" holds a bar itself,
    // so each expected entry shows five parts for four arguments.
    const EscritorIni ini = [&](const QString &a, const QString &s, const QString &k, const QString &v) {
        escrito << a + u'|' + s + u'|' + k + u'|' + v;
    };
    EXPECT_TRUE(GuardaBotonImpresion(1, 1, QStringLiteral("PC1|ana"), QStringLiteral("FC"), ini));
    EXPECT_TRUE(GuardaBotonImpresion(5, 0, QStringLiteral("PC1|ana"), QStringLiteral("RM"), ini));
    // Buttons 2 and 3 have no stored setting here: the result is false and the writer is not
    // called, as the two-entry list below confirms.
    EXPECT_FALSE(GuardaBotonImpresion(2, 1, QStringLiteral("PC1|ana"), QStringLiteral("FC"), ini));
    EXPECT_FALSE(GuardaBotonImpresion(3, 1, QStringLiteral("PC1|ana"), QStringLiteral("FC"), ini));
    EXPECT_EQ(escrito,
              lista({"HB316lk.INI|PC1|anaImpresionVadoza|FC|1", "HB316lk.INI|PC1|anaMensajeVadoza|RM|0"}));
}

} // namespace
