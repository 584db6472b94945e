// The payment cells' validation rules of the totals dialog.

#include "sales/totales/celdas_pago.h"

#include "db/db_dll.h"
#include "document/numeracion/ast_valores.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/valor.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/soporte_validacion.h"
#include "sales/totales/formularios_pago.h"
#include "sales/totales/modelo_totales.h"
#include "sales/totales/modmediosdepago.h"
#include "startup/configuracion.h"
#include "util/constructores.h"
#include "util/scripts.h"

#include <array>
#include <QRegularExpression>

namespace Ventas {

namespace {

using namespace ModMediosDePago;
using AyudasVentas::CR;
using AyudasVentas::igualRecortado;

// Works on the grid's current row, so a caller must select the payment row before it starts a
// validation; the rules below take no row number and would otherwise read another payment.
QString celdaPago(ModeloTotales &f, int col)
{
    return f.MSFlexGrid2.TextMatrix(f.MSFlexGrid2.Row(), col);
}
// Writes to the same current row that celdaPago reads, which lets one rule leave values in
// dependent cells for the rules that run after it.
void fijar(ModeloTotales &f, int col, const QString &texto)
{
    f.MSFlexGrid2.setTextMatrix(f.MSFlexGrid2.Row(), col, texto);
}

using AyudasVentas::campoDe;

bool esTarjeta(ModeloTotales &f)
{
    // The out argument d is required by the call and dropped here; the answer depends on the
    // account code in the row, so that cell must be filled before the amount rule runs.
    QString d;
    return ast::EsMedioPagoTarjeta(celdaPago(f, ColCpte).trimmed(), d);
}
bool esCheque(ModeloTotales &f)
{
    QString d;
    return ast::EsMedioPagoCheque(celdaPago(f, ColCpte).trimmed(), d);
}

using AyudasVentas::numerico;

// A written date (day/month/year or ISO); a time alone or an impossible day is none.
std::optional<QDate> fecha(const QString &texto)
{
    // Without a separator the text is turned down before it is parsed, so "12:30" or "20240115"
    // gives no date even if the reader could make something of it.
    if (!texto.contains(QLatin1Char('/')) && !texto.contains(QLatin1Char('-')))
        return std::nullopt;
    const std::optional<QDateTime> f = Regional::leerFecha(texto);
    if (!f || !f->date().isValid())
        return std::nullopt;
    return f->date();
}

using AyudasVentas::textoImporte;

// ---- Amount -------------------------------------------------------------------------------------

// The card data of the row's card account: asked when the account asks for them, defaults
// otherwise. False when the operator cancelled the card data form.
bool datosDeTarjeta(ModeloTotales &f)
{
    DB_Dll &db = gDB_Dll();
    const QString corto = celdaPago(f, ColCpte).trimmed();
    ADODB::Recordset rs;
    // The row holds the short code, while the card form is given the account's full code and
    // description. When no account matches, both stay empty.
    QString sql = QStringLiteral("SELECT Codigo, Descripcion FROM MA_CUENTAS WHERE CODIGOOPCIONAL = ?");
    db.AbrirRecordsetConParametros(sql, rs, {Valor(corto)});
    QString codigo, descripcion;
    if (rs.State() != ADODB::adStateClosed && !rs.Eof()) {
        codigo = campoDe(rs, "Codigo");
        descripcion = campoDe(rs, "Descripcion");
    }
    db.CierraRecordset(rs);

    std::array<QString, 5> t; // member number, voucher, instalments, authorisation, notes
    // Reads five neighbouring columns starting at ColSocioNro, so the grid must keep them adjacent
    // and in the order of the array. Moving one column would mix up the card data without any
    // error.
    for (int i = 0; i < 5; ++i)
        t[std::size_t(i)] = celdaPago(f, ColSocioNro + i).trimmed();
    // These are references into t, not copies: what the form or the defaults change here is what
    // the closing loop writes back to the grid.
    QString &socio = t[0], &cupon = t[1], &cuotas = t[2], &autorizo = t[3], &notas = t[4];
    const QString noPide =
        db.DatosTabla(QStringLiteral("MA_CUENTAS"), corto, QStringLiteral("NoPideDatosTarjeta"),
                      QStringLiteral("CodigoOpcional"))
            .textoNoNulo()
            .trimmed();
    // The stored flag says "does not ask", so the negative texts mean that the account does ask.
    // Other content, an empty text included, falls to the defaults branch.
    const bool pide =
        igualRecortado(noPide, "Falso") || igualRecortado(noPide, "False") || noPide == QLatin1String("0");
    // A leading "@" in the notes is put there by cuentaAceptada when the instalments form applied
    // a surcharge. The card data were collected by that form, so they are not asked for again.
    const bool conRecargo = celdaPago(f, ColObservaciones).startsWith(QLatin1Char('@'));
    if (pide) {
        // A cancelled form returns before the write-back loop, so this function leaves the cells
        // as they were; reglaImportePago does the clearing.
        if (!conRecargo &&
            !PideDatosTarjetaCredito(codigo, descripcion, socio, cupon, cuotas, autorizo, notas))
            return false;
    } else {
        // Blank card fields become "1" so that the row does not stay without data; what is already
        // filled in is kept.
        for (QString *s : {&socio, &cupon, &autorizo})
            if (s->trimmed().isEmpty())
                *s = QStringLiteral("1");
        // With a surcharge the notes hold the "@" amount and the instalments hold the chosen
        // number, so neither may be touched. Without one the instalments are set to "1" whatever
        // the cell held.
        if (!conRecargo) {
            if (notas.trimmed().isEmpty())
                notas = QStringLiteral("1");
            cuotas = QStringLiteral("1");
        }
    }
    for (int i = 0; i < 5; ++i)
        fijar(f, ColSocioNro + i, t[std::size_t(i)].trimmed());
    return true;
}

// Checks the amount, stores it in the row and, for a card account, completes the card data.
// Cancelling those data is not a refusal: the rule ends as accepted, with a zero amount and
// mTarjetaCancelada raised.
void reglaImportePago(LlamadaTotales &c)
{
    ModeloTotales &f = c.f;
    if (c.texto.isEmpty())
        return c.rechazar(QStringLiteral("Debe informar el Importe"));
    // A customer's amount may carry "-" signs, but only where a number takes one: "1-500" is no
    // amount and would later count as 1.
    bool valido = numerico(c.texto);
    // For customers the text has to pass a second test with its "-" signs removed; for suppliers
    // the first test alone decides.
    if (!f.pEsProveedores)
        valido = valido && ToziJix2::EsNumerico(Valor(QString(c.texto).remove(QLatin1Char('-'))));
    if (!valido)
        return c.rechazar(QStringLiteral("Campo Importe: Se requiere un valor numerico"));
    fijar(f, ColImporte, c.texto);
    // The order of the conditions matters: datosDeTarjeta may open a form and writes cells, so it
    // runs last, only for a card row and not while the whole dialog is being accepted.
    if (esTarjeta(f) && !f.mAceptando && !datosDeTarjeta(f)) {
        // The card data cancelled: no card payment without them. The row's amount and the box that
        // typed it go back to zero; the quick entry then drops the row (mTarjetaCancelada).
        for (int col = ColSocioNro; col <= ColObservaciones; ++col)
            fijar(f, col, QString());
        // The same formatted zero goes to the cell and to the control, so a later validation of
        // the box does not bring the cancelled amount back.
        const QString cero = textoImporte(Moneda());
        fijar(f, ColImporte, cero);
        c.Texto.setText(cero);
        f.mTarjetaCancelada = true;
    }
    // Runs after the cell has its final value, on the cancelled path too, so the repaint works
    // from the zero and not from the amount first typed.
    f.PintarImportes();
}

// ---- Clearing days ------------------------------------------------------------------------------

void reglaClearing(LlamadaTotales &c)
{
    ModeloTotales &f = c.f;
    // A blank value is accepted. It becomes "48" only when the row already has a bank code;
    // without a bank the cell is left alone.
    if (c.texto.isEmpty()) {
        if (!celdaPago(f, ColCodBanco).trimmed().isEmpty())
            fijar(f, ColClearing, QStringLiteral("48"));
        return;
    }
    if (!ToziJix2::EsNumerico(Valor(c.texto)))
        return c.rechazar(QStringLiteral("Campo Clearing: Se requiere un valor numerico"));
    // The accepted values are the multiples of 24 from 24 to 168. "72" matches and returns; "50",
    // "0" or "192" match nothing and reach the refusal at the end.
    const double dias = Valor::Val(c.texto);
    for (int v : {24, 48, 72, 96, 120, 144, 168})
        if (dias == v)
            return;
    c.rechazar(QStringLiteral("Campo Clearing: Valor incorrecto"));
}

// ---- Cheque or document number ------------------------------------------------------------------

void chequeDeProveedor(LlamadaTotales &c)
{
    // The account's MedioDePago decides whether there is anything to check, and its TipoVista
    // decides where: "BC" goes through the cheque book checks, other views must find the cheque in
    // the portfolio.
    ModeloTotales &f = c.f;
    ADODB::Recordset rs;
    // An account that is not found ends the check without a refusal; reporting a wrong account is
    // the work of reglaCuenta.
    if (!ModGlobal::AbreTablaPorCampo(QStringLiteral("ma_cuentas"), celdaPago(f, ColCpte).trimmed(),
                                      QStringLiteral("CodigoOpcional"), &rs))
        return;
    // Both values are copied out before the recordset is closed, because the branches below still
    // need them.
    const QString medio = campoDe(rs, "MedioDePago").trimmed();
    const QString vista = campoDe(rs, "TipoVista").trimmed();
    rs.Close();
    if (!igualRecortado(medio, "CH") && !igualRecortado(medio, "DB"))
        return;
    const QString banco = celdaPago(f, ColCodBanco);
    const QString serie = celdaPago(f, ColSerie).trimmed();
    // Series and number are joined with a dash for the lookups: series "A" and text "123" give
    // "A-123". A blank series leaves the dash, "-123".
    const QString numero = serie + QLatin1Char('-') + c.texto;
    if (igualRecortado(vista, "BC")) {
        // The three checks run in order and the first failure ends the rule: the number against
        // the cheque book, then against the cheques registered for the bank's account, then
        // against the other rows of this payment.
        if (!ast::ValidaNumeroChequera(banco, celdaPago(f, ColSerie), Valor::Val(c.texto), true))
            return c.rechazar(
                QStringLiteral("El Numero informado no es valido, verifique el control de Chequeras"));
        const QString cuenta = ast::ObtieneCuentaBanco(banco, true, false);
        if (ast::ExisteChequeFirmado(cuenta, numero))
            return c.rechazar(QStringLiteral("El Numero de Cheque ya se encuentra registrado"));
        int fila = 0;
        // The search in the grid takes series and number without the dash, "A123" rather than
        // "A-123". Row number fila is filled by the call and shown in the message.
        if (f.PagoCpteMPDuplicado(banco.trimmed(), serie + c.texto, fila))
            return c.rechazar(QStringLiteral("El Cheque Informado Ya fue Cargado en la Fila %1").arg(fila));
        return;
    }
    ADODB::Recordset ch;
    const bool existe = ast::ExisteChequeEnCartera(banco.trimmed(), numero, ch, Moneda(0));
    // Closed before the result is judged, so that the refusal below does not leave the recordset
    // open.
    if (ch.State() != ADODB::adStateClosed)
        ch.Close();
    if (!existe)
        return c.rechazar(QStringLiteral("El Cheque Informado es Inexistente!!"));
    // Reached only when the cheque exists; it is added under the trimmed bank code and the dashed
    // number that found it.
    QString b = banco.trimmed(), n = numero;
    f.AgregaCheque(b, n);
}

// A blank number is refused only on a cheque row. A filled one must be numeric for customers and
// suppliers alike, and the database checks of chequeDeProveedor follow for suppliers only.
void reglaComprobante(LlamadaTotales &c)
{
    ModeloTotales &f = c.f;
    if (c.texto.isEmpty()) {
        if (esCheque(f))
            c.rechazar(QStringLiteral("Numero Comprobante: Se requiere un valor"));
        return;
    }
    if (!ToziJix2::EsNumerico(Valor(c.texto)))
        return c.rechazar(QStringLiteral("Numero Comprobante: Se requiere un valor numerico"));
    if (f.pEsProveedores)
        chequeDeProveedor(c);
}

// ---- Bank code ----------------------------------------------------------------------------------

bool nombreDeBanco(LlamadaTotales &c)
{
    const QString nombre = gDB_Dll()
                               .DatosTabla(QStringLiteral("V_TA_BANCOS"), c.texto,
                                           QStringLiteral("DESCRIPCION"), QStringLiteral("IDBANCO"))
                               .textoNoNulo();
    // The name is written before it is tested, so an unknown code also wipes the name left by the
    // previous bank.
    fijar(c.f, ColBanco, nombre);
    if (nombre.trimmed().isEmpty()) {
        c.rechazar(QStringLiteral("Codigo de Banco Inexistente!!1"));
        return false;
    }
    return true;
}

// Requires a code on cheque rows and a known bank for any code typed. For a supplier's payment
// with an own cheque, the bank must also lead to an existing account.
void reglaBanco(LlamadaTotales &c)
{
    ModeloTotales &f = c.f;
    if (c.texto.isEmpty()) {
        if (esCheque(f))
            c.rechazar(QStringLiteral("Codigo de Banco: Se requiere un valor"));
        return;
    }
    if (!nombreDeBanco(c) || !f.pEsProveedores)
        return;
    if (!nombreDeBanco(c))
        return;
    QString codigo, descripcion;
    // Other payment kinds need no account behind the bank, so they are accepted here.
    if (!ast::EsMedioPagoChequePropio(celdaPago(f, ColCpte).trimmed(), codigo, descripcion))
        return;
    // The account derived from the bank code has to exist in MA_CUENTAS by its full code, not by
    // the short code used in the grid.
    const QString cuenta = ast::ObtieneCuentaBanco(c.texto, false, false);
    if (!ModGlobal::AbreTablaPorCampo(QStringLiteral("MA_CUENTAS"), cuenta, QStringLiteral("Codigo")))
        c.rechazar(QStringLiteral("El Banco Informado no es correcto!!"));
}

// ---- Due date -----------------------------------------------------------------------------------

void reglaVencimiento(LlamadaTotales &c)
{
    ModeloTotales &f = c.f;
    const QString sinFecha = QStringLiteral("Campo Vencimiento: Se requiere una Fecha");
    if (c.texto.isEmpty()) {
        if (esCheque(f))
            c.rechazar(sinFecha);
        return;
    }
    const std::optional<QDate> vence = fecha(c.texto);
    if (!vence)
        return c.rechazar(sinFecha);
    // A document date that is blank or unreadable skips the comparison. Otherwise the same day is
    // accepted: for a document of the 10th, a due date of the 10th passes and one of the 9th is
    // refused.
    const std::optional<QDate> documento = fecha(f.pFechaCpte.trimmed());
    if (documento && *documento > *vence)
        c.rechazar(
            QStringLiteral("Campo Vencimiento: La fecha no puede ser menor a la fecha del Comprobante (") +
            f.pFechaCpte + QLatin1Char(')'));
}

// ---- Payment account ----------------------------------------------------------------------------

void cuentaAceptada(ModeloTotales &f, ADODB::Recordset &rs)
{
    // Fills the row from the account just accepted. The recordset belongs to reglaCuenta, which
    // closes it; noPide and moneda stay as Valor because a null is treated differently from a text
    // below.
    const QString codigo = campoDe(rs, "Codigo");
    const QString medio = campoDe(rs, "MedioDePago").trimmed();
    const QString vista = campoDe(rs, "TipoVista").trimmed();
    const Valor noPide = rs.Fields(QStringLiteral("NoPideDatosTarjeta")).Value();
    const Valor moneda = rs.Fields(QStringLiteral("Moneda")).Value();
    fijar(f, ColDescripcion, campoDe(rs, "Descripcion"));
    fijar(f, ColMedioDePago, medio);
    // Recomputed for the account at hand, so choosing another account switches it off again. It
    // must be set before VerCuotas, which reads it to keep the credit request's instalments and
    // amount.
    f.esSolicitudCredito =
        igualRecortado(medio, "TJ") &&
        codigo.trimmed().compare(ModGlobal::Cfg(QStringLiteral("CtaSolicitudCredito")).trimmed(),
                                 Qt::CaseInsensitive) == 0;
    if (igualRecortado(vista, "BC"))
        fijar(f, ColCodBanco, ast::ObtieneIdBanco(Valor(codigo)));
    // Only a card account without a view gets the instalments step, and a null NoPideDatosTarjeta
    // skips it altogether.
    if (vista.isEmpty() && igualRecortado(medio, "TJ") && !noPide.esNull()) {
        QString cuenta = codigo;
        // A blank amount counts as none typed yet.
        Moneda saldo = ToziJix2::TextoAMoneda(celdaPago(f, ColImporte));
        QString socio = celdaPago(f, ColSocioNro), cupon = celdaPago(f, ColCuponNro),
                autorizo = celdaPago(f, ColAutorizacion);
        // Passes the dialog's own fields by reference, so accepted instalments, amount and
        // surcharge land in mCuotas, mImporteTJT and mImporteRecargoTJT for the code below.
        f.VerCuotas(cuenta, f.mCuotas, f.mImporteTJT, f.mImporteRecargoTJT, saldo, socio, cupon, autorizo);
        if (f.mCuotas == 0)
            f.mCuotas = 1;
        for (QString *s : {&socio, &cupon, &autorizo})
            if (s->trimmed().isEmpty())
                *s = QStringLiteral("1");
        const QString np = noPide.textoNoNulo().trimmed();
        // The reverse of the test in datosDeTarjeta: an account that does not ask for card data
        // gets its cells filled now, with "1" where nothing was entered.
        const bool noPideDatos =
            !(igualRecortado(np, "Falso") || igualRecortado(np, "False") || np == QLatin1String("0"));
        if (noPideDatos) {
            fijar(f, ColSocioNro, socio);
            fijar(f, ColCuponNro, cupon);
            fijar(f, ColAutorizacion, autorizo);
            fijar(f, ColObservaciones, QStringLiteral("1"));
        }
        // Without a surcharge an amount already in the row is respected; only a zero or blank one
        // is replaced by the balance left by the other rows.
        if (f.mImporteRecargoTJT <= Moneda(0)) {
            if (ToziJix2::TextoAMoneda(celdaPago(f, ColImporte)) == Moneda(0))
                fijar(f, ColImporte, textoImporte(f.saldoSinFila(f.MSFlexGrid2.Row())));
        } else {
            // The "@" mark overwrites the "1" set above and carries the surcharge. datosDeTarjeta
            // and TxtAux1_KeyPress test for it, so its format must change in all three places
            // together.
            fijar(f, ColObservaciones, QLatin1Char('@') + textoImporte(f.mImporteRecargoTJT));
            fijar(f, ColCuotas, QString::number(f.mCuotas));
            fijar(f, ColImporte, textoImporte(f.mImporteTJT));
            fijar(f, ColAutorizacion, autorizo);
            fijar(f, ColSocioNro, socio);
            fijar(f, ColCuponNro, cupon);
        }
        // Copying the amount to the quick-entry box makes TxtAux1_KeyPress see a text that is not
        // its own last proposal, and so leave it in place.
        f.TxtAux2.Text = celdaPago(f, ColImporte);
    }
    fijar(f, ColCotizacion, QStringLiteral("1"));
    fijar(f, ColMoneda, moneda.textoNoNulo());
    // A Moneda value above 1 asks for the exchange rate: "2" opens the question, "1" or null keeps
    // the rate "1" set above. The amount that comes back replaces the one in the row and in the
    // box.
    if (!moneda.esNull() && Valor::Val(moneda.textoNoNulo()) > 1) {
        QString mon = moneda.textoNoNulo(), cotizacion, cantidad, importe;
        PideCotizacionMedioDePago(mon, cotizacion, cantidad, importe,
                                  ModGlobal::FechaServidor().date().toString(QStringLiteral("dd/MM/yyyy")));
        fijar(f, ColMoneda, mon);
        fijar(f, ColCotizacion, cotizacion);
        fijar(f, ColImporte, importe);
        f.TxtAux2.Text = importe;
    }
}

// Refuses a blank, unknown or unauthorised account, in that order, and fills the row from an
// accepted one. The account code itself is not written here; the quick entry does that after the
// rule passes.
void reglaCuenta(LlamadaTotales &c)
{
    ModeloTotales &f = c.f;
    QString lista, codigos;
    // Built on demand, since the list of accounts is needed only for the refusal messages.
    const auto listar = [&] { ast::ListaMediosDePago(lista, codigos); };
    if (c.texto.isEmpty()) {
        listar();
        return c.rechazar(QStringLiteral("Debe informar el Medio de Pago") + CR + lista);
    }
    ADODB::Recordset rs;
    if (!ModGlobal::AbreTablaPorCampo(QStringLiteral("ma_cuentas"), c.texto, QStringLiteral("CodigoOpcional"),
                                      &rs)) {
        listar();
        // An empty list means there are no accounts to offer, so the message speaks of the missing
        // setup instead of showing possible values.
        if (lista.isEmpty())
            return c.rechazar(QStringLiteral("No se ha definido las cuentas a utilizar para medios de Pago"));
        return c.rechazar(QStringLiteral("Tipo de Movimiento Incorrecto!!!") + CR + CR +
                          QStringLiteral("Posibles Valores:") + CR + lista);
    }
    QString codigo = c.texto;
    if (!ModGlobal::ValidaCuentaMedioDePago(codigo)) {
        rs.Close();
        return c.rechazar(QStringLiteral("No esta Autorizado para utilizar este Medio de Pago"));
    }
    // While the dialog is being accepted, the instalments and exchange questions must not appear
    // again. A card row with no member number just gets "1" in its data cells.
    if (f.mAceptando) {
        if (campoDe(rs, "TipoVista").trimmed().isEmpty() &&
            igualRecortado(campoDe(rs, "MedioDePago"), "TJ") && celdaPago(f, ColSocioNro).trimmed().isEmpty())
            for (int col : {ColSocioNro, ColCuponNro, ColAutorizacion, ColObservaciones})
                fijar(f, col, QStringLiteral("1"));
    } else {
        cuentaAceptada(f, rs);
    }
    if (rs.State() != ADODB::adStateClosed)
        rs.Close();
}

} // namespace

// The rule functions are local to this source, so this is how the table reaches them. A new
// payment cell needs its entry here, spelled like its DataField; with no match the cell would be
// accepted unchecked.
void registrarReglasCeldasPago(const std::function<void(const QString &, ReglaTotales)> &agregar)
{
    agregar(QStringLiteral("MP_Importe"), reglaImportePago);
    agregar(QStringLiteral("MP_CLEARING"), reglaClearing);
    agregar(QStringLiteral("MP_Comprobante"), reglaComprobante);
    agregar(QStringLiteral("MP_Banco"), reglaBanco);
    agregar(QStringLiteral("MP_Vencimiento"), reglaVencimiento);
    agregar(QStringLiteral("MP_Cuenta"), reglaCuenta);
}

} // namespace Ventas
