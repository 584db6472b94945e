// The task-line and other-concept phases of the stored-document loader: one grid row per stored
// line, the first into the grid's blank row, a row added before each further one and one blank row
// after the last. A document without such lines leaves its grid as it was.

#include "document/cargador/clscmncptes_carga.h"
#include "document/cargador/modglobal_busquedas.h"
#include "document/grilla/columnas_grilla.h"
#include "document/servicios/clscmncptes_interno.h"
#include "platform/tozijix2.h"
#include "util/formato.h"

#include <functional>

namespace ClsCmnCptesInterno {

namespace {

// An amount as the grids show it: the program's decimals, no thousands separator.
QString textoImporte(const Valor &valor)
{
    return ModGlobal::FmtMoneda(valor, -1, false, 0);
}

// The money text of a stored amount, in the document's currency or, with ConvertirMoneda, times the
// header's exchange rate.
QString importeLinea(CargaComprobante &c, ADODB::Recordset &rs, const QString &campo)
{
    if (!c.a.ConvertirMoneda)
        return textoImporte(Valor(textoCampo(rs, campo).trimmed()));
    const double producto = numeroCampo(rs, campo) * numeroCampo(*c.cabecera, QStringLiteral("Cotizacion"));
    return textoImporte(Valor(producto));
}

// The loop of a line phase over its recordset: the first line into the grid's last row, a row
// added before each further line, one blank row after the last. Each addition and each move to the
// next line is a step of the trap.
void recorrer(CargaComprobante &c, ADODB::Recordset &rs, GrillaFlex *grilla,
              const std::function<void(GrillaFlex &g, int fila)> &linea)
{
    ModGlobal::Trampa &t = c.t;
    GrillaFlex *g = nullptr;
    bool vacio = true;
    t.paso([&] {
        vacio = rs.Bof() && rs.Eof();
        g = &exigir(grilla);
    });
    if (!t.ok() || vacio || !g)
        return;
    bool primera = true;
    while (t.ok() && !rs.Eof()) {
        if (!primera)
            t.paso([&] { g->setRows(g->Rows() + 1); });
        primera = false;
        if (t.ok())
            linea(*g, g->Rows() - 1);
        if (!t.ok() || !t.paso([&] { rs.MoveNext(); }))
            break;
    }
    if (t.ok())
        t.paso([&] { g->setRows(g->Rows() + 1); });
}

// One stored task line into row n of grid 1; each numbered step is a step of the trap.
void tarea(CargaComprobante &c, ADODB::Recordset &rs, GrillaFlex &g, int n)
{
    ModGlobal::Trampa &t = c.t;
    const auto recortado = [&](const char *campo) {
        return textoCampo(rs, QString::fromLatin1(campo)).trimmed();
    };
    // 1. Code, also as the original code.
    t.paso([&] {
        const QString codigo = recortado("IDTAREA");
        g.setTextMatrix(n, ColTarea::Codigo, codigo);
        g.setTextMatrix(n, ColTarea::CodigoOriginal, codigo);
    });
    // 2. Description.
    t.paso([&] { g.setTextMatrix(n, ColTarea::Descripcion, recortado("Descripcion")); });
    // 3. Hours from the stored minutes.
    t.paso(
        [&] { g.setTextMatrix(n, ColTarea::Cantidad, ModGlobal::MinutosAHoras(Valor(recortado("Horas")))); });
    // 4. Rate, rate without VAT and total.
    t.paso([&] {
        g.setTextMatrix(n, ColTarea::Importe, importeLinea(c, rs, QStringLiteral("ValorHora")));
        g.setTextMatrix(n, ColTarea::ImporteSinIVA, importeLinea(c, rs, QStringLiteral("valorHora_S_Iva")));
        g.setTextMatrix(n, ColTarea::Total, importeLinea(c, rs, QStringLiteral("Total")));
    });
    // 5. A purchase document's line ends here.
    if (c.a.Compras)
        return;
    // 6. Additional description, dates and technician.
    t.paso([&] {
        g.setTextMatrix(n, ColTarea::ObservAdic, recortado("descripcionadicional"));
        g.setTextMatrix(n, ColTarea::FechaInicio, recortado("FechaEstInicio"));
        g.setTextMatrix(n, ColTarea::FechaFin, recortado("FechaEstFin"));
        g.setTextMatrix(n, ColTarea::IdTecnico, recortado("IdTecnico"));
        g.setTextMatrix(n, ColTarea::FechaRealInicio, recortado("FechaREALInicio"));
        g.setTextMatrix(n, ColTarea::FechaRealFin, recortado("FechaREALFin"));
    });
    // 7. Priority and user, as the numbers their texts begin with.
    t.paso([&] {
        g.setTextMatrix(n, ColTarea::Prioridad,
                        GrillaFlex::TextoNumero(Valor::Val(textoCampo(rs, QStringLiteral("Prioridad")))));
        g.setTextMatrix(n, ColTarea::Usuario,
                        GrillaFlex::TextoNumero(Valor::Val(textoCampo(rs, QStringLiteral("Usuario")))));
    });
    // 8. File dates and number, as stored.
    t.paso([&] {
        g.setTextMatrix(n, ColTarea::FhPresentacion, textoCampo(rs, QStringLiteral("FHPRESENTACION")));
        g.setTextMatrix(n, ColTarea::FhEmision, textoCampo(rs, QStringLiteral("FhEmision")));
        g.setTextMatrix(n, ColTarea::NroExp, textoCampo(rs, QStringLiteral("NroExp")));
        g.setTextMatrix(n, ColTarea::FhEntrega, textoCampo(rs, QStringLiteral("FhEntrega")));
    });
}

// One stored other-concept line into row n of grid 3.
void otroConcepto(CargaComprobante &c, ADODB::Recordset &rs, GrillaFlex &g, int n)
{
    ModGlobal::Trampa &t = c.t;
    // 1. In the delivery-run sales program a troop line of a delivery note stays blank.
    bool enBlanco = false;
    t.paso([&] {
        enBlanco = ProgramasSuite::esProgramaVentasReparto() && esCodigo(c.a.TC, "RM") &&
                   esCodigo(textoCampo(rs, QStringLiteral("NroViaje")), "TROPA");
    });
    if (enBlanco)
        return;
    // 2. The text.
    t.paso([&] {
        g.setTextMatrix(n, ColOtroConcepto::Detalle, textoCampo(rs, QStringLiteral("Observacion")).trimmed());
    });
    // 3. The amounts, with VAT first.
    t.paso([&] {
        g.setTextMatrix(n, ColOtroConcepto::Importe, importeLinea(c, rs, QStringLiteral("Importe")));
        g.setTextMatrix(n, ColOtroConcepto::ImporteSinIVA,
                        importeLinea(c, rs, QStringLiteral("Importe_S_IVA")));
    });
    // 4. The account whose code opens the text, when it takes entries.
    t.paso([&] {
        const QString detalle = g.TextMatrix(n, ColOtroConcepto::Detalle).trimmed();
        const qsizetype blanco = detalle.indexOf(u' ');
        if (blanco < 1)
            return;
        const QString candidato = detalle.left(blanco + 1);
        ADODB::Recordset cuenta;
        if (ModGlobal::ExisteCuenta(candidato, cuenta, true, false) &&
            !cuenta.Fields(QStringLiteral("Titulo")).Value().CBool())
            g.setTextMatrix(n, ColOtroConcepto::Cuenta, candidato.trimmed());
        gDB_Dll().CierraRecordset(cuenta);
    });
}

} // namespace

void cargaTareas(CargaComprobante &c)
{
    if (!c.t.ok())
        return;
    ADODB::Recordset &rs = *c.tareas;
    recorrer(c, rs, c.a.MSFlexGrid1, [&](GrillaFlex &g, int n) { tarea(c, rs, g, n); });
}

void cargaOtrosConceptos(CargaComprobante &c)
{
    if (!c.t.ok())
        return;
    ADODB::Recordset &rs = *c.otros;
    recorrer(c, rs, c.a.MSFlexGrid3, [&](GrillaFlex &g, int n) { otroConcepto(c, rs, g, n); });
}

} // namespace ClsCmnCptesInterno
