/*
 * Validates the account typed into a sales document's header and, while the document is being
 * edited, fills the header with that customer's or supplier's data. ValidacionCampos calls Cuenta
 * through branch 5. Cuenta blanks the header for an empty value or hands the value to resolver,
 * which tries the accounts view, then the account tables, then a document number. The row found
 * stays open in registro, and the refusal checks and the header load read it from there, so they
 * must follow a successful look-up. Both outcomes end in colaComun, which reprices, remembers the
 * account and sets the classification colour.
 */
#include "sales/encabezado/rama_cuenta.h"

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "document/servicios/tipos_documento.h"
#include "lookup/lib_clscons3.h"
#include "platform/errorvb.h"
#include "platform/estado_global.h"
#include "platform/textos.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "sales/comun/soporte_validacion.h"
#include "sales/encabezado/encabezado_ventas.h"
#include "sales/encabezado/rama_condicion_lista.h"
#include "sales/encabezado/servicios_encabezado.h"
#include "startup/carga_configuracion.h"
#include "util/formato.h"

#include <algorithm>
#include <QHash>

namespace ModGlobal {
// Emptied whenever CUENTA is validated during editing, so a value obtained for the previous
// customer does not carry over; final validation leaves it as it is.
KD_GLOBAL(QString, gAlicPercepcionIIBB);
} // namespace ModGlobal

namespace Ventas {

namespace {

using AyudasVentas::CR;
using AyudasVentas::CRLF;
using AyudasVentas::igual;

// Shown by resolver when neither the code nor a document number leads to an account and the quick
// customer entry is not an option.
QString mensajeValidez()
{
    return QStringLiteral("Atención, para que la cuenta sea valida se debe cumplir que:") + CR + CR +
           QStringLiteral("* La CUENTA existe") + CR + QStringLiteral("* La CUENTA es un CLIENTE") + CR +
           QStringLiteral("* La cuenta tiene datos adicionales") + CR + CR +
           QStringLiteral("Verifique los datos y vuelva a intentarlo!!!");
}

// A column of the record; a column the record does not carry reads as Null (the chart's accounts
// have no seller, the customers view no blocked flag in every database).
Valor valorColumnaBuscada(ADODB::Recordset &rs, const char *nombre)
{
    const QString n = QString::fromLatin1(nombre);
    // The first matching name wins. That matters for the join in resolver, which selects all the
    // columns of two tables: a name present in both, such as Codigo, is read from MA_CUENTAS
    // because it is listed first.
    for (int i = 0; i < rs.FieldCount(); ++i)
        if (igual(rs.Fields(i).Name(), n))
            return rs.Fields(i).Value();
    return Valor::Null();
}
// The same as text, a null as empty text.
QString textoColumnaBuscada(ADODB::Recordset &rs, const char *nombre)
{
    return ToziJix2::ValorNoNulo(valorColumnaBuscada(rs, nombre)).textoNoNulo();
}
using AyudasVentas::abierto;

} // namespace

// Reads a colour written the VB way, in hexadecimal with &H or in plain decimal. "&HFF&" gives 255
// and "&H8000000F" gives 2147483663, which does not fit a signed 32-bit integer, hence the qint64.
// Empty or unreadable text raises error 13.
qint64 ColorDeTexto(const QString &textoColor)
{
    QString t = textoColor.trimmed();
    bool ok = false;
    qint64 n = 0;
    if (t.startsWith(QStringLiteral("&H"), Qt::CaseInsensitive)) {
        t = t.mid(2);
        // VB may close a hexadecimal literal with an ampersand, which toLongLong would refuse.
        if (t.endsWith(u'&'))
            t.chop(1);
        n = t.toLongLong(&ok, 16);
    } else {
        // Decimal text goes through a double, so forms such as "1e3" are accepted too before CLng
        // makes a whole number of it.
        const double d = t.toDouble(&ok);
        if (ok)
            n = Valor(d).CLng();
    }
    if (!ok)
        throw ErrorVB(13, QStringLiteral("No coinciden los tipos"));
    return n;
}

// Only a reference is kept, so the ValidacionCampos must outlive this object.
RamaCuenta::RamaCuenta(ValidacionCampos &validacion) : v(validacion)
{
}

// The callback captures the shared pointer by value, so the branch lives at least as long as the
// callback does, even if the caller drops the returned pointer.
std::shared_ptr<RamaCuenta> RamaCuenta::instalar(ValidacionCampos &v)
{
    auto r = std::make_shared<RamaCuenta>(v);
    v.registrarRama(5, [r](LlamadaCampo &c) { r->Cuenta(c); });
    return r;
}

// Hands out the live text of a header box, so assigning to the result changes the header. The
// reference points into txtfields and holds only while that vector is not resized. An unknown
// field name raises error 9 instead of returning an empty text.
QString &RamaCuenta::caja(const QString &dataField)
{
    const int i = v.f.IndiceCampo(dataField);
    if (i < 0)
        throw ErrorVB(9, QStringLiteral("El subíndice está fuera del intervalo"));
    return v.f.txtfields[std::size_t(i)].Text;
}

// Reads a setting through the reader given to the validation, or through a default LectorCfg when
// there is none.
QString RamaCuenta::ajuste(const QString &clave) const
{
    return v.cfg ? v.cfg(clave) : LectorCfg()(clave);
}

// ---- The branch ----------------------------------------------------------------------------

void RamaCuenta::Cuenta(LlamadaCampo &c)
{
    EstadoVentas &f = v.f;
    // The state is refreshed from outside before anything reads it; the guard below is the other
    // half of the exchange.
    if (actualizaEstado)
        actualizaEstado(estado);
    // The destructor hands the state back on every way out of Cuenta, including an exception
    // thrown by a refusal deeper down. Since destructors are noexcept by default, devuelveEstado
    // must not let an exception escape.
    struct Devuelve {
        RamaCuenta &r;
        ~Devuelve()
        {
            if (r.devuelveEstado)
                r.devuelveEstado(r.estado);
        }
    } devuelve{*this};
    // Copied before the look-up, so colaComun judges the text the user entered even if the field
    // value changes meanwhile.
    const QString textoInicial = c.valores.ValorCampo;
    if (igual(c.valores.DataField, QStringLiteral("CUENTA")) && !f.mValidacionFinal)
        ModGlobal::gAlicPercepcionIIBB.clear();

    QString codigo;
    if (c.valores.ValorCampo.isEmpty()) {
        // Emptying the account wipes the header, but emptying only SUCURSALCUENTA does not, and
        // final validation never wipes a document about to be accepted. The code stays empty on
        // this path, which makes colaComun skip the pending bonuses and the colour.
        if (!igual(c.valores.DataField, QStringLiteral("SUCURSALCUENTA")) && !f.mValidacionFinal) {
            if (servicios.Blanquea_Encabezado)
                servicios.Blanquea_Encabezado();
            else
                Blanquea_Encabezado(f);
        }
    } else {
        codigo = resolver(c);
    }
    // Reached for an empty value as well as for an accepted one; a refusal that throws in resolver
    // bypasses it.
    colaComun(c, codigo, textoInicial);
}

// The account checks, the look-up by its roads and the accepted account. Returns the
// account code of the look-up.
QString RamaCuenta::resolver(LlamadaCampo &c)
{
    EstadoVentas &f = v.f;
    const bool validando = f.mValidacionFinal;
    const bool esCuenta = igual(c.valores.DataField, QStringLiteral("CUENTA"));
    bool segundaVuelta = false;
    // Runs at most twice: the second pass happens only when a document number was translated into
    // an account code, and it repeats the checks below on that code.
    for (;;) {
        // Final validation keeps the mark left by the editing pass; only a new look-up during
        // editing starts afresh.
        if (!validando)
            estado.mCreditoExcedido = false;
        // In this mode the account is not the user's choice: ValidaPedidoCD overwrites the box
        // with mCuentaCtroDist, and what is checked is the destination unit. A missing destination
        // is refused only at final validation, but one equal to the user's own unit is refused at
        // any time.
        if (f.mSoloNotasPedidoCD) {
            if (esCuenta) {
                ValidaPedidoCD();
                if (gUnegocioDestino.isEmpty() && validando)
                    c.rechazar(QStringLiteral(
                        "Debe seleccionar la Unidad de Negocio a quien le realiza el Pedido/transferencia"));
                if (igual(estado.mUnidadNegocio.trimmed(), gUnegocioDestino.trimmed()))
                    c.rechazar(
                        QStringLiteral("Debe seleccionar una Unidad de Negocio distinta a la del usuario ") +
                        ModGlobal::gUsuarioLogeado);
            } else {
                // For a field other than CUENTA only the branch is set again, from the record of
                // the current business unit, so a typed branch does not survive in this mode.
                caja(QStringLiteral("SucursalCuenta")) =
                    gDB_Dll()
                        .DatosTabla(QStringLiteral("v_ta_unidadnegocio"), ModGlobal::gUnidadNegocio,
                                    QStringLiteral("sucursalcuenta"), QStringLiteral("Codigo"), Valor(8),
                                    QString(), true, false)
                        .textoNoNulo();
            }
        } else if (igual(caja(QStringLiteral("Cuenta")).trimmed(), estado.mCuentaCtroDist.trimmed())) {
            // Outside the order mode, the distribution centre's account is accepted only when an
            // existing document is being modified. The flag then makes CargaClienteEncabezado
            // prefer the customer's transfer price list.
            if (f.mModificacionFacturas) {
                f.mRemitoTransferencia = true;
            } else {
                f.mRemitoTransferencia = false;
                c.rechazar(QStringLiteral("Cuenta Reservada para Pedidos de Reposicion y Transferencias"));
            }
        }

        // The look-up in the view.
        QString codigo = caja(QStringLiteral("Cuenta"));
        // The branch number matters only to an installed ExisteCliPro service; the built-in query
        // in existeCliPro searches by code alone.
        const int sucursal = Valor(Valor::Val(caja(QStringLiteral("SucursalCuenta")))).CLng();
        // The code is passed by reference and may come back in its stored spelling, so from here
        // on the local variable is used and not the box.
        if (existeCliPro(codigo, sucursal)) {
            cuentaEnVista(c, codigo);
            aceptada();
            return codigo;
        }

        // The account tables without the view.
        gDB_Dll().CierraRecordset(registro);
        // The inner join leaves out an account without a MA_CUENTASADIC row, in line with the
        // "datos adicionales" condition of mensajeValidez. The Razon_Social alias gives the
        // description the name under which a customer's name can be looked up.
        QString sql = QStringLiteral("SELECT MA_CUENTAS.*, MA_CUENTASADIC.*, MA_CUENTAS.DESCRIPCION AS "
                                     "Razon_Social FROM MA_CUENTAS INNER JOIN MA_CUENTASADIC ON "
                                     "MA_CUENTAS.Codigo = MA_CUENTASADIC.Codigo WHERE MA_CUENTAS.Codigo = ?");
        gDB_Dll().AbrirRecordsetConParametros(sql, registro, {Valor(codigo)});
        if (abierto(registro) && !registro.Eof()) {
            cuentaFueraDeVista(c, codigo);
            aceptada();
            return codigo;
        }

        // A customer's document number. The restart runs once; a second miss goes on as
        // a number that matches nobody.
        if (!segundaVuelta) {
            // The box is overwritten even on a miss, when it becomes empty. On a hit the loop
            // starts again, so the found code goes through the reserved-account check and both
            // look-ups like a typed one.
            caja(QStringLiteral("Cuenta")) = buscaCuentaPorDocumento(c.valores.ValorCampo);
            if (!caja(QStringLiteral("Cuenta")).trimmed().isEmpty()) {
                segundaVuelta = true;
                continue;
            }
        }
        // Only a document number goes on to the quick customer entry, as the number it looks up; a
        // code of no account is refused before the header is touched.
        if (validando || c.valores.ValorCampo == ModGlobal::gTituloClientes ||
            !esNumeroDeDocumento(c.valores.ValorCampo))
            c.rechazar(mensajeValidez());
        // Copies every box before the quick entry touches them. The account box was already
        // overwritten by the document search, which is why a cancel restores that one separately
        // through cuentaAntesDeTeclear.
        std::vector<QString> antes;
        for (const CampoEncabezado &campo : f.txtfields)
            antes.push_back(campo.Text);
        // A number typed over the customer the header shows is another customer: the quick entry
        // gets the number alone, none of the shown customer's data (the header gets it back on
        // a cancel, from `antes`).
        if (!estado.mCuentaAnterior.trimmed().isEmpty() &&
            !caja(QStringLiteral("Nombre")).trimmed().isEmpty())
            for (const char *dato : {"Nombre", "DOMICILIO", "LOCALIDAD", "DOCUMENTOTIPO", "CODIGOPOSTAL"})
                if (const int i = f.IndiceCampo(QLatin1String(dato)); i >= 0)
                    f.txtfields[std::size_t(i)].Text.clear();
        // The quick entry starts from the account named in the settings, with the typed text moved
        // to the document number box.
        caja(QStringLiteral("Cuenta")) = ajuste(QStringLiteral("CuentaConsunmidorFinal")).trimmed();
        caja(QStringLiteral("DOCUMENTONUMERO")) = c.valores.ValorCampo;
        // Only a false result counts as a cancel. With no service installed the condition is
        // false, and the header is accepted with the account and number just set.
        if (servicios.MnuClienteAfip_Click && !servicios.MnuClienteAfip_Click()) {
            // Cancelled: the header as it stood before the number was typed, the account box
            // showing the customer the document had (or the blank document's heading), and the
            // document not taken into editing. The box keeps the focus for another account.
            for (std::size_t i = 0; i < f.txtfields.size() && i < antes.size(); ++i)
                f.txtfields[i].Text = antes[i];
            caja(QStringLiteral("Cuenta")) = cuentaAntesDeTeclear();
            // aceptada follows below without a return in between, so terminarEnSilencio is relied
            // on to leave this function.
            f.mHayError = true;
            c.terminarEnSilencio();
        }
        aceptada();
        return codigo;
    }
}

// Drops hyphens, slashes, dots and spaces and asks for digits only: "20-12345678-3" becomes
// "20123456783" and passes, while "A123" fails. A backslash is not dropped here, although
// buscaCuentaPorDocumento does drop it, so such a text can find a customer but cannot open the
// quick entry.
bool RamaCuenta::esNumeroDeDocumento(const QString &texto)
{
    QString limpio = texto;
    for (const QChar ch : {u'-', u'/', u'.', u' '})
        limpio.remove(ch);
    return Textos::todoDigitos(limpio);
}

// Chooses what the account box shows after a cancelled quick entry, taking the first that applies:
// the account noted on entering the field, the last accepted one, or the heading of the view in
// use.
QString RamaCuenta::cuentaAntesDeTeclear()
{
    if (!v.f.mCuentaAlEntrar.trimmed().isEmpty())
        return v.f.mCuentaAlEntrar;
    // Not noted: the header shows the last accepted customer while its name is there; a blank
    // document shows the customers' heading.
    if (!estado.mCuentaAnterior.trimmed().isEmpty() && !caja(QStringLiteral("Nombre")).trimmed().isEmpty())
        return estado.mCuentaAnterior;
    const bool proveedor = igual(v.f.mVistaCuentas, QStringLiteral("VT_PROVEEDORES"));
    return (proveedor ? ModGlobal::gTituloProveedores : ModGlobal::gTituloClientes).trimmed();
}

// On success registro stays open on the found row, which the callers go on to read, so a
// replacement service has to fill it as well. The code may be rewritten through the reference.
bool RamaCuenta::existeCliPro(QString &codigo, int sucursal)
{
    // The recordset is a member reused by each look-up, so the previous customer's row is closed
    // first.
    gDB_Dll().CierraRecordset(registro);
    if (servicios.ExisteCliPro)
        return servicios.ExisteCliPro(v.f.mVistaCuentas, codigo, sucursal, registro);
    // The view's name is the form's own, never typed.
    QString sql = QStringLiteral("SELECT * FROM ") + v.f.mVistaCuentas +
                  QStringLiteral(" WHERE LTRIM(RTRIM(CODIGO)) = ?");
    // Both sides are trimmed, so padding in the stored code or in the typed one does not prevent a
    // match. Only the code can be a parameter; a view name has to be part of the text.
    gDB_Dll().AbrirRecordsetConParametros(sql, registro, {Valor(codigo.trimmed())});
    if (!abierto(registro) || registro.Eof())
        return false;
    // The code as stored, whatever the letter case it was typed in.
    codigo = textoColumnaBuscada(registro, "CODIGO");
    return true;
}

// Searches the customers by number in three spellings: as typed, without separators, and
// hyphenated. It reads VT_CLIENTES even when the form works with suppliers, and returns an empty
// text when nobody matches.
QString RamaCuenta::buscaCuentaPorDocumento(const QString &numero)
{
    if (servicios.BuscaCuentaPorDocumento)
        return servicios.BuscaCuentaPorDocumento(numero);
    QString limpio = numero;
    for (const QChar ch : {u'-', u'/', u'\\', u'.', u' '})
        limpio.remove(ch);
    QString guiones = limpio;
    // Eleven characters are split 2-8-1: "20/12345678/3" is cleaned to "20123456783" and becomes
    // "20-12345678-3". For other lengths the third spelling just repeats the second.
    if (limpio.size() == 11)
        guiones = limpio.left(2) + u'-' + limpio.mid(2, 8) + u'-' + limpio.right(1);
    ADODB::Recordset rs;
    QString sql = QStringLiteral("SELECT CODIGO FROM VT_CLIENTES WHERE NUMERO_DOCUMENTO = ? OR "
                                 "NUMERO_DOCUMENTO = ? OR NUMERO_DOCUMENTO = ?");
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(numero), Valor(limpio), Valor(guiones)});
    QString codigo;
    // If several customers share the number, the first row returned is taken; the query sets no
    // order.
    if (abierto(rs) && !rs.Eof())
        codigo = textoColumnaBuscada(rs, "CODIGO");
    gDB_Dll().CierraRecordset(rs);
    return codigo;
}

// Blocked and reserved accounts, on both roads. The blocked flag is read leniently on both (any
// text but empty, "FALSE", "FALSO", "0", "NO" and "N" blocks), so one flag means the same for every
// account.
void RamaCuenta::refusaBloqueadaOReservada(LlamadaCampo &c)
{
    // A record without a BLOQUEO column reads as empty text and so is not blocked.
    if (ModGlobal::TextoABooleano(textoColumnaBuscada(registro, "BLOQUEO"), true))
        c.rechazar(QStringLiteral("La cuenta ") + c.valores.ValorCampo +
                   QStringLiteral(" se encuentra BLOQUEADA."));
    // The box already holds the stored code here, because both callers write it before this check;
    // the user's permission is asked for that code and not for the typed text.
    const QString cuenta = caja(QStringLiteral("Cuenta"));
    if (v.servicios.CuentaHabilitadaUsuario &&
        !v.servicios.CuentaHabilitadaUsuario(ModGlobal::gUsuarioLogeado, cuenta))
        c.rechazar(QStringLiteral("La Cuenta: ") + cuenta + QStringLiteral(" está reservada."));
}

// A user limited to his seller's customers takes no other customer, whichever road found it.
void RamaCuenta::refusaVendedor(LlamadaCampo &c)
{
    // A user without a seller code is not limited to any customers.
    if (estado.mVendedorUsuario.trimmed().isEmpty())
        return;
    const QString vendedor = textoColumnaBuscada(registro, "IdVendedor");
    // The comparison is exact, without trimming or ignoring case. An account with no seller reads
    // as empty and is therefore refused to a user who has one.
    if (vendedor == estado.mVendedorUsuario)
        return;
    c.rechazar(
        QStringLiteral("Atención, La CUENTA ") + v.f.txtfields[0].Text +
        QStringLiteral(" no esta asignado a su codigo de vendedor ") + CR +
        QStringLiteral("-Puede ingresar al cliente ((Archivos/Maestros/Clientes)) y asignarle su codigo de "
                       "vendeodor, o ingresar a su usuario (Archivos/Autorizacion de tareas) y quitar el "
                       "codigo de vendedor.") +
        CR + QStringLiteral("Verifique los datos y vuelva a intentarlo!!!"));
}

// The account found in the view.
void RamaCuenta::cuentaEnVista(LlamadaCampo &c, const QString &codigo)
{
    EstadoVentas &f = v.f;
    const bool validando = f.mValidacionFinal;
    // Set before the checks because the credit step below and CargaClienteEncabezado both depend
    // on it.
    estado.mEsProveedor = igual(f.mVistaCuentas, QStringLiteral("VT_PROVEEDORES"));
    caja(QStringLiteral("Cuenta")) = codigo;
    refusaBloqueadaOReservada(c);
    // Credit is not looked at for type NC or for suppliers. The balance text is reset first, so an
    // old customer's balance is not left showing.
    if (f.FNTC() != u"NC" && !estado.mEsProveedor) {
        if (!validando)
            estado.mSaldoCliente = QStringLiteral("No Obtenido");
        if (v.servicios.CreditoExcedido)
            v.servicios.CreditoExcedido(codigo);
    }
    // Comes before the header load, so a customer refused here has not yet replaced the data on
    // screen.
    refusaVendedor(c);
    if (!validando) {
        if (servicios.MuestraAlertasCliente)
            servicios.MuestraAlertasCliente(c.valores.ValorCampo);
        CargaClienteEncabezado(c);
        // The services called during the load can signal failure through mHayError instead of
        // throwing, so the flag is checked after the call.
        if (f.mHayError)
            c.rechazar(c.valores.MensajeCampo);
        QString mensaje = c.valores.MensajeCampo;
        // Works on a copy of the message but on the real ClaveAplicada, which is emptied when the
        // account has changed.
        CampoValida5(estado.mCuentaAnterior, c.valores.ClaveAplicada, mensaje);
        if (f.mHayError)
            c.rechazar(mensaje);
    }
    // The filter is called during editing too, and only its refusal waits for final validation;
    // testing validando first would drop the editing call.
    const bool vencidos = servicios.FiltroCptesVencidos && servicios.FiltroCptesVencidos();
    if (vencidos && validando)
        c.rechazar(QStringLiteral("No puede Facturar con Comprobantes Vencidos"));
}

// An account of the chart that the view does not hold.
void RamaCuenta::cuentaFueraDeVista(LlamadaCampo &c, const QString &codigo)
{
    EstadoVentas &f = v.f;
    // Here the supplier status comes from the code and not from the view: one beginning with 2 is
    // a supplier's, unless it equals one of the two bonus accounts in the settings. "21101" is
    // thus a supplier when neither setting holds it.
    estado.mEsProveedor = codigo.startsWith(u'2') &&
                          codigo != ajuste(QStringLiteral("BONOSCuentaADebitar")) &&
                          codigo != ajuste(QStringLiteral("BONOSCuentaAAcreditar"));
    caja(QStringLiteral("Cuenta")) = codigo;
    refusaBloqueadaOReservada(c);
    refusaVendedor(c);
    // Unlike the road through the view, the alerts are shown at final validation as well.
    if (servicios.MuestraAlertasCliente)
        servicios.MuestraAlertasCliente(c.valores.ValorCampo);
    if (!f.mValidacionFinal) {
        CargaClienteEncabezado(c);
        if (f.mHayError)
            c.rechazar(c.valores.MensajeCampo);
    }
}

// The account accepted: editing state, numbering, discount limits.
void RamaCuenta::aceptada()
{
    EstadoVentas &f = v.f;
    // The branch's own service takes precedence; the form's hook is used only when there is none.
    if (servicios.DetalleOn)
        servicios.DetalleOn(true);
    else if (f.seams.DetalleOn)
        f.seams.DetalleOn(true);
    if (!f.mValidacionFinal)
        f.txtfields[0].Enabled =
            AjusteSi(v.cfg ? v.cfg : LectorCfg(), QStringLiteral("ModificaCuentaEnFacturador"));
    // A loaded order, marked by mNPCargada, keeps its number and the discount limits already in
    // force; so does final validation.
    if (!f.mValidacionFinal && !estado.mNPCargada) {
        if (v.servicios.AsignarNumeroComprobante)
            v.servicios.AsignarNumeroComprobante(false);
        ModGlobal::gMaxDto = ToziJix2::TextoAMoneda(ajuste(QStringLiteral("MaxDto")).trimmed());
        ModGlobal::gMaxDtoProforma =
            ToziJix2::TextoAMoneda(ajuste(QStringLiteral("MaxDtoProforma")).trimmed());
    }
}

// The common tail of an accepted or an empty value.
void RamaCuenta::colaComun(LlamadaCampo &c, const QString &codigo, const QString &textoInicial)
{
    EstadoVentas &f = v.f;
    const bool validando = f.mValidacionFinal;
    const bool esCuenta = igual(c.valores.DataField, QStringLiteral("CUENTA"));
    // The condition branch is optional: the pointer is null when it was not installed, and its tax
    // admission step is then skipped.
    const std::shared_ptr<RamasCondicionLista> condicion = RamasCondicionLista::instaladas(v);
    if (esCuenta && condicion)
        condicion->AdmisionFiscal(c);
    if (estado.AutoFacturaAdicionales && !validando && servicios.VerAutoFacturaAdicionales)
        servicios.VerAutoFacturaAdicionales();
    if (!validando && !codigo.trimmed().isEmpty() && f.FNTC() == u"FC" && servicios.VerBonosPendientes)
        servicios.VerBonosPendientes();

    const QString anterior = estado.mCuentaAnterior.trimmed();
    // Compares with the account accepted last time, so it has to run before mCuentaAnterior is
    // updated below. The first account of a document has nothing to compare with and triggers no
    // repricing.
    if (esCuenta && !anterior.isEmpty() && !igual(f.txtfields[0].Text.trimmed(), anterior)) {
        const int clase = Valor(Valor::Val(caja(QStringLiteral("clasepr")))).CInt();
        const QString tc = f.FNTC();
        // A document built on an RM and issued as FC, FP or TKFC is totalled again without asking.
        // In the other cases the user is asked, and only if the grids hold data.
        if (igual(f.lblTC.trimmed(), QStringLiteral("RM")) && (tc == u"FC" || tc == u"FP" || tc == u"TKFC")) {
            preciosLineas().TotalizarDetalleArticulos(false, clase, c.valores.ListaPrecio);
        } else if (servicios.GrillasTienenDatos && servicios.GrillasTienenDatos()) {
            // The second button is the default, so pressing Enter answers No and keeps the current
            // prices.
            const int r = Dialogos::MsgBox(
                QStringLiteral("Atencion, ha cambiado de lista de precios... ") + CRLF +
                    QStringLiteral(
                        "DESEA QUE EL SISTEMA RECALCULE LOS PRECIOS SEGUN LISTA, CONDICION DE VENTA, "
                        "ETC.. DE LA CUENTA ACTUAL?"),
                vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("AVISO AL OPERADOR"));
            if (r == vbYes)
                preciosLineas().TotalizarDetalleArticulos(!validando, clase, c.valores.ListaPrecio);
        }
    }
    if (servicios.HabilitaReposicion)
        servicios.HabilitaReposicion();
    // Uses the text as it was on entry, so an emptied account does not open this step.
    if (!textoInicial.trimmed().isEmpty() && !validando && servicios.FacturacionXCuentayOrden)
        servicios.FacturacionXCuentayOrden();
    if (esCuenta) {
        // From here on this account is the reference for the next change; an emptied box is stored
        // as well, which makes the next account count as a first one.
        estado.mCuentaAnterior = f.txtfields[0].Text;
        // The form id passes through TextoAMoneda, so the filter receives the text of a number and
        // not the raw field. The mark to close after saving is set even if no TomaPedidos service
        // exists.
        if (f.mSoloNotasPedidoCD && !estado.gIdForm.trimmed().isEmpty() && !validando) {
            if (servicios.TomaPedidos)
                servicios.TomaPedidos(QStringLiteral("  where IdFormPedido = ") +
                                      ToziJix2::TextoAMoneda(estado.gIdForm).texto());
            estado.gCerrarTrasGrabar = true;
        }
    }
    QString color;
    // The colour starts empty, so an account without a classification gets the default one.
    Clasifica(codigo, color);
}

// ---- The customer record -----------------------------------------------------------------------

void RamaCuenta::CargaClienteEncabezado(LlamadaCampo &c)
{
    // Loads the header from the row in registro, whichever road found it. The order matters: boxes
    // first, then the checks that read them, then the defaults, and last the validations that
    // build on those.
    EstadoVentas &f = v.f;
    ADODB::Recordset &rs = registro;
    const QString dataField = c.valores.DataField;

    // With type TK, a customer whose Iva is not 3 moves the document to TKFC; a missing or empty
    // Iva does so too. The item is added to the list only once, with 30 spaces between the caption
    // and the type code.
    if (f.FNTC() == u"TK" && textoColumnaBuscada(rs, "Iva").trimmed() != u"3") {
        const QString item = QStringLiteral("Ticket Factura") + QString(30, u' ') + QStringLiteral("TKFC");
        if (!f.CmbTC.contains(item))
            f.CmbTC << item;
        f.SeleccionaTC(int(f.CmbTC.indexOf(item)));
    }
    if (f.lblTC == u"RM") {
        ADODB::Recordset remito;
        QString sql = QStringLiteral(
            "SELECT Cuenta FROM v_mv_cpte WHERE TC = 'RM' AND LTRIM(RTRIM(idcomprobante)) = ?");
        gDB_Dll().AbrirRecordsetConParametros(sql, remito, {Valor(c.valores.ClaveAplicada.trimmed())});
        QString cuentaRemito;
        if (abierto(remito) && !remito.Eof())
            cuentaRemito = textoColumnaBuscada(remito, "Cuenta").trimmed();
        gDB_Dll().CierraRecordset(remito);
        // When the account is the one of the applied RM, nothing below runs and the header keeps
        // what it already shows.
        if (caja(QStringLiteral("Cuenta")) == cuentaRemito)
            return;
    }

    if (servicios.AsignaDatosclienteTXT)
        servicios.AsignaDatosclienteTXT(rs);
    if (servicios.ConfirmaCondicionVenta)
        servicios.ConfirmaCondicionVenta();
    estado.mCuentaPrincipal = textoColumnaBuscada(rs, "cuentaprincipal");
    // Formatting with four decimals rounds the discount before it becomes money: 12.34567 turns
    // into "12.3457".
    estado.mDescuentoCliente = Moneda::desdeTexto(
        QString::number(ToziJix2::TextoADoble(textoColumnaBuscada(rs, "Descuento")), 'f', 4));
    if (servicios.UsarDomicilioFiscal)
        servicios.UsarDomicilioFiscal(rs);
    else
        UsarDomicilioFiscal(f, rs);
    const std::function<bool(const QString &, const QString &)> validaCuit =
        v.servicios.ValidaCuit ? v.servicios.ValidaCuit : &ModGlobal::ValidaCuit;
    // Checks the boxes and not the record, so it must stay after the steps that fill the header.
    if (!validaCuit(caja(QStringLiteral("DOCUMENTONUMERO")), caja(QStringLiteral("DOCUMENTOTIPO"))))
        c.rechazar(QStringLiteral("Numero de CUIT/CUIL incorrecto!") + CRLF +
                   QStringLiteral("Corrija estos datos y vuelva a intentarlo"));

    if (!estado.mEsProveedor) {
        // With an applied document the seller already in the header is kept.
        if (c.valores.ClaveAplicada.trimmed().isEmpty())
            caja(QStringLiteral("IdVendedor")) = textoColumnaBuscada(rs, "IdVendedor").trimmed();
        const QString listaTransferencia = textoColumnaBuscada(rs, "idlistarmtrf").trimmed();
        // For a transfer with idlistarmtrf "7" and idLista "2" the list is 7. Without a transfer,
        // or with idlistarmtrf empty, it is 2.
        if ((f.mRemitoTransferencia || f.mSoloNotasPedidoCD) && !listaTransferencia.isEmpty())
            caja(QStringLiteral("IdLista")) = listaTransferencia;
        else
            caja(QStringLiteral("IdLista")) = textoColumnaBuscada(rs, "idLista").trimmed();
        if (v.servicios.CargarDeposito)
            v.servicios.CargarDeposito();
        if (caja(QStringLiteral("IdMotivoVta")).trimmed().isEmpty())
            caja(QStringLiteral("IdMotivoVta")) = ajuste(QStringLiteral("MotivoVadozaDefault"));
        const Valor sinOC = valorColumnaBuscada(rs, "FCC_Sin_OC");
        // A null or missing column leaves the check box as it was instead of clearing it.
        if (estado.ChkRepartoDisponible && !sinOC.esNull())
            estado.ChkReparto = sinOC.CBool() ? 1 : 0;
    }
    // Placed after the default reason above so that an advance invoice replaces it, even one
    // already filled in.
    if (!f.mValidacionFinal && f.mEsFacturaAnticipo)
        caja(QStringLiteral("IdMotivoVta")) = ajuste(QStringLiteral("MotivoVadozaAnticipo"));
    if (servicios.OtrosDatos)
        servicios.OtrosDatos();

    // A null or missing column counts as an active account.
    const Valor baja = valorColumnaBuscada(rs, "Dada_De_Baja");
    if (!baja.esNull() && baja.CBool())
        c.rechazar(QStringLiteral("La cuenta informada se encuentra cancelada o bloqueada!") + CRLF +
                   QStringLiteral("Corrija estos datos y vuelva a intentarlo"));

    if (textoColumnaBuscada(rs, "Iva").trimmed() == u"7") {
        ChkCambiar(f, 1);
    } else {
        // The general change comes first; the three flags are then raised one by one, only where
        // the record holds a non-zero value.
        ChkCambiar(f, 0);
        if (Valor::Val(textoColumnaBuscada(rs, "ExentoIvaServicios")) != 0)
            f.ChkServiciosExentos = 1;
        if (Valor::Val(textoColumnaBuscada(rs, "ExentoIvaArticulos")) != 0)
            f.ChkInsumosExentos = 1;
        if (Valor::Val(textoColumnaBuscada(rs, "ExentoIvaotros")) != 0)
            f.ChkOtrosExentos = 1;
    }
    // Has to precede SubrutinaCondicionVenta, which then finds a condition in the box.
    if (caja(QStringLiteral("IDCOND_CPRA_VTA")).trimmed().isEmpty())
        caja(QStringLiteral("IDCOND_CPRA_VTA")) = QStringLiteral("1");
    estado.mLugarEntrega = textoColumnaBuscada(rs, "LugarEntrega");
    // With no delivery place on record, address and town are joined with a space, taken from the
    // boxes.
    if (estado.mLugarEntrega.isEmpty())
        estado.mLugarEntrega = caja(QStringLiteral("Domicilio")) + u' ' + caja(QStringLiteral("Localidad"));

    if (const std::shared_ptr<RamasCondicionLista> condicion = RamasCondicionLista::instaladas(v))
        condicion->SubrutinaCondicionVenta(c);
    // The same call object is pointed at each field in turn to reuse the table validation, which
    // is why the original field name was saved at the top.
    for (const char *campo : {"IDPROVINCIA", "DOCUMENTOTIPO", "CONDICIONIVA"}) {
        c.valores.DataField = QString::fromLatin1(campo);
        c.ValidaCodigoTablaCampo();
    }
    if (EsModoProveedores(f)) {
        const QString condicionIva = caja(QStringLiteral("CONDICIONIVA"));
        c.valores.CondicionIVACliente = condicionIva;
        // Overrides the value set from ExentoIvaotros: in supplier mode the VAT condition alone
        // decides, so "4" gives 1 and "1" gives 0.
        f.ChkOtrosExentos = (condicionIva == u"5" || condicionIva == u"4" || condicionIva == u"3") ? 1 : 0;
    }
    // colaComun still has to recognise CUENTA by this name; without restoring it the account would
    // not be remembered.
    c.valores.DataField = dataField;
    if (servicios.VerificaAlicPerc)
        servicios.VerificaAlicPerc();
}

// ---- Helpers -----------------------------------------------------------------------------------

QString RamaCuenta::descripcionUnidad(const QString &unidad)
{
    return gDB_Dll()
        .DatosTabla(QStringLiteral("v_ta_unidadnegocio"), unidad, QStringLiteral("Descripcion"),
                    QStringLiteral("Codigo"), Valor(8), QString(), true, false)
        .textoNoNulo();
}

// For type NP with destination "02" described as "Norte" the caption reads "Nota de Pedido a: 02
// Norte". Types other than NP and RM leave it unchanged.
void RamaCuenta::tituloPedido()
{
    const QString tc = v.f.FNTC();
    QString prefijo;
    if (tc == u"NP")
        prefijo = QStringLiteral("Nota de Pedido a: ");
    else if (tc == u"RM")
        prefijo = QStringLiteral("Transferencia a: ");
    else
        return;
    v.f.Caption = prefijo + gUnegocioDestino + u' ' + descripcionUnidad(gUnegocioDestino);
}

// Imposes the account and branch of the order mode and makes sure there is a destination unit:
// editing asks for one, final validation only reports its absence.
void RamaCuenta::ValidaPedidoCD()
{
    EstadoVentas &f = v.f;
    if (!f.mSoloNotasPedidoCD)
        return;
    caja(QStringLiteral("Cuenta")) = estado.mCuentaCtroDist.trimmed();
    caja(QStringLiteral("SucursalCuenta")) =
        gDB_Dll()
            .DatosTabla(QStringLiteral("v_ta_unidadnegocio"), ModGlobal::gUnidadNegocio,
                        QStringLiteral("sucursalcuenta"), QStringLiteral("Codigo"), Valor(8), QString(), true,
                        false)
            .textoNoNulo();
    tituloPedido();
    if (!f.mValidacionFinal) {
        // The destination is kept in a global, so it is asked for once and not at each validation
        // of the account.
        if (!gUnegocioDestino.isEmpty())
            return;
        if (servicios.ConsultaUnidadNegocio) {
            gUnegocioDestino = servicios.ConsultaUnidadNegocio();
        } else {
            Lib_ClsCons3 &consulta = gLib_ClsCons3();
            consulta.CampoDevuelto = QStringLiteral("CODIGO");
            QString busqueda, condicion;
            consulta.ConsultaSearch(QStringLiteral("v_ta_unidadnegocio"), consulta.CmpsDevueltos, QString(),
                                    busqueda, condicion);
            // A search that returns null leaves the destination empty, so the next validation
            // during editing asks again.
            gUnegocioDestino = consulta.ValorDevuelto.textoNoNulo();
        }
        // Repeated because the caption set above was built before the destination was chosen.
        tituloPedido();
        return;
    }
    if (igual(caja(QStringLiteral("Cuenta")).trimmed(), estado.mCuentaCtroDist.trimmed()) &&
        gUnegocioDestino.isEmpty()) {
        f.mHayError = true;
        Dialogos::MsgBox(QStringLiteral("Debe seleccionar a que unidad le realiza el pedido!!!"),
                         vbInformation, QStringLiteral("Atención!"));
    }
}

// Detaches the applied document when the account really changes, since it belonged to the previous
// customer. The first account, or the same one again, keeps it. AP_SucNroLetra is the caller's
// applied key and is emptied along with the boxes.
void RamaCuenta::CampoValida5(const QString &ClienteAnt, QString &AP_SucNroLetra, QString &Mensaje)
{
    EstadoVentas &f = v.f;
    if (ClienteAnt.isEmpty() || igual(f.txtfields[0].Text.trimmed(), ClienteAnt))
        return;
    caja(QStringLiteral("AP_SUCURSAL")).clear();
    caja(QStringLiteral("AP_NUMERO")).clear();
    caja(QStringLiteral("AP_LETRA")).clear();
    AP_SucNroLetra.clear();
    f.lblTC.clear();
    if (servicios.ValidoSiRecalculaArticulos)
        servicios.ValidoSiRecalculaArticulos(false);
    // The recalculation service reports a refusal through this flag; the message set here is the
    // one cuentaEnVista then shows.
    if (f.mHayError)
        Mensaje = QStringLiteral("No puede cambiar el codigo de cliente, intentelo nuevamente");
}

// Leaves the label colour untouched for an empty account. A Color passed in with a value stands
// unless a classification row replaces it.
void RamaCuenta::Clasifica(const QString &Cuenta, QString &Color)
{
    if (Cuenta.isEmpty())
        return;
    if (igual(ajuste(QStringLiteral("PintaPorClasificacion")).trimmed(), QStringLiteral("SI"))) {
        ADODB::Recordset adic, clase;
        QString sql = QStringLiteral("SELECT clasificacion FROM ma_cuentasadic WHERE codigo = ?");
        gDB_Dll().AbrirRecordsetConParametros(sql, adic, {Valor(Cuenta)});
        if (abierto(adic) && !adic.Eof()) {
            // The classification is brought to the four-character form expected for codes in
            // ta_clasificaciones before searching there.
            const QString codigo =
                ToziJix2::FormateaCodigo(textoColumnaBuscada(adic, "clasificacion").trimmed(), 4);
            QString sqlClase = QStringLiteral("SELECT Color FROM ta_clasificaciones WHERE codigo = ?");
            gDB_Dll().AbrirRecordsetConParametros(sqlClase, clase, {Valor(codigo)});
            if (abierto(clase) && !clase.Eof())
                Color = textoColumnaBuscada(clase, "Color");
        }
        gDB_Dll().CierraRecordset(adic);
        gDB_Dll().CierraRecordset(clase);
    }
    // The default is VB's system colour for button faces, which gives the label a neutral look. A
    // malformed colour in the table is not replaced by it: ColorDeTexto raises error 13.
    if (Color.isEmpty())
        Color = QStringLiteral("&H8000000F");
    estado.LblClasificacionBackColor = ColorDeTexto(Color);
}

} // namespace Ventas
