/*
 * Validates the three boxes that, with the type, form a document's key: point of sale, number and
 * letter. Sucursal proposes a number and Numero pads it; Letra then reads all three boxes, looks
 * the key up among the stored documents and decides whether it is free, annulled, open for change
 * or a duplicate. Depending on the case, Letra loads the stored document, deletes an annulled one,
 * renumbers the stored one or refuses. Refusals and silent ends leave the branch at once, so the
 * steps after them run only for a key that passed. The state is shared with the form through
 * conEstado, and mUltimaLetra links one Letra call to the next.
 */
#include "sales/encabezado/rama_numero.h"

#include "db/db_dll.h"
#include "document/numeracion/ast.h"
#include "platform/errorvb.h"
#include "platform/estado_global.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "sales/comun/soporte_validacion.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/encabezado/rama_condicion_lista.h"
#include "startup/carga_configuracion.h"
#include "util/acciones.h"
#include "util/formato.h"

namespace ModGlobal {
extern QString gAlicPercepcionIIBB;
} // namespace ModGlobal

namespace Ventas {

extern bool gEsCpteElectronico;

namespace {

using AyudasVentas::CR;
using AyudasVentas::CRLF;
using AyudasVentas::igual;

// The whole number a typed text holds when it is all digits (blanks around it aside).
bool esEntero(const QString &texto, qint64 &n)
{
    // "0003" gives 3, while "12A" or a number too large for 64 bits gives false and leaves n at 0.
    bool ok = false;
    n = texto.trimmed().toLongLong(&ok);
    return ok;
}

// The sign counts towards the width: 5 in width 4 gives "0005" and -5 gives "-005". A number
// longer than the width is kept whole, not cut.
QString conCerosConSigno(qint64 n, int ancho)
{
    return n < 0 ? QStringLiteral("-") + QString::number(-n).rightJustified(ancho - 1, u'0')
                 : QString::number(n).rightJustified(ancho, u'0');
}

QString textoRecortadoColumnaBuscada(ADODB::Recordset &rs, const char *nombre)
{
    // Searches the columns by name because the callers read from SELECT *. A column the row does
    // not have gives an empty text instead of an error.
    const QString n = QString::fromLatin1(nombre);
    for (int i = 0; i < rs.FieldCount(); ++i)
        if (igual(rs.Fields(i).Name(), n))
            return ToziJix2::ValorNoNulo(rs.Fields(i).Value()).textoNoNulo().trimmed();
    return QString();
}

// The types whose stored document Letra may delete or renumber under a fiscal controller to free
// its number. ND is not among them.
bool reemplazable(const QString &tc)
{
    for (const char *t : {"FC", "TK", "TKFC", "RM", "NC"})
        if (igual(tc, QString::fromLatin1(t)))
            return true;
    return false;
}

const QString PuntoVentaAjeno =
    QStringLiteral("El punto de venta informado no corresponde con la configuración del comprobante "
                   "ingresado.") +
    CRLF + QStringLiteral("Verifique las Tablas de Comprobantes");

KD_GLOBAL(MovimientoGrabado, g_movimientoGrabado);
// One name for both the hook's registration and the report in movimientoGrabado, so the two cannot
// drift apart.
constexpr const char *GanchoMovimiento = "Ventas::generaFacturaEnBaseAOtra";
KD_GANCHO(GanchoMovimiento, [] { return bool(g_movimientoGrabado); });

} // namespace

// Returns the function that was set before, so a caller can put it back later. An empty argument
// clears the hook.
MovimientoGrabado fijarMovimientoGrabado(MovimientoGrabado mover)
{
    std::swap(mover, g_movimientoGrabado);
    return mover;
}

MovimientoGrabado movimientoGrabado()
{
    // An unset hook is reported under its name here, before a caller can try to run an empty
    // function.
    if (!g_movimientoGrabado)
        EstadoGlobal::faltaGancho(GanchoMovimiento);
    return g_movimientoGrabado;
}

// The point of sale a stored document moves to so that its number becomes free. A text starting
// with 0 gets a leading 1 before its three digits: "0005" gives "1005". For an electronic document
// already moved out of the 0 range the next one is taken: "1005" gives "1006".
QString SucursalRenumerada(const QString &Sucursal, bool electronica)
{
    const qint64 n = ToziJix2::TextoAEntero(Sucursal);
    if (electronica && !Sucursal.startsWith(u'0'))
        return QString::number(n + 1);
    return QStringLiteral("1") + conCerosConSigno(n, 3);
}

RamasNumero::RamasNumero(ValidacionCampos &validacion) : v(validacion)
{
}

std::shared_ptr<RamasNumero> RamasNumero::instalar(ValidacionCampos &v)
{
    // The lambdas share ownership of the object, which therefore lives as long as the dispatch
    // table keeps them. Orders 6, 7 and 8 follow the sequence in which the boxes build the key.
    auto r = std::make_shared<RamasNumero>(v);
    v.registrarRama(6, [r](LlamadaCampo &c) { r->conEstado(c, &RamasNumero::Sucursal); });
    v.registrarRama(7, [r](LlamadaCampo &c) { r->conEstado(c, &RamasNumero::Numero); });
    v.registrarRama(8, [r](LlamadaCampo &c) { r->conEstado(c, &RamasNumero::Letra); });
    return r;
}

void RamasNumero::conEstado(LlamadaCampo &c, void (RamasNumero::*rama)(LlamadaCampo &))
{
    // Runs before the guard below exists, so if it throws, nothing is handed back to the form.
    if (actualizaEstado)
        actualizaEstado(estado);
    // Hands the state back even when the branch is left by a refusal. Changes made before the
    // refusal, such as mNPCargada, therefore still reach the form. devuelveEstado must not throw
    // from this destructor.
    struct Devuelve {
        RamasNumero &r;
        ~Devuelve()
        {
            if (r.devuelveEstado)
                r.devuelveEstado(r.estado);
        }
    } devuelve{*this};
    (this->*rama)(c);
}

QString &RamasNumero::campo(const QString &dataField)
{
    // Stands in for a box the form does not have. It is shared by all calls and emptied on each
    // miss, so a value assigned to one missing box is not read back as another's.
    static QString nada;
    const int i = v.f.IndiceCampo(dataField);
    if (i < 0) {
        nada.clear();
        return nada;
    }
    return v.f.txtfields[std::size_t(i)].Text;
}

bool RamasNumero::enControladorFiscal() const
{
    // The installed sale-condition branches have the last word on the fiscal controller. This
    // object's own flag counts only when none are installed for the validation.
    if (const auto condicion = RamasCondicionLista::instaladas(v))
        return condicion->estado.mEnControladorFiscal;
    return estado.mEnControladorFiscal;
}

// Numero is the result, filled in by reference; the returned flag says whether the point of sale
// suits the document type. The plugged-in service replaces the document core's routine entirely.
bool RamasNumero::propone(const QString &TC, const QString &Sucursal, const QString &Letra, QString &Numero,
                          bool EsContable, const QString &UNegocio)
{
    if (servicios.ProponeNumeroComprobante)
        return servicios.ProponeNumeroComprobante(TC, Sucursal, Letra, Numero, EsContable, UNegocio);
    return ast::ProponeNumeroComprobante(TC, Sucursal, Letra, Numero, EsContable, UNegocio);
}

void RamasNumero::verificaPuntoVenta(LlamadaCampo &c, bool propuesto)
{
    if (propuesto)
        return;
    // While an order or delivery note is being changed, the call ends without a message; in the
    // other cases the operator is told that the point of sale does not belong to the type.
    if (v.f.mModificacionPedidos || v.f.mModificacionRemitos)
        c.terminarEnSilencio();
    c.rechazar(PuntoVentaAjeno);
}

void RamasNumero::Sucursal(LlamadaCampo &c)
{
    // Under a fiscal controller the box is neither checked nor padded and no number is proposed.
    // Only the perception rate and the warehouse steps at the end run.
    if (!enControladorFiscal()) {
        QString &valor = c.valores.ValorCampo;
        // Types bound to 9999 lose whatever was typed. valor is a reference, so the call's own
        // value changes along with the box.
        if (TipoDeItem(v.f.TextoTC(), v.f.mModificacionFacturas).sucursal9999) {
            valor = QStringLiteral("9999");
            c.control.setText(valor);
        }
        // An empty text skips the zero test and goes on to the proposal, which decides whether it
        // is acceptable. "0" or "0000" is refused here.
        if (!valor.isEmpty()) {
            if (ToziJix2::TextoAEntero(valor) == 0)
                c.rechazar(QStringLiteral("Debe Informar la sucursal de Comprobante"));
            qint64 n = 0;
            // Only the box is padded: for "3" it shows "0003", while valor stays "3" and is what
            // the proposal receives.
            if (esEntero(valor, n))
                c.control.setText(conCerosConSigno(n, 4));
        }
        QString numero;
        verificaPuntoVenta(
            c, propone(v.f.FNTC(), valor.trimmed(), campo(QStringLiteral("LETRA")), numero, true, QString()));
        // At the final validation the proposal serves only as a check. Writing it then would
        // replace the number the document is being saved with.
        if (!v.f.mValidacionFinal)
            campo(QStringLiteral("NUMERO")) = numero;
    }
    // Emptied before the routine below runs, so it does not find a rate left from the previous
    // point of sale.
    ModGlobal::gAlicPercepcionIIBB.clear();
    if (servicios.VerificaAlicPerc)
        servicios.VerificaAlicPerc();
    if (v.servicios.CargarDeposito)
        v.servicios.CargarDeposito();
}

void RamasNumero::Numero(LlamadaCampo &c)
{
    const QString valor = c.valores.ValorCampo;
    if (enControladorFiscal() || valor.isEmpty())
        return;
    const qint64 n = ToziJix2::TextoAEntero(valor);
    qint64 entero = 0;
    // "123" is shown as "00000123"; a text that is not a whole number stays as typed. The box is
    // rewritten before the zero test, so a refused "0" shows as "00000000".
    c.control.setText(esEntero(valor, entero) ? conCerosConSigno(entero, 8) : valor);
    if (n != 0)
        return;
    // An electronic document may reach the save with number zero, because its number is assigned
    // at this point. Anywhere else zero is refused.
    if (v.f.mValidacionFinal && (v.mModoElectronico || gEsCpteElectronico)) {
        if (v.servicios.AsignarNumeroComprobante)
            v.servicios.AsignarNumeroComprobante(false);
        return;
    }
    c.rechazar(QStringLiteral("Debe Informar el Numero de Comprobante"));
}

// Deletes an annulled document so that its number can be used again, and returns normally only
// when the deletion was committed. Without the AnulacionCompleta service nothing is deleted and
// the call is refused.
void RamasNumero::anulacionCompleta(LlamadaCampo &c, const QString &TC, const QString &Suc,
                                    const QString &Nro, const QString &Letra)
{
    // The number is issued again: the annulled document goes whole or stays whole. The error-log
    // rows are written outside the transaction, so they stay whatever happens; the action row inside
    // it, so it is there only for a deletion that happened.
    const QString id = Suc + Nro + Letra;
    bool hecho = false;
    QString motivo, sentencias;
    if (servicios.AnulacionCompleta)
        ModGlobal::RegistraErrorAuxErr(TC + QStringLiteral(" ") + id,
                                       QStringLiteral("Inicia Anulacion Automatica"), 0, QString());
    try {
        // Leaving this block without commit undoes the work, whether the service answered false or
        // an error was raised.
        ADODB::Transaccion tx(gDB_Dll().gCnn());
        if (servicios.AnulacionCompleta && servicios.AnulacionCompleta(TC, Suc, Nro, Letra, sentencias)) {
            ModGlobal::RegistraAccionComprobante(TC, id, QStringLiteral("0"), false, false, false,
                                                 ToziJix2::NombreEjecutable(),
                                                 campo(QStringLiteral("CUENTA")));
            tx.commit();
            hecho = true;
        }
    } catch (const ErrorVB &e) {
        // Kept for the refusal below, which has to wait until the transaction has ended and the
        // log row is written.
        motivo = e.Description;
    }
    // Logs the statements the service reported, for failed attempts too, once the transaction is
    // closed.
    if (servicios.AnulacionCompleta)
        ModGlobal::RegistraErrorAuxErr(sentencias, QStringLiteral("Eliminacion Automatica"), 0, QString());
    if (!hecho)
        c.rechazar(QStringLiteral("No se pudo eliminar el Comprobante anulado ") + TC + QStringLiteral(" ") +
                   id + (motivo.isEmpty() ? QString() : CR + motivo));
}

void RamasNumero::cargaComprobante(const QString &TC, const QString &Id, bool &esModificacion)
{
    // Both flags describe the document loaded before, so they are cleared ahead of the load.
    // esModificacion goes through by reference: for orders Letra passes the form's own
    // mModificacionPedidos, which the loader can change, and for the other types a local it then
    // drops.
    estado.mCargaDesdePendientes = false;
    estado.mEncabezadoBloqueado = false;
    if (servicios.CargaComprobante)
        servicios.CargaComprobante(TC, Id, esModificacion);
}

// Looks for an invoice, ticket or delivery note that was made from the given document. tc and
// clave are written only when one is found, and describe the first row returned; clave joins point
// of sale, number and letter.
bool RamasNumero::vinculo(const QString &TC, const QString &Suc, const QString &Nro, const QString &Letra,
                          QString &tc, QString &clave)
{
    ADODB::Recordset rs;
    {
        QString sql = QStringLiteral(
            "SELECT * FROM MV_APLICACION WHERE TC IN ('FC', 'RM', 'TK', 'TKFC', 'FP') AND "
            "TCO_ORIGEN = ? AND SUCURSAL_ORIGEN = ? AND NUMERO_ORIGEN = ? AND LETRA_ORIGEN = ?");
        gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(TC), Valor(Suc), Valor(Nro), Valor(Letra)});
    }
    const bool hay = rs.State() == ADODB::adStateOpen && !rs.Eof();
    if (hay) {
        tc = textoRecortadoColumnaBuscada(rs, "TC");
        clave = textoRecortadoColumnaBuscada(rs, "SUCURSAL") + textoRecortadoColumnaBuscada(rs, "NUMERO") +
                textoRecortadoColumnaBuscada(rs, "LETRA");
    }
    gDB_Dll().CierraRecordset(rs);
    return hay;
}

void RamasNumero::Letra(LlamadaCampo &c)
{
    const QString valor = c.valores.ValorCampo;
    QString TC = v.f.FNTC();
    // Pads the boxes to the stored form of the key: "3", "123" and "B" become "0003", "00000123"
    // and "B", and the joined id is "000300000123B".
    auto leeClave = [this](QString &suc, QString &nro, QString &letra) {
        suc = conCerosConSigno(ToziJix2::TextoAEntero(campo(QStringLiteral("SUCURSAL"))), 4);
        nro = conCerosConSigno(ToziJix2::TextoAEntero(campo(QStringLiteral("NUMERO"))), 8);
        letra = campo(QStringLiteral("LETRA")).trimmed();
    };
    QString Suc, Nro, Let;
    leeClave(Suc, Nro, Let);

    if (valor.isEmpty())
        c.rechazar(QStringLiteral("Debe Informar la letra del Comprobante"));
    if (!QStringLiteral("A,B,C,E,R,X,M").contains(valor, Qt::CaseInsensitive))
        c.rechazar(QStringLiteral("La Letra Informada es Incorrecta, debe ser A, B, C, E, R, X, M"));

    const bool fiscal = enControladorFiscal();
    const bool validando = v.f.mValidacionFinal;
    if (!fiscal) {
        // The proposed number is thrown away; the call only confirms that the point of sale suits
        // the type. The NUMERO box keeps its value.
        QString borrador;
        verificaPuntoVenta(c, propone(TC, Suc, Let, borrador, false, ModGlobal::gUnidadNegocio));
        QString mensaje;
        // A copy, so whatever the check does with the letter, Let still matches the key searched
        // below.
        QString letra = Let;
        const QString fecha = campo(QStringLiteral("Fecha"));
        const bool ok = servicios.ValidaNumeroComprobante
                            ? servicios.ValidaNumeroComprobante(TC, Suc, Nro, letra, mensaje, fecha)
                            : ast::ValidaNumeroComprobante(TC, Suc, Nro, letra, mensaje, fecha);
        if (!ok)
            c.rechazar(mensaje);
    }

    // Numbers are proposed per letter, so a change from an accepted "A" to "B" asks for a new
    // number. The first letter of a document does not, because mUltimaLetra is still empty.
    // Orders, invoices being changed and the final validation keep the number they have.
    if (!igual(TC, QStringLiteral("NP")) && !validando && !v.f.mModificacionFacturas &&
        !estado.mUltimaLetra.isEmpty() && !igual(valor, estado.mUltimaLetra)) {
        if (v.servicios.AsignarNumeroComprobante)
            v.servicios.AsignarNumeroComprobante(false);
        // The look-up below is for the key the document now has.
        leeClave(Suc, Nro, Let);
    }

    const QString id = (Suc + Nro + Let).trimmed();
    // Held in the state, not in a local, so the row found stays open after the call. It has to be
    // closed here before the next look-up reuses it.
    ADODB::Recordset &rs = *estado.mRsComprobante;
    gDB_Dll().CierraRecordset(rs);
    {
        QString sql = QStringLiteral(
            "SELECT * FROM V_MV_CPTE WHERE IDCOMPROBANTE = ? AND IDCOMPLEMENTO = 0 AND TC = ?");
        gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(id), Valor(TC.trimmed())});
    }
    const bool hayGuardado = rs.State() == ADODB::adStateOpen && !rs.Eof();
    const bool modificacion = v.f.mModificacionRemitos || v.f.mModificacionPedidos ||
                              v.f.mModificacionFacturas || v.f.mModificacionRecepcion;

    if (hayGuardado) {
        if (ModGlobal::TextoABooleano(textoRecortadoColumnaBuscada(rs, "anulada"), true)) {
            // Where the same number must be issued again, the annulled document is removed. In the
            // other cases the operator is only told who annulled it and where.
            if ((reemplazable(TC) && fiscal) || (v.mModoElectronico && gEsCpteElectronico)) {
                anulacionCompleta(c, TC, Suc, Nro, Let);
            } else {
                ADODB::Recordset acc;
                {
                    QString sql = QStringLiteral(
                        "SELECT * FROM V_MV_CPTEACCIONES WHERE IDCOMPROBANTE = ? AND TC = ? ORDER BY ID");
                    gDB_Dll().AbrirRecordsetConParametros(sql, acc, {Valor(id), Valor(TC)});
                }
                QString aviso = QStringLiteral("El Comprobante Fue Anulado Previamente ");
                if (acc.State() == ADODB::adStateOpen && !acc.Eof()) {
                    // The actions are read in ID order, so the last row is the most recent one.
                    acc.MoveLast();
                    aviso = QStringLiteral("El Comprobante Fue Anulado Previamente en la Terminal ") +
                            textoRecortadoColumnaBuscada(acc, "PC") +
                            QStringLiteral(" Por el Usuario de Red") +
                            textoRecortadoColumnaBuscada(acc, "Usuario") + QStringLiteral(" (") +
                            textoRecortadoColumnaBuscada(acc, "SYSTEMUSER") + QStringLiteral(")") +
                            QStringLiteral(" el ") + textoRecortadoColumnaBuscada(acc, "FechaHora");
                }
                gDB_Dll().CierraRecordset(acc);
                Dialogos::MsgBox(aviso, vbCritical, QStringLiteral("Aviso al operador"));
            }
            // Ends the call in both cases, even after a successful deletion. The key is not
            // accepted here and mUltimaLetra does not change; the letter has to be validated
            // again.
            c.terminarEnSilencio();
        }
        bool sigue = true;
        // The stored document is valid but holds a number needed again. On Yes it moves to another
        // point of sale with the same number and letter, for example from 0005 to 1005, and the
        // call ends silently. On No the flow reaches the fiscal refusal further down.
        if (reemplazable(TC) && fiscal) {
            const QString pregunta = QStringLiteral("Atención, el comprobante ") + TC + QStringLiteral(" ") +
                                     Suc + QStringLiteral(" ") + Nro + Let +
                                     QStringLiteral(" ya se encuentra registrado,") +
                                     QStringLiteral("-Desea que el Sistema lo renumere automaticamente para "
                                                    "volver a cargar el comprobante actual...?");
            if (Dialogos::MsgBox(pregunta, vbYesNo + vbQuestion, QStringLiteral("AVISO AL OPERADOR!")) ==
                vbYes) {
                QString motivo;
                if (!servicios.GeneraFacturaEnBaseAOtra ||
                    !servicios.GeneraFacturaEnBaseAOtra(TC, Suc, Nro, Let, SucursalRenumerada(Suc, false),
                                                        Nro, Let, motivo))
                    c.rechazar(QStringLiteral("No se pudo renumerar el Comprobante ") + TC +
                               QStringLiteral(" ") + id + (motivo.isEmpty() ? QString() : CR + motivo));
                c.terminarEnSilencio();
            }
        } else if (igual(TC, QStringLiteral("FC")) && gEsCpteElectronico) {
            QString motivo;
            // True does not mean that the key is free: it also comes back when nothing was
            // renumbered. The duplicate tests below still decide.
            if (!RenumeraPorElectronica(TC, Suc, Nro, Let, motivo))
                c.rechazar(motivo);
        }
        // Typing the key of a stored order opens that order, so finding it is no duplicate.
        // Clearing sigue skips the duplicate tests, but not the order checks after them.
        if (igual(TC, QStringLiteral("NP")) && !validando) {
            estado.mNPCargada = true;
            if (servicios.ValidacionesNotasPedidos)
                servicios.ValidacionesNotasPedidos(c.valores.MensajeCampo);
            sigue = false;
        }
        if (sigue) {
            if (fiscal)
                c.rechazar(
                    QStringLiteral("El Comprobante ya fue Cargado!, si está utilizando un Controlador "
                                   "Fiscal, deberá Eliminar (Desde el Menú utilidades) el Comprobante ") +
                    TC + QStringLiteral(" ") + id);
            // A key found taken at the final validation leads to another number instead of a
            // refusal, unless a stored order was loaded. In the remaining cases only a document
            // being changed may go on.
            if (validando && !estado.mNPCargada) {
                if (v.servicios.AsignarNumeroComprobante)
                    v.servicios.AsignarNumeroComprobante(true);
            } else if (!modificacion) {
                c.rechazar(QStringLiteral("El Comprobante ya fue Cargado!!!"));
            }
            if (v.f.mModificacionRemitos || v.f.mModificacionFacturas || v.f.mModificacionRecepcion) {
                // Read before the load below, so both texts come from the row just found whatever
                // the loader does with the recordset.
                const QString tcOrigen = textoRecortadoColumnaBuscada(rs, "TcOrigen");
                const QString origen = textoRecortadoColumnaBuscada(rs, "ComprobanteOrigen");
                if (!validando) {
                    bool esModificacion = false;
                    cargaComprobante(TC, id, esModificacion);
                }
                if (igual(tcOrigen, QStringLiteral("NP")))
                    Dialogos::MsgBox(QStringLiteral("El Comprobante fue originado por la Nota de Pedido  ") +
                                         origen +
                                         QStringLiteral(" NO ES RECOMENDABLE MODIFICAR COMPROBANTES "
                                                        "ORIGINADOS POR UN PEDIDO!"),
                                     vbInformation, QStringLiteral("AVISO AL OPERADOR"));
                // Checked at the final validation as well as on entry, so a document invoiced
                // while it was open for change is still refused.
                QString tcV, claveV;
                if (vinculo(TC, Suc, Nro, Let, tcV, claveV))
                    c.rechazar(QStringLiteral("El Comprobante ya fue Facturado... ") + claveV);
            }
        }
        // Stands outside the sigue block because an order being typed has cleared sigue, and these
        // checks must still run for it.
        if (v.f.mModificacionPedidos) {
            if (!validando)
                cargaComprobante(TC, id, v.f.mModificacionPedidos);
            ADODB::Recordset prep;
            {
                QString sql = QStringLiteral(
                    "SELECT IdPreparacion FROM MV_PREPARACION_DETALLES WHERE TC = ? AND IDCOMPROBANTE = ?");
                gDB_Dll().AbrirRecordsetConParametros(sql, prep, {Valor(TC), Valor(id)});
            }
            // The preparation number is copied out before the recordset is closed, since the
            // refusal that shows it comes afterwards.
            QString preparacion;
            const bool preparado = prep.State() == ADODB::adStateOpen && !prep.Eof();
            if (preparado)
                preparacion = textoRecortadoColumnaBuscada(prep, "IdPreparacion");
            gDB_Dll().CierraRecordset(prep);
            if (preparado)
                c.rechazar(
                    QStringLiteral("El Comprobante se encuentra en la preparacion de pedidos numero ") +
                    preparacion + QStringLiteral(" No se puede modificar pedidos preparados"));
            QString tcV, claveV;
            if (vinculo(TC, Suc, Nro, Let, tcV, claveV))
                c.rechazar(QStringLiteral("El Comprobante ya fue procesado en el comprobante... ") + tcV +
                           QStringLiteral(" ") + claveV);
        }
    } else {
        // A change needs a stored document. For a new one, a key that is free here can still be
        // taken in the VAT book, which the service looks up.
        if (modificacion)
            c.rechazar(QStringLiteral("El Comprobante no existe!!!"));
        if (servicios.ObtieneImportesLibroIVA && servicios.ObtieneImportesLibroIVA(TC, Suc, Nro, Let))
            c.rechazar(QStringLiteral("El Comprobante ya fue Cargado!!!"));
    }

    // Reached only by a key that passed, so the letter comparison above is made against the last
    // accepted letter, not the last typed one.
    estado.mUltimaLetra = valor;
    if (!validando) {
        // Admission is asked while the document is being entered, not at the final validation. It
        // receives c, so it can refuse the call itself. The plugged-in service comes before the
        // installed sale-condition branches.
        if (servicios.AdmisionFiscal) {
            servicios.AdmisionFiscal(c, Suc, Nro);
        } else if (const auto condicion = RamasCondicionLista::instaladas(v)) {
            condicion->AdmisionFiscal(c, Suc, Nro);
        }
    }
}

// Offers to move a stored invoice out of the way of the number the electronic service proposes.
// False is returned only when the operator agreed and the move failed, and only then is Mensaje
// written.
bool RamasNumero::RenumeraPorElectronica(const QString &TC, const QString &Sucursal, const QString &Numero,
                                         const QString &Letra, QString &Mensaje)
{
    try {
        ADODB::Recordset rs;
        {
            QString sql =
                QStringLiteral("SELECT TC FROM V_MV_CPTE_ELECTRONICOS WHERE TC = ? AND IDCOMPROBANTE = ?");
            gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(TC), Valor(Sucursal + Numero + Letra)});
        }
        const bool registrado = rs.State() == ADODB::adStateOpen && !rs.Eof();
        gDB_Dll().CierraRecordset(rs);
        // The stored document is itself registered as electronic, so it keeps its number and no
        // question is asked.
        if (registrado)
            return true;
    } catch (const ErrorVB &) {
        // The data layer has shown a failed read; the question below is asked.
    }
    const QString pregunta =
        QStringLiteral("Atención, el comprobante ") + TC + QStringLiteral(" ") + Sucursal +
        QStringLiteral(" ") + Numero + QStringLiteral(" ") + Letra +
        QStringLiteral(" ya se encuentra registrado,") +
        QStringLiteral(
            "No podra continuar haste resolver este inconveniente, -Desea que el Sistema renumere "
            "automaticamente el comprobante existente, para poder utilizar el numero propuesto por "
            "la electronica...?");
    // Declining counts as true, with Mensaje untouched; the caller then treats the key as still
    // taken.
    if (Dialogos::MsgBox(pregunta, vbYesNo + vbQuestion, QStringLiteral("AVISO AL OPERADOR!")) != vbYes)
        return true;
    QString motivo;
    bool ok = false;
    try {
        // With no service plugged in, ok stays false and the message carries no reason. The number
        // and letter are kept and only the point of sale changes: "0005" moves to "1005", and
        // "1005" to "1006".
        ok = servicios.GeneraFacturaEnBaseAOtra &&
             servicios.GeneraFacturaEnBaseAOtra(TC, Sucursal, Numero, Letra,
                                                SucursalRenumerada(Sucursal, true), Numero, Letra, motivo);
    } catch (const ErrorVB &e) {
        // A database error becomes the reason in the message, so the caller refuses in the usual
        // way instead of receiving the exception.
        motivo = e.Description;
    }
    if (!ok)
        Mensaje = QStringLiteral("No se pudo renumerar el Comprobante ") + TC + QStringLiteral(" ") +
                  Sucursal + Numero + Letra + (motivo.isEmpty() ? QString() : CR + motivo);
    return ok;
}

} // namespace Ventas
