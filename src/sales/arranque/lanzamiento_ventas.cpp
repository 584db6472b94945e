/*
 * Turns the launch parameter and the command line into plain values, then puts the sales form in
 * the state they ask for. The reading functions touch no form and hand back messages for malformed
 * values, which the Lanzamiento methods show. Those methods write header fields by name and then
 * run the validation of the key field, so the order of writing and validating matters. Form
 * actions are reached through optional hooks in s, tested before use. The launch modes run one
 * after another on the same form, so a later one works on the type list and flags an earlier one
 * left.
 */
#include "sales/arranque/lanzamiento_ventas.h"

#include "db/db_dll.h"
#include "db/programa.h"
#include "document/grilla/columnas_grilla.h"
#include "document/stock/stock.h"
#include "platform/ado/ado.h"
#include "platform/estado_global.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/ui/dialogos.h"
#include "startup/carga_configuracion.h"
#include "util/formato.h"
#include "util/globales.h"

#include <memory>
#include <QDate>

namespace Ventas {

// ConfiguraModoLanzamiento rewrites it on each run. It becomes true as soon as AUTOCptes is named,
// even when the rest of that parameter is malformed and no document is made.
KD_GLOBAL(bool, gModoSilencioso, false);

namespace {

const QString TituloAvisoUsuario = QStringLiteral("Aviso al Usuario");

// A plain substring test, not a whole-word one: one parameter can switch on several modes, and a
// short mark is also found inside a longer one.
bool contiene(const QString &texto, const QString &palabra)
{
    return texto.contains(palabra, Qt::CaseInsensitive);
}

// VB's Mid$ from a 1-based position.
QString mid(const QString &texto, int desde, int largo = -1)
{
    // Position 1 becomes index 0, and a length of -1 takes the rest. A position past the end gives
    // an empty string, so short texts yield empty pieces instead of failing.
    return texto.mid(desde - 1, largo);
}

// The text after the first "|" (all of it when there is none, as InStr + 1 gives 1).
QString trasBarra(const QString &texto)
{
    return texto.mid(texto.indexOf(u'|') + 1);
}

// Cuts a key written without separators: "000100000012A" gives "0001", "00000012" and "A". Nothing
// is checked here, so a shorter text leaves the last pieces short or empty.
ClaveCpte claveSeguida(const QString &t)
{
    return {mid(t, 1, 4), mid(t, 5, 8), mid(t, 13, 1)};
}

QString malFormado(const QString &valor, const QString &motivo)
{
    // Both texts go in through one arg call, so a "%2" typed inside the value is not mistaken for
    // a placeholder.
    return QStringLiteral("El valor de lanzamiento \"%1\" está mal formado: %2.").arg(valor, motivo);
}

// The value of a command-line key written "key" + separator + value + "|": nullopt without the key;
// with it, the value or a message naming it.
std::optional<QString> valorDeClave(const QString &linea, const QString &clave, QChar separador,
                                    QString *error)
{
    if (!contiene(linea, clave))
        return std::nullopt;
    const QString conSeparador = clave + separador;
    // The key is looked for together with its separator, so an earlier mention without it does not
    // hide the real one. For "@VIAJE=15|" the value is "15".
    const qsizetype i = linea.indexOf(conSeparador, 0, Qt::CaseInsensitive);
    if (i < 0) {
        const qsizetype j = linea.indexOf(clave, 0, Qt::CaseInsensitive);
        *error = malFormado(linea.mid(j, 40).trimmed(),
                            QStringLiteral("falta \"%1\" después de %2").arg(separador).arg(clave));
        return std::nullopt;
    }
    const qsizetype desde = i + conSeparador.size();
    // The closing bar is required, because without it the value would swallow whatever follows on
    // the command line. An empty value, as in "@VIAJE=|", is a valid result and differs from
    // nullopt.
    const qsizetype fin = linea.indexOf(u'|', desde);
    if (fin < 0) {
        *error = malFormado(linea.mid(i).trimmed(), QStringLiteral("falta el \"|\" que cierra el valor"));
        return std::nullopt;
    }
    return linea.mid(desde, fin - desde);
}

} // namespace

// The sixth part of an AUTOCptes parameter works in reverse: "0", "Falso" or "False", in any case,
// means the document is saved at once. Other texts, an empty one included, leave it on the form
// unsaved. The text is not trimmed, so " 0" does not count.
bool AutoCpte::graba() const
{
    for (const char *si : {"0", "Falso", "False"})
        if (grabar.compare(QLatin1String(si), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

ModoLanzamiento LeeModoLanzamiento(const QString &parametro, const QString &lineaComando)
{
    ModoLanzamiento m;
    // The form with the bar is tested first because the bare name is also found inside it. With
    // the bar, the key follows in the parameter itself; without it, the three pieces come from the
    // command line, each up to its own "|".
    if (contiene(parametro, QStringLiteral("ModificacionPedidos|"))) {
        m.modificacionPedido = claveSeguida(trasBarra(parametro));
    } else if (contiene(parametro, QStringLiteral("ModificacionPedidos"))) {
        const auto clave = [&](const char *k) {
            return ModGlobal::ExtraeValorEntre(lineaComando, QString::fromLatin1(k), QStringLiteral("|"));
        };
        m.modificacionPedido = ClaveCpte{clave("@Sucursal"), clave("@Numero"), clave("@Letra")};
    }
    if (contiene(parametro, QStringLiteral("RM|NP"))) {
        // The 3 skips the bar and "NP". In "RM|NP000100000012A7" the bar is at index 2, so t
        // starts at index 5: the first 13 characters are the order's key and the rest, "7", is the
        // reparto. It counts from the first bar of the whole parameter, so "RM|NP" has to hold
        // that one.
        const QString t = parametro.mid(parametro.indexOf(u'|') + 3);
        m.pedidoARemito = ModoLanzamiento::PedidoARemito{claveSeguida(t), mid(t, 14)};
    }
    m.facturaElectronica = contiene(parametro, QStringLiteral("FacturaElectronica"));
    if (contiene(parametro, QStringLiteral("AUTOCptes"))) {
        m.autoCptes = true;
        // Part 0 is the mode's name and the next five are type, account, date, concept and the
        // saving mark; further parts are ignored. "AUTOCptes|FP|1001@2|1/5/2024|Abono|0" gives
        // account "1001" with branch "2".
        const QStringList partes = parametro.split(u'|');
        if (partes.size() < 6) {
            m.errores << malFormado(parametro, QStringLiteral("un comprobante automático lleva seis partes "
                                                              "separadas por \"|\" y tiene %1")
                                                   .arg(partes.size()));
        } else {
            AutoCpte a;
            a.tipo = partes[1];
            a.cuenta = partes[2];
            const qsizetype arroba = partes[2].indexOf(u'@');
            // Greater than 0, not from 0: an account text that begins with "@" has no account
            // before it and is kept whole.
            if (arroba > 0) {
                a.cuenta = partes[2].left(arroba);
                a.sucursalCuenta = partes[2].mid(arroba + 1);
            }
            a.fecha = partes[3];
            a.concepto = partes[4];
            a.grabar = partes[5];
            // The branch is checked here because autoCpte later turns it into a number for its
            // query. An empty branch passes, as autoCpte reads it as 0.
            bool numero = true;
            if (!a.sucursalCuenta.isEmpty())
                a.sucursalCuenta.trimmed().toInt(&numero);
            if (numero)
                m.autoCpte = a;
            else
                m.errores << malFormado(
                    parametro,
                    QStringLiteral("la sucursal de la cuenta \"%1\" no es un número").arg(a.sucursalCuenta));
        }
    }
    if (contiene(parametro, QStringLiteral("ModificacionRecepcion|"))) {
        const QString t = trasBarra(parametro);
        // Here one character stands between the pieces, unlike in claveSeguida: "0001-00000012-A"
        // gives "0001", "00000012" and "A". Positions 5 and 14 are skipped whatever they hold.
        m.modificacionRecepcion = ClaveCpte{mid(t, 1, 4), mid(t, 6, 8), mid(t, 15, 1)};
    }
    return m;
}

std::optional<CpteAplicado> CpteAplicadoDe(const QString &parametro, const QString &lineaComando,
                                           QString *error)
{
    QString texto;
    bool deLinea = false;
    // The parameter goes before the command line: once it names CPTE_AP, the line is not read, not
    // even when the colon is missing.
    if (contiene(parametro, QStringLiteral("CPTE_AP"))) {
        if (!contiene(parametro, QStringLiteral("CPTE_AP:"))) {
            *error = malFormado(parametro, QStringLiteral("falta \":\" después de CPTE_AP"));
            return std::nullopt;
        }
        texto = QString(parametro).remove(QStringLiteral("CPTE_AP:"), Qt::CaseInsensitive);
    } else {
        // An absent key and a malformed one both give nullopt. The error text is written just for
        // the second, which is how the caller tells them apart.
        const auto v = valorDeClave(lineaComando, QStringLiteral("@CPTE_AP"), u':', error);
        if (!v)
            return std::nullopt;
        texto = *v;
        deLinea = true;
    }
    // The type follows the 13 characters of the key: "000100000012AFC" gives type "FC". The pieces
    // go by position, so text left in front of the key would shift them.
    return CpteAplicado{claveSeguida(texto), mid(texto, 14), deLinea};
}

QString ViajeDe(const QString &lineaComando, QString *error)
{
    // No trip and a malformed trip both come back as an empty string; the error text separates
    // them.
    return valorDeClave(lineaComando, QStringLiteral("@VIAJE"), u'=', error).value_or(QString());
}

// Row 0 is the heading, so the search starts at 1. Both codes go through the same formatting
// before they are compared, and the first match wins when an article is repeated. With no match
// the result is -1, so callers test for a row above 0.
int FilaDeArticulo(const GrillaFlex &g, const QString &articulo)
{
    const QString buscado = ToziJix2::CodigoFormateado(articulo, ToziJix2::AnchoCodigoArticulo);
    for (int fila = 1; fila < g.Rows(); ++fila) {
        const QString codigo = ToziJix2::CodigoFormateado(g.TextMatrix(fila, ColArticulo::Codigo),
                                                          ToziJix2::AnchoCodigoArticulo);
        if (codigo.compare(buscado, Qt::CaseInsensitive) == 0)
            return fila;
    }
    return -1;
}

// ---- Helpers of the form ------------------------------------------------------------------------------

void Lanzamiento::avisa(const QString &mensaje)
{
    Dialogos::MsgBox(mensaje, vbExclamation, TituloAvisoUsuario);
}

// Runs what choosing a document type sets off, through the form's handler or, without one, through
// SeleccionaTC. Setting ListIndex comes first, because the fallback reads it.
void Lanzamiento::clickTC()
{
    if (s.ClickTC)
        s.ClickTC();
    else
        f.SeleccionaTC(f.ListIndex);
}

// Replaces the whole list with one type, so the operator cannot switch a document opened for a
// fixed purpose to another type.
void Lanzamiento::restringeTipos(const QString &caption, const QString &codigo)
{
    f.CmbTC = {ItemTC(caption, codigo)};
    f.ListIndex = 0;
    clickTC();
}

// A name the form does not have is skipped without notice, and campo answers an empty string for
// it. Writing does not validate: the caller runs valida once the fields that belong together are
// in.
void Lanzamiento::setCampo(const QString &dataField, const QString &texto)
{
    const int i = f.IndiceCampo(dataField);
    if (i >= 0)
        f.txtfields[std::size_t(i)].Text = texto;
}

QString Lanzamiento::campo(const QString &dataField) const
{
    const int i = f.IndiceCampo(dataField);
    return i >= 0 ? f.txtfields[std::size_t(i)].Text : QString();
}

void Lanzamiento::valida(const QString &dataField)
{
    const int i = f.IndiceCampo(dataField);
    if (i >= 0 && f.seams.CampoValida)
        f.seams.CampoValida(i);
}

// Adds the three grids to what the caller filled in. The hook takes precedence over s.cmn; with
// neither, nothing is loaded and a recordset passed in stays as it was.
void Lanzamiento::cargaComprobante(ClsCmnCptes::ArgumentosCarga &a)
{
    a.MSFlexGrid1 = s.MSFlexGrid1;
    a.MSFlexGrid2 = s.MSFlexGrid2;
    a.MSFlexGrid3 = s.MSFlexGrid3;
    if (s.AsignarDatosComprobante)
        s.AsignarDatosComprobante(a);
    else if (s.cmn)
        s.cmn->AsignarDatosComprobante(a);
}

// ---- Launch modes -------------------------------------------------------------------------------------

void Lanzamiento::ConfiguraModoLanzamiento()
{
    const ModoLanzamiento m = LeeModoLanzamiento(ModGlobal::gParametroAdicional, f.gLineaDeComando);
    for (const QString &error : m.errores)
        avisa(error);
    if (m.modificacionPedido)
        modificacionPedido(*m.modificacionPedido);
    if (m.pedidoARemito)
        pedidoARemito(*m.pedidoARemito);
    // Cleared before the electronic mode has its turn, so that a second run does not inherit the
    // flag from the first.
    l.mModoFacturaElectronica = false;
    // Has to run before autoCpte, which looks its type up in the list this mode refills and may
    // switch the electronic flag off again.
    if (m.facturaElectronica)
        facturaElectronica();
    gModoSilencioso = m.autoCptes;
    if (m.autoCpte)
        autoCpte(*m.autoCpte);
    if (m.modificacionRecepcion)
        modificacionRecepcion(*m.modificacionRecepcion);
}

void Lanzamiento::modificacionPedido(const ClaveCpte &clave)
{
    // Both flags go up before the type is chosen and the letter validated, so the code those steps
    // set off already sees an order being changed.
    f.mModificacionPedidos = true;
    f.mSoloNotasPedido = true;
    restringeTipos(QStringLiteral("Nota de Pedidos"), QStringLiteral("NP"));
    setCampo(QStringLiteral("SUCURSAL"), clave.sucursal);
    setCampo(QStringLiteral("NUMERO"), clave.numero);
    setCampo(QStringLiteral("LETRA"), clave.letra);
    // lblTC and the AP_ fields name the document this one is made from. They are emptied so that
    // the order does not carry a source left by an earlier step.
    f.lblTC.clear();
    setCampo(QStringLiteral("AP_SUCURSAL"), QString());
    setCampo(QStringLiteral("AP_NUMERO"), QString());
    setCampo(QStringLiteral("AP_LETRA"), QString());
    valida(QStringLiteral("LETRA"));
    if (s.pCerrar && s.Grabar)
        s.Grabar();
    if (s.gAutorizacionNP) {
        DB_Dll &db = gDB_Dll();
        // Comes after validation and any saving, because BLOQUEADA takes the outcome from
        // mHayError: 1 with an error, 0 without. The key is read back from the fields, so it
        // follows what validation left there. A failed update is shown, and the form is still
        // hidden when pCerrar asks for it.
        const ADODB::Sentencia bloqueo{
            QStringLiteral("UPDATE V_MV_CPTE SET BLOQUEADA = ? WHERE TC = 'NP' AND IDCOMPROBANTE = ?"),
            {Valor(f.mHayError ? 1 : 0),
             Valor(campo(QStringLiteral("SUCURSAL")) + campo(QStringLiteral("NUMERO")) +
                   campo(QStringLiteral("LETRA")))}};
        long afectadas = 0;
        if (const auto falla = db.EjecutaSentencia(bloqueo, afectadas))
            Dialogos::MsgBox(falla->Description, vbOKOnly);
    }
    if (s.pCerrar && s.Ocultar)
        s.Ocultar();
}

void Lanzamiento::pedidoARemito(const ModoLanzamiento::PedidoARemito &p)
{
    restringeTipos(QStringLiteral("Remito"), QStringLiteral("RM"));
    f.lblTC = QStringLiteral("NP");
    setCampo(QStringLiteral("AP_SUCURSAL"), p.pedido.sucursal);
    setCampo(QStringLiteral("AP_NUMERO"), p.pedido.numero);
    setCampo(QStringLiteral("AP_LETRA"), p.pedido.letra);
    l.txtReparto = p.reparto;
    l.txtRepartoEnabled = false;
    ClsCmnCptes::ArgumentosCarga a;
    a.TC = QStringLiteral("NP");
    a.SucNroLetra = p.pedido.junta();
    cargaComprobante(a);
    ADODB::Recordset rs;
    // The load above was given no recordset, so the order's header is read here on its own. When
    // the order does not exist, the header hook is not called.
    QString sql = QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC = 'NP' AND IDCOMPROBANTE = ?");
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(p.pedido.junta())});
    if (!rs.Eof() && s.AsignaDatosEncabezadoCpte)
        s.AsignaDatosEncabezadoCpte(rs);
    gDB_Dll().CierraRecordset(rs);
    // Prices come after the lines are in the grid, since they apply to the lines loaded.
    if (s.AsignaPreciosViaje)
        s.AsignaPreciosViaje();
    if (s.doc)
        s.doc->mDesdePendientes = true;
}

void Lanzamiento::facturaElectronica()
{
    // Without a configuration hook each key reads as empty, which counts as not configured and
    // ends the program below.
    const auto cfg = [&](const QString &clave) { return s.cfg ? s.cfg(clave) : QString(); };
    if (cfg(QStringLiteral("USAFCELECTRONICA")).trimmed().compare(QLatin1String("SI"), Qt::CaseInsensitive) !=
        0) {
        Dialogos::MsgBox(QStringLiteral("El sistema no está correctamente configurado para trabajar con "
                                        "facturación electrónica, por favor, póngase en contacto con su "
                                        "proveedor de sistemas!!!"),
                         vbInformation, TituloAvisoUsuario);
        Programa::terminarYa();
    }
    const QString m2 =
        QStringLiteral("FACTURACIÓN ELECTRÓNICA\r\nFalta configurar el punto de venta para la pc "
                       "actual, verifique los datos desde configuración del sistema, solapa "
                       "Facturación Electrónica - Web Service - On Line");
    // The point of sale is sought from the narrowest setting to the widest: this machine's key,
    // then the general key, then the PDV of the business unit, which counts only if the unit's
    // Usaefc is true. The first one with text wins, and the database is not asked when a key
    // answers.
    QString pv = cfg(QStringLiteral("PV_eFactura_") + s.nombreMaquina).trimmed();
    if (pv.isEmpty())
        pv = cfg(QStringLiteral("PV_eFactura")).trimmed();
    if (pv.isEmpty()) {
        DB_Dll &db = gDB_Dll();
        const QString unidad = s.LblUneg.trimmed();
        const QString usa =
            db.DatosTabla(QStringLiteral("V_TA_UNIDADNEGOCIO"), unidad, QStringLiteral("Usaefc"),
                          QStringLiteral("Codigo"), Valor(8), QString(), true, false)
                .textoNoNulo();
        if (!ModGlobal::TextoABooleano(usa, false)) {
            Dialogos::MsgBox(m2, vbInformation, TituloAvisoUsuario);
            Programa::terminarYa();
        }
        pv = db.DatosTabla(QStringLiteral("V_TA_UNIDADNEGOCIO"), unidad, QStringLiteral("PDV"),
                           QStringLiteral("Codigo"), Valor(8), QString(), true, false)
                 .textoNoNulo()
                 .trimmed();
        if (pv.isEmpty()) {
            Dialogos::MsgBox(m2, vbInformation, TituloAvisoUsuario);
            Programa::terminarYa();
        }
    }
    // Padded to four digits: "3" becomes "0003". A longer number is not cut.
    l.mPuntoVentaEFC = QStringLiteral("%1").arg(ToziJix2::TextoAEntero(pv), 4, 10, QLatin1Char('0'));
    f.mSucursalActual = l.mPuntoVentaEFC;
    l.mModoFacturaElectronica = true;
    f.CmbTC.clear();
    f.esElectronica = true;
    if (s.cmn)
        s.cmn->esElectronica = true;
    f.CmbTC << ItemTC(QStringLiteral("E-Factura"), QStringLiteral("EFC"))
            << ItemTC(QStringLiteral("E-Nota de Débito"), QStringLiteral("END"))
            << ItemTC(QStringLiteral("E-Nota de Crédito"), QStringLiteral("ENC"));
    // The MiPyMEs types are offered when this key holds any text; its value is not used here.
    if (!cfg(QStringLiteral("PV_eFacturaCredito")).trimmed().isEmpty())
        f.CmbTC << ItemTC(QStringLiteral("E-Factura de Crédito Electronica MiPyMEs"), QStringLiteral("EFCE"))
                << ItemTC(QStringLiteral("E-Nota de Débito Electronica MiPyMEs"), QStringLiteral("ENDE"))
                << ItemTC(QStringLiteral("E-Nota de Crédito Electronica MiPyMEs"), QStringLiteral("ENCE"));
    f.ListIndex = 0;
    clickTC();
    l.coloresElectronicos = true;
    // Written after the type is chosen, so the electronic point of sale replaces whatever that
    // step put in SUCURSAL.
    setCampo(QStringLiteral("SUCURSAL"), l.mPuntoVentaEFC);
    if (campo(QStringLiteral("CUENTA")).trimmed() != ModGlobal::gTituloClientes)
        valida(QStringLiteral("CUENTA"));
}

void Lanzamiento::autoCpte(const AutoCpte &a)
{
    // Stands before the account test, so type FP leaves the electronic mode even when no account
    // was given.
    if (a.tipo.compare(QLatin1String("FP"), Qt::CaseInsensitive) == 0)
        l.mModoFacturaElectronica = false;
    if (a.cuenta.isEmpty())
        return;
    // A type that is not in the list leaves the current selection untouched, and the document goes
    // on with that one.
    for (int i = 0; i < f.CmbTC.size(); ++i) {
        // The item's own code, whatever the length of its caption.
        if (CodigoDeItem(f.CmbTC[i]).compare(a.tipo.trimmed(), Qt::CaseInsensitive) == 0) {
            f.ListIndex = i;
            clickTC();
            break;
        }
    }
    l.chkDatosImg = false;
    setCampo(QStringLiteral("CUENTA"), a.cuenta);
    setCampo(QStringLiteral("SucursalCuenta"), a.sucursalCuenta);
    // Account and branch are both in place by now, so the validation sees the pair and not the new
    // account with an old branch.
    valida(QStringLiteral("CUENTA"));
    setCampo(QStringLiteral("Fecha"), a.fecha);
    valida(QStringLiteral("Fecha"));
    setCampo(QStringLiteral("CONCEPTO"), a.concepto);
    GrillaFlex *g = s.MSFlexGrid3;
    if (!g)
        return;
    // Keeps the heading row and drops the rest, so lines that validating the account may have
    // brought in do not mix with the automatic ones.
    g->setRows(1);
    const QString sucursal = a.sucursalCuenta.isEmpty() ? QStringLiteral("0") : a.sucursalCuenta;

    ADODB::Recordset rs;
    QString sql = QStringLiteral(
        "SELECT * FROM MA_CUENTAS_AUTOCPTESDET WHERE CUENTA = ? AND SucursalCuenta = ? ORDER BY ID");
    gDB_Dll().AbrirRecordsetConParametros(sql, rs,
                                          {Valor(a.cuenta), Valor(double(ToziJix2::TextoANumero(sucursal)))});
    // The period comes from the field after its validation, not from the parameter. May 2024 gives
    // "5/2024", without a leading zero; an unreadable date gives an empty period, which just
    // removes the <PERIODO> mark.
    const std::optional<QDateTime> fecha = Regional::leerFecha(campo(QStringLiteral("Fecha")));
    const QString periodo =
        fecha ? QStringLiteral("%1/%2").arg(fecha->date().month()).arg(fecha->date().year()) : QString();
    bool hubo = false;
    while (!rs.Eof()) {
        hubo = true;
        const Valor detalle = rs.Fields(QStringLiteral("Detalle")).Value();
        const Valor importe = rs.Fields(QStringLiteral("Importe")).Value();
        const Valor cuotas = rs.Fields(QStringLiteral("Cuotas")).Value();
        const Valor ultima = rs.Fields(QStringLiteral("nroultimacuota")).Value();
        const int fila = g->Rows();
        g->setRows(fila + 1);
        // A null, empty or zero Cuotas makes an ordinary line. With 12 instalments, a last number
        // of 12 still goes in as "Cuota 12 de 12", while 13 does not and its row stays blank. A
        // missing last number counts as still due.
        const bool enCuotas = !cuotas.esNull() && !cuotas.esEmpty() && cuotas.CDbl() > 0;
        const bool vaLinea = !enCuotas || ultima.esNull() || ultima.CDbl() <= cuotas.CDbl();
        if (vaLinea && (importe.esNull() || importe.esEmpty())) {
            // A line without an amount would give a document with a blank amount: the document stops
            // here, before anything of it is saved.
            gDB_Dll().CierraRecordset(rs);
            avisa(
                QStringLiteral("La línea \"%1\" del comprobante automático de la cuenta %2 no tiene importe: "
                               "el comprobante no se completa ni se graba.")
                    .arg(detalle.textoNoNulo(), a.cuenta));
            return;
        }
        if (enCuotas) {
            if (vaLinea) {
                g->setTextMatrix(fila, ColOtroConcepto::Detalle,
                                 detalle.textoNoNulo() + QStringLiteral(" Cuota ") + ultima.textoNoNulo() +
                                     QStringLiteral(" de ") + cuotas.textoNoNulo());
                g->setTextMatrix(fila, ColOtroConcepto::ImporteSinIVA, importe.texto());
            }
        } else {
            QString texto = detalle.textoNoNulo();
            texto.replace(QStringLiteral("<PERIODO>"), periodo, Qt::CaseInsensitive);
            g->setTextMatrix(fila, ColOtroConcepto::Detalle, texto);
            g->setTextMatrix(fila, ColOtroConcepto::ImporteSinIVA, importe.texto());
            // The stored detail is compared, not the text after the period is put in. This one
            // detail also fills Importe and sets the rate to -1; for other lines those two columns
            // are not written here.
            if (detalle.textoNoNulo().trimmed().compare(QLatin1String("ESTAMPCABA"), Qt::CaseInsensitive) ==
                0) {
                g->setTextMatrix(fila, ColOtroConcepto::Importe, importe.texto());
                g->setTextMatrix(fila, ColOtroConcepto::TasaIVA, QStringLiteral("-1"));
            }
        }
        rs.MoveNext();
    }
    if (hubo)
        l.tabSeleccionada = 2;
    gDB_Dll().CierraRecordset(rs);
    // Runs after the lines are loaded and before saving, so that what it adds or shows belongs to
    // the document that is saved.
    if (s.VerAutoFacturaAdicionales)
        s.VerAutoFacturaAdicionales();
    if (a.graba() && s.Grabar)
        s.Grabar();
}

// Opens the document much as modificacionPedido does, but stops after the validation: saving is
// left to the operator.
void Lanzamiento::modificacionRecepcion(const ClaveCpte &clave)
{
    f.mModificacionRecepcion = true;
    restringeTipos(QStringLiteral("Recepcion de Equipos"), QStringLiteral("REC"));
    setCampo(QStringLiteral("SUCURSAL"), clave.sucursal);
    setCampo(QStringLiteral("NUMERO"), clave.numero);
    setCampo(QStringLiteral("LETRA"), clave.letra);
    valida(QStringLiteral("LETRA"));
}

// ---- Documents named at start-up ---------------------------------------------------------------------

void Lanzamiento::CpteEnLineaComando(const CpteLineaComando &c)
{
    if (!c.mCpteEnLineaComando)
        return;
    setCampo(QStringLiteral("CUENTA"), c.cliente);
    valida(QStringLiteral("CUENTA"));
    // An account that fails its validation stops everything here, before mTC, mIdComprobante or
    // the grids are touched.
    if (f.mHayError)
        return;
    const QString clave = c.sucursal + c.numero + c.letra;
    f.mTC = c.tipo.trimmed();
    f.mIdComprobante = clave;
    ClsCmnCptes::ArgumentosCarga a;
    a.TC = c.tipo;
    a.SucNroLetra = clave;
    a.Inicializar = true;
    // The load and the header hook share this recordset: the first is handed it to fill, and the
    // second copies the header from it.
    a.LrcsCpte = std::make_shared<ADODB::Recordset>();
    a.CpteDestino = f.FNTC();
    a.LetraDestino = campo(QStringLiteral("LETRA"));
    a.esModificacion = f.mModificacionPedidos || f.mModificacionRemitos;
    cargaComprobante(a);
    if (s.AsignaDatosEncabezadoCpte && a.LrcsCpte)
        s.AsignaDatosEncabezadoCpte(*a.LrcsCpte);
    // lblTC gets the launched type only at the end of this method, so here it still holds what the
    // steps above left. Moving that assignment up would change when this branch is taken.
    if (f.lblTC.compare(QLatin1String("NP"), Qt::CaseInsensitive) == 0 && f.mFacturaNPPreparadas) {
        // The order of the two calls matters: the first drops lines with nothing left to invoice,
        // and the second adds lots and serial numbers to the lines that remain.
        pendientesPedido(c.tipo, clave);
        preparadosPedido(c.tipo, clave);
    } else if (c.tipo == QLatin1String("NP") && f.mNoFacturaSinStock && s.MSFlexGrid2 && s.ControlStock) {
        GrillaFlex &g = *s.MSFlexGrid2;
        const QString deposito = campo(QStringLiteral("IdDeposito"));
        for (int fila = 1; fila < g.Rows(); ++fila) {
            const double stock = s.ControlStock(
                deposito,
                ToziJix2::CodigoFormateado(g.TextMatrix(fila, ColArticulo::Codigo),
                                           ToziJix2::AnchoCodigoArticulo),
                g.TextMatrix(fila, ColArticulo::UnidadBase).trimmed()); // the line's unit equivalence
            g.setTextMatrix(fila, ColArticulo::StockDisponible, GrillaFlex::TextoNumero(stock));
        }
    }
    // The other lines brought in show their stock as typed lines do.
    if (s.MSFlexGrid2) {
        Stock::StockDeLinea consulta;
        // Without ControlStock the function stays empty and is passed on that way, leaving the
        // choice to StockDeLineasTraidas.
        if (s.ControlStock)
            consulta = [this](const QString &d, const QString &a, const QString &u) {
                return std::optional<double>(s.ControlStock(d, a, u));
            };
        Stock::StockDeLineasTraidas(*s.MSFlexGrid2, campo(QStringLiteral("IdDeposito")), consulta);
    }
    f.lblTC = c.tipo.trimmed();
    setCampo(QStringLiteral("AP_Sucursal"), c.sucursal);
    setCampo(QStringLiteral("AP_Numero"), c.numero);
    setCampo(QStringLiteral("AP_Letra"), c.letra);
}

void Lanzamiento::pendientesPedido(const QString &tipo, const QString &clave)
{
    f.mDetalleBloqueado = true;
    if (s.mCantidadesDeOrigen)
        *s.mCantidadesDeOrigen = true;
    if (!s.MSFlexGrid2)
        return;
    GrillaFlex &g = *s.MSFlexGrid2;
    ADODB::Recordset rs;
    QString sql = QStringLiteral(
        "SELECT idarticulo, cantidadafacturar FROM v_mv_cpteinsumos WHERE TC = ? AND idcomprobante = ?");
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(tipo), Valor(clave)});
    while (!rs.Eof()) {
        // The row is looked up afresh for each record because RemoveItem shifts the rows below. An
        // article with 4 left to invoice gets 4 as its quantity; a null or zero removes its line.
        // Articles the query does not return keep their quantity.
        const int fila = FilaDeArticulo(g, rs.Fields(QStringLiteral("idarticulo")).Value().textoNoNulo());
        if (fila > 0) {
            const Valor v = ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("cantidadafacturar")).Value());
            const double cantidad = v.esEmpty() ? 0 : v.CDbl();
            if (cantidad != 0)
                g.setTextMatrix(fila, ColArticulo::Cantidad, GrillaFlex::TextoNumero(cantidad));
            else
                g.RemoveItem(fila);
        }
        rs.MoveNext();
    }
    gDB_Dll().CierraRecordset(rs);
}

void Lanzamiento::preparadosPedido(const QString &tipo, const QString &clave)
{
    if (!s.MSFlexGrid2)
        return;
    GrillaFlex &g = *s.MSFlexGrid2;
    ADODB::Recordset rs;
    // Unfinished preparations are left out, and ordering by ID makes the lots and serial numbers
    // join in a stable sequence.
    QString sql = QStringLiteral(
        "SELECT MV_PREPARACION_DETALLES.idarticulo, MV_PREPARACION_DETALLES.nroserie, "
        "MV_PREPARACION_DETALLES.nrolote FROM MV_PREPARACION_DETALLES INNER JOIN MV_PREPARACION ON "
        "MV_PREPARACION_DETALLES.idpreparacion = MV_PREPARACION.idpreparacion WHERE "
        "MV_PREPARACION_DETALLES.TC = ? AND MV_PREPARACION_DETALLES.idcomprobante = ? AND "
        "MV_PREPARACION.fecha_finalizacion IS NOT NULL ORDER BY MV_PREPARACION_DETALLES.ID");
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(tipo), Valor(clave)});
    // The first value is written whole and later ones lose their first character, which is taken
    // to be a separator: ";L1;" followed by ";L2;" becomes ";L1;L2;". A value stored without a
    // leading separator would lose a real character.
    const auto agrega = [&](int fila, int columna, const QString &v) {
        const QString actual = g.TextMatrix(fila, columna);
        g.setTextMatrix(fila, columna, actual + (actual.trimmed().isEmpty() ? v : v.mid(1)));
    };
    while (!rs.Eof()) {
        const int fila = FilaDeArticulo(g, rs.Fields(QStringLiteral("idarticulo")).Value().textoNoNulo());
        if (fila > 0) {
            agrega(fila, ColArticulo::NroLote,
                   ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("nrolote")).Value()).textoNoNulo());
            agrega(fila, ColArticulo::NroSerie,
                   ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("nroserie")).Value()).textoNoNulo());
        }
        rs.MoveNext();
    }
    gDB_Dll().CierraRecordset(rs);
}

void Lanzamiento::CpteAplicadoAlInicio(const QString &parametro, const QString &lineaComando,
                                       const QString &cliente)
{
    QString error;
    const std::optional<CpteAplicado> ap = CpteAplicadoDe(parametro, lineaComando, &error);
    if (!error.isEmpty())
        avisa(error);
    if (!ap)
        return;
    f.lblTC = ap->tipo.trimmed();
    setCampo(QStringLiteral("AP_Sucursal"), ap->clave.sucursal);
    setCampo(QStringLiteral("AP_Numero"), ap->clave.numero);
    setCampo(QStringLiteral("AP_Letra"), ap->clave.letra);
    // The conversion flag and the target type and letter go with the request, because the source
    // document may differ in type and currency from the one on the form.
    ClsCmnCptes::ArgumentosCarga a;
    a.TC = ap->tipo;
    a.SucNroLetra = ap->clave.junta();
    a.LrcsCpte = std::make_shared<ADODB::Recordset>();
    a.ConvertirMoneda = true;
    a.CpteDestino = f.FNTC();
    a.LetraDestino = campo(QStringLiteral("LETRA"));
    cargaComprobante(a);
    // The client is written after the load so that it prevails over the account the document
    // brought, and only for a reference from the command line. One from the parameter keeps the
    // loaded account.
    if (ap->deLineaComando && !cliente.trimmed().isEmpty())
        setCampo(QStringLiteral("CUENTA"), cliente);
}

void Lanzamiento::ViajeAlInicio(const QString &lineaComando)
{
    QString error;
    l.mViaje = ViajeDe(lineaComando, &error);
    if (!error.isEmpty())
        avisa(error);
}

void Lanzamiento::DescuentoFinanciero(const CpteLineaComando &c)
{
    if (!c.descuentoFinanciero)
        return;
    setCampo(QStringLiteral("CUENTA"), c.cliente);
    valida(QStringLiteral("CUENTA"));
    // The account has to be valid before a line is typed. The test comes after the validation
    // because that is what sets mHayError.
    if (f.mHayError || !s.ComprometeTxtEdit2)
        return;
    // The article goes in before the amount, so that the amount falls on a line that already has
    // its code.
    s.ComprometeTxtEdit2(QStringLiteral("IdArticulo"), QStringLiteral("*"));
    s.ComprometeTxtEdit2(QStringLiteral("ArtImporte"), c.importeAplicar.texto());
}

} // namespace Ventas
