/*
 * Validates the document date, delivery trip and equipment code of the sales header, and lets the
 * postal code through unchecked. instalar puts the four branches into the validation's dispatch
 * table, and each call passes through conEstado, which loads the form's state before the branch
 * and hands it back afterwards. A refusal goes through c.rechazar, which does not return, so the
 * code after it can rely on the tested condition. The date branch also updates the global
 * operating date and, when the service is set, the fiscal period, so it affects more than its own
 * box.
 */
#include "sales/encabezado/rama_fecha.h"

#include "db/db_dll.h"
#include "document/numeracion/ast.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "sales/comun/arranque_ventas.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "sales/encabezado/encabezado_ventas.h"
#include "sales/encabezado/rama_condicion_lista.h"
#include "startup/carga_configuracion.h"
#include "util/scripts.h"

namespace Ventas {

namespace {

using AyudasVentas::igual;
using AyudasVentas::unoDe;

} // namespace

// Gives no date both when no row matches and when the recordset did not open, so a caller cannot
// tell the two apart. The value is copied out before the recordset is closed.
std::optional<QDateTime> UltimaFechaAsientos(const QString &TC, const QString &Sucursal)
{
    // The latest positive entry of the type at the point of sale: the index on type, point of sale
    // and date gives it from its end.
    QString sql = QStringLiteral("SELECT TOP 1 FECHA FROM @ADMIN_MV_ASIENTOS WHERE TC = ? AND SUCURSAL = ? "
                                 "AND FECHA IS NOT NULL AND Importe > 0 ORDER BY FECHA DESC");
    ADODB::Recordset rs;
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(TC), Valor(Sucursal)});
    std::optional<QDateTime> fecha;
    if (rs.State() == ADODB::adStateOpen && !rs.Eof()) {
        const Valor v = rs.Fields(0).Value();
        if (!v.esNull())
            fecha = v.CDate();
    }
    gDB_Dll().CierraRecordset(rs);
    return fecha;
}

RamasFecha::RamasFecha(ValidacionCampos &validacion) : v(validacion)
{
}

std::shared_ptr<RamasFecha> RamasFecha::instalar(ValidacionCampos &v)
{
    // Each lambda holds a copy of the shared pointer, so the dispatch table keeps the object
    // alive. The object in turn keeps only a reference to the validation.
    auto r = std::make_shared<RamasFecha>(v);
    v.registrarRama(1, [r](LlamadaCampo &c) { r->conEstado(c, &RamasFecha::CodigoPostal); });
    v.registrarRama(2, [r](LlamadaCampo &c) { r->conEstado(c, &RamasFecha::Reparto); });
    v.registrarRama(3, [r](LlamadaCampo &c) { r->conEstado(c, &RamasFecha::Fecha); });
    v.registrarRama(4, [r](LlamadaCampo &c) { r->conEstado(c, &RamasFecha::CodigoMant); });
    return r;
}

void RamasFecha::conEstado(LlamadaCampo &c, void (RamasFecha::*rama)(LlamadaCampo &))
{
    if (actualizaEstado)
        actualizaEstado(estado);
    // The destructor hands the state back on every way out, including when a refusal unwinds the
    // call. devuelveEstado must not throw, because an exception leaving a destructor ends the
    // program.
    struct Devuelve {
        RamasFecha &r;
        ~Devuelve()
        {
            if (r.devuelveEstado)
                r.devuelveEstado(r.estado);
        }
    } devuelve{*this};
    (this->*rama)(c);
}

bool RamasFecha::enControladorFiscal() const
{
    const auto condicion = RamasCondicionLista::instaladas(v);
    return condicion && condicion->estado.mEnControladorFiscal;
}

void RamasFecha::Fecha(LlamadaCampo &c)
{
    // An empty box is filled with today's date but still refused, so the proposed date has to be
    // validated in its turn.
    const QString texto = c.valores.ValorCampo;
    if (texto.isEmpty()) {
        const QDate hoy =
            servicios.FechaServidor ? servicios.FechaServidor() : ModGlobal::FechaServidor().date();
        c.control.setText(hoy.toString(Regional::FormatoFechaCorta));
        c.rechazar(QStringLiteral("Debe informar la fecha!!!"));
    }
    const std::optional<QDateTime> fecha = Regional::leerFecha(texto);
    // A date outside the years 1900 to 9999 is no date.
    if (!fecha || !fecha->date().isValid() || fecha->date() == Regional::fechaCero() ||
        fecha->date().year() < 1900 || fecha->date().year() > 9999)
        c.rechazar(QStringLiteral("La Fecha Ingresada no es válida!!!"));

    // NP and PR documents skip both the fiscal period and the operating window, so they can carry
    // a date outside it.
    if (!unoDe(v.mTCActual, {"NP", "PR"})) {
        if (servicios.ObtienePeriodoEjercicio)
            ModGlobal::gPeriodo = servicios.ObtienePeriodoEjercicio(texto);
        const bool enRango = servicios.ValidaFechaOperativa ? servicios.ValidaFechaOperativa(*fecha)
                                                            : ast::ValidaFechaOperativa(*fecha);
        if (!enRango)
            c.rechazar(QStringLiteral("La Fecha Ingresada no esta dentro del Rango Posible"));
    }
    // A balance fetched for another date no longer holds, so it returns to its initial marker. The
    // comparison is on the text as typed, before mFechaAnterior takes the new one.
    if (texto != estado.mFechaAnterior)
        estado.mSaldoCliente = QStringLiteral("No Obtenido");
    gFechaOperativa = texto;
    estado.mFechaAnterior = texto;

    // Invoices, notes and tickets of one point of sale go in date order.
    const QString tc = v.f.FNTC();
    const QString noValidar = v.cfg ? v.cfg(QStringLiteral("NOVALIDARFECHAFACTURA"))
                                    : LectorCfg()(QStringLiteral("NOVALIDARFECHAFACTURA"));
    // The date order is left unchecked for other types, when the setting says SI, and under a
    // fiscal controller.
    if (!unoDe(tc, {"FC", "NC", "ND", "TK", "TKFC"}) || igual(noValidar.trimmed(), QStringLiteral("SI")) ||
        enControladorFiscal())
        return;
    const int i = v.f.IndiceCampo(QStringLiteral("SUCURSAL"));
    const qint64 numero = i < 0 ? 0 : ToziJix2::TextoAEntero(v.f.txtfields[std::size_t(i)].Text);
    // The entries store the point of sale with four digits, so "3" is searched as "0003". A
    // missing SUCURSAL box counts as 0 and searches "0000".
    const QString sucursal = QString::number(numero).rightJustified(4, u'0');
    const std::optional<QDateTime> ultima = UltimaFechaAsientos(tc, sucursal);
    // Only a strictly later entry refuses: with a last entry of 10/03, 09/03 is refused and 10/03
    // passes. Changing an existing invoice or delivery note is exempt, since later documents may
    // already exist.
    if (ultima && *ultima > *fecha && !v.f.mModificacionFacturas && !v.f.mModificacionRemitos)
        c.rechazar(
            QStringLiteral("La fecha del comprobante no puede ser menor a la ingresada en el comprobante "
                           "anterior (") +
            Regional::textoFecha(*ultima) + QStringLiteral(")"));
}

// Accepts whatever was typed and changes nothing.
void RamasFecha::CodigoPostal(LlamadaCampo &c)
{
    (void)c;
}

void RamasFecha::Reparto(LlamadaCampo &c)
{
    const QString texto = c.valores.ValorCampo;
    QString mensaje;
    bool error = false;
    bool valido = false;
    // The service's return value decides; the error flag it fills is not read here. Without the
    // service, mIdReparto keeps its value.
    if (servicios.ValidaReparto) {
        valido = servicios.ValidaReparto(texto, mensaje, error, estado.mIdReparto);
    } else {
        valido = texto.isEmpty();
        if (!valido)
            mensaje = QStringLiteral("El reparto informado es inexistente o se encuentra finalizado!!!");
    }
    if (!valido)
        c.rechazar(mensaje);
}

void RamasFecha::CodigoMant(LlamadaCampo &c)
{
    const QString codigo = c.valores.ValorCampo;
    if (codigo.isEmpty()) {
        // The equipment is what a reception receives: only there does the save require it. Every
        // other document shows the box too, and an invoice or a note is saved without equipment.
        if (v.f.mValidacionFinal &&
            v.f.FNTC().trimmed().compare(QLatin1String("REC"), Qt::CaseInsensitive) == 0)
            c.rechazar(QStringLiteral("Debe informar el código de equipo"));
        return;
    }
    // This recordset belongs to the call and may still be open from an earlier look-up, so it is
    // closed first. After an accepted code it stays open on the equipment's row.
    ADODB::Recordset &rs = *c.valores.LrcsTemp;
    gDB_Dll().CierraRecordset(rs);
    QString sql =
        QStringLiteral("SELECT Codigo, Descripcion FROM V_MA_MANTENIMIENTOS WHERE LTRIM(RTRIM(Codigo)) = ?");
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(codigo)});
    if (rs.State() != ADODB::adStateOpen || rs.Eof())
        c.rechazar(QStringLiteral("El código de equipo ingresado no existe!"));
    v.f.LblDesc[std::size_t(LblDescCodigoMant)] =
        ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("Descripcion")).Value()).textoNoNulo();
}

} // namespace Ventas
