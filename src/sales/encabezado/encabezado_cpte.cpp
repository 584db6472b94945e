// A stored document's header row into the sales header.
#include "sales/encabezado/encabezado_cpte.h"

#include "db/db_dll.h"
#include "platform/errorvb.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "sales/arranque/documento_blanco.h"
#include "sales/arranque/estados_combo.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "sales/comun/soporte_ventas.h"
#include "startup/carga_configuracion.h"

#include <cmath>

namespace Ventas {

namespace {

// Shared by the trap and the errors raised here, so both name the same routine.
const QString RutinaEncabezadoCpte = QStringLiteral("AsignaDatosEncabezadoCpte");

using AyudasVentas::valorColumna;

// The column's Null-safe, trimmed text.
QString textoRecortadoColumna(ADODB::Recordset &rs, const char *nombre)
{
    return ToziJix2::ValorNoNulo(valorColumna(rs, nombre)).texto().trimmed();
}

// The header field of a DataField; a field the header lacks raises (subscript out of range).
QString &textoEncabezado(EstadoVentas &f, const char *dataField)
{
    // The sign has to be tested before the conversion to size_t, which would turn -1 into a huge
    // subscript.
    const int i = ToziJix2::IndiceCampo(QLatin1String(dataField), f.txtfields);
    if (i < 0)
        throw ErrorVB(9, QStringLiteral("El subíndice está fuera del intervalo"), RutinaEncabezadoCpte);
    return f.txtfields[std::size_t(i)].Text;
}

} // namespace

// Copies one row in an order that counts: account and branch first, then the validation of that
// account, then the remaining columns over what the validation left. Each piece runs as its own
// step of the trap, and a return inside a step leaves only that step, so the following ones still
// run. The caller hands over the recordset already standing on the document's row; the code here
// only reads columns from it.
void AsignaDatosEncabezadoCpte(EstadoVentas &f, VariablesDocumento &v, EstadoEncabezadoCpte &e,
                               ADODB::Recordset &LrcsTemp, const ServiciosEncabezadoCpte &s)
{
    // An error raised inside a step goes to TratamientoErrores together with the routine's name,
    // and its answer returns to the trap as an int.
    ModGlobal::TrampaErrores t(RutinaEncabezadoCpte,
                               [](const ErrorVB &error, const std::optional<QString> &rutina) {
                                   return int(gDB_Dll().TratamientoErrores(error, std::nullopt, rutina));
                               });
    ADODB::Recordset &rs = LrcsTemp;
    // "Set F from C": the field takes the column's trimmed, Null-safe text.
    const auto fija = [&](const char *dataField, const char *col) {
        // A Null column is written too, as empty text, so the field does not keep its earlier
        // content.
        t.paso([&] { textoEncabezado(f, dataField) = textoRecortadoColumna(rs, col); });
    };
    // The same only when the column is not Null; a Null keeps what the customer's validation left.
    const auto fijaNoNulo = [&](const char *dataField, const char *col) {
        // Only Null is spared: a column that is empty but not Null still overwrites the field with
        // empty text.
        t.paso([&] {
            if (!valorColumna(rs, col).esNull())
                textoEncabezado(f, dataField) = textoRecortadoColumna(rs, col);
        });
    };

    // Account and branch must be in the header before the validation step below, which receives
    // just a field index and not the row.
    fija("CUENTA", "Cuenta");
    fija("SucursalCuenta", "SucursalCuenta");
    // Validates through the index of the branch field. The service's own CampoValida goes before
    // the form's seam, and with neither set nothing is validated.
    t.paso([&] {
        const int i = ToziJix2::IndiceCampo(QStringLiteral("SucursalCuenta"), f.txtfields);
        if (i < 0)
            throw ErrorVB(9, QStringLiteral("El subíndice está fuera del intervalo"), RutinaEncabezadoCpte);
        // Its result is not looked at: a refused account has shown its own message.
        if (s.CampoValida)
            s.CampoValida(i);
        else if (f.seams.CampoValida)
            f.seams.CampoValida(i);
    });
    // From here on the stored document's values replace those the validation left; placed above
    // it, they could be overwritten by the customer's current data.
    fija("Nombre", "nombre");
    fija("TELEFONO", "Telefono");
    fija("DOMICILIO", "Domicilio");
    fija("LOCALIDAD", "Localidad");
    fija("CODIGOPOSTAL", "CODIGOPOSTAL");
    fija("IDPROVINCIA", "idProvincia");
    fijaNoNulo("CONDICIONIVA", "CondicionIva");
    fijaNoNulo("DOCUMENTOTIPO", "documentotipo");
    fijaNoNulo("DOCUMENTONUMERO", "documentonumero");
    fija("NroComprobanteAsociado", "NROCOMPROBANTEASOCIADO");
    fija("SOLICITANTE", "solicitante");
    fija("CONCEPTO", "comentarios");
    fija("CLASEPR", "ClasePrecio");
    // The stored warehouse is written first and then tested against the business unit. One that
    // does not belong gives way to the user's warehouse, or to empty text when that service is
    // unset. Without a membership service the stored one is accepted.
    t.paso([&] {
        if (valorColumna(rs, "IdDeposito").esNull())
            return; // the warehouse of the customer's validation stays, untested
        QString &deposito = textoEncabezado(f, "IDDEPOSITO");
        deposito = textoRecortadoColumna(rs, "IdDeposito");
        const bool pertenece = s.DepositoPerteneceUnidadNegocio
                                   ? s.DepositoPerteneceUnidadNegocio(e.mUnidadNegocio, deposito)
                                   : true;
        if (!pertenece)
            deposito = s.ObtieneDepositosUsuario ? s.ObtieneDepositosUsuario().trimmed() : QString();
    });
    fijaNoNulo("IdMotivoVta", "IdMotivoCpraVta");
    fijaNoNulo("IDCOND_CPRA_VTA", "IDCOND_CPRA_VTA");
    fijaNoNulo("IdVendedor", "IdVendedor");
    fijaNoNulo("IDLISTA", "idLista");
    t.paso([&] {
        // Both conditions are needed; otherwise currency, rate and combo keep their present
        // values.
        if (!(ModGlobal::gUsaMultilesMonedas && e.CmbMonedaEnabled))
            return;
        const Valor moneda = valorColumna(rs, "Moneda");
        // A Null or blank currency counts as "1"; other text is kept as read, without trimming.
        v.mMoneda =
            ToziJix2::ValorNoNulo(moneda).texto().trimmed().isEmpty() ? QStringLiteral("1") : moneda.texto();
        e.mMonedaOrigen = v.mMoneda;
        v.mCotizacion =
            ToziJix2::ValorNumero(ToziJix2::ValorNoNulo(valorColumna(rs, "Cotizacion")).texto()).aDouble();
        f.mMonedaAnterior = v.mMoneda;
        // The combo's click finds the confirmed currency and so neither asks nor re-prices.
        const int indice = int(std::nearbyint(Valor::Val(v.mMoneda))) - 1;
        // The combo is addressed by currency number less one: "2" selects ListIndex 1, while "0"
        // gives -1 and raises. The currency and rate assigned above stay written in that case.
        if (indice < 0 || indice >= f.CmbMoneda.List.size())
            throw ErrorVB(380, QStringLiteral("Valor de propiedad no válido"), RutinaEncabezadoCpte);
        f.CmbMoneda.ListIndex = indice;
        if (s.CmbMoneda_Click)
            s.CmbMoneda_Click();
    });
    fija("CodigoMant", "CodigoMant");
    // The state does not come from a state column of this row: type and document id find the last
    // state code, through the service or else ABM_Varios, and v_ta_status turns that code into the
    // description that is kept and shown.
    t.paso([&] {
        const QString tc = valorColumna(rs, "TC").textoNoNulo();
        const QString id = valorColumna(rs, "IdComprobante").textoNoNulo();
        const QString codigo = s.UltimoEstado ? s.UltimoEstado(tc, id, QString(), 0)
                                              : ABM_Varios::UltimoEstado(tc, id, QString(), 0);
        e.CmbEstado = gDB_Dll()
                          .DatosTabla(QStringLiteral("v_ta_status"), codigo, QStringLiteral("descripcion"),
                                      QStringLiteral("codigoestado"))
                          .textoNoNulo();
        if (s.MuestraEstado)
            s.MuestraEstado(e.CmbEstado);
    });
    // One column name for each element of mPorcDescuento, in the same order. The loop runs to that
    // array's size, so enlarging it requires a further name here, or the loop would read past this
    // list.
    const char *const descuentos[] = {"PORCDESCUENTO1", "PORCDESCUENTO2", "PORCDESCUENTO3", "PORCDESCUENTO4"};
    for (std::size_t i = 0; i < v.mPorcDescuento.size(); ++i)
        t.paso([&] {
            v.mPorcDescuento[i] =
                ToziJix2::ValorDoble(ToziJix2::ValorNoNulo(valorColumna(rs, descuentos[i])).texto());
        });
}

} // namespace Ventas
