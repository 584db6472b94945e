/*
 * Applies the sale condition and the price list to the sales header, and takes the document's key
 * from the fiscal printer when it is issued there. Branches read and write the header through
 * campo(), which gives the live text of a box, and end a refused call with rechazar. The condition
 * sets due date, discount limits and surcharge in that order, and runs the seller's validation in
 * between. AdmisionFiscal reaches the printer only through rtPrnFiscal(), whose layer can be
 * swapped. Re-pricing goes through preciosLineas(), and the list finally accepted stays in
 * mListaVigente for the next comparison.
 */
#include "sales/encabezado/rama_condicion_lista.h"

#include "db/db_dll.h"
#include "document/grilla/grilla_flex.h"
#include "document/numeracion/ast.h"
#include "document/servicios/clscmncptes.h"
#include "document/servicios/impresora_comprobante.h"
#include "document/totales/clstotales.h"
#include "platform/errorvb.h"
#include "platform/estado_global.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "sales/arranque/carga_ventas.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/soporte_validacion.h"
#include "sales/encabezado/condiciones_cliente.h"
#include "sales/encabezado/encabezado_ventas.h"
#include "sales/encabezado/servicios_encabezado.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "util/scripts.h"

#include <optional>

namespace ModGlobal {
KD_GLOBAL(Moneda, gDtoMaximoVendedor);
KD_GLOBAL(Moneda, gDtoMaximoCondicion);
} // namespace ModGlobal

namespace Ventas {

namespace {

const QString PreguntaRecalculo =
    QStringLiteral("Desea que el sistema recalcule los precios en base a la lista seleccionada?");
using AyudasVentas::DestinoFiscal;
using AyudasVentas::igual;
using AyudasVentas::unoDe;

// Builds the key of the simulated printer's number table: " fc " and "b" give "FC|B".
// UltimoNumeroFiscal in the header builds the same key by itself, so a change of format must be
// made in both.
QString clave(const QString &tc, const QString &letra)
{
    return tc.trimmed().toUpper() + QStringLiteral("|") + letra.trimmed().toUpper();
}

// Empty text, unreadable text and an invalid day all give nullopt, and the caller decides what
// that means: the sale condition skips the due date, diaVigencia raises error 13.
std::optional<QDate> fechaDeTexto(const QString &texto)
{
    if (texto.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<QDateTime> d = Regional::leerFecha(texto.trimmed());
    if (!d || !d->date().isValid())
        return std::nullopt;
    return d->date();
}

// A validity day of a list: its text as the row holds it (the server's date when it holds none)
// and the day it stands for. A text that is no date is error 13, as the conversion to a date is.
struct DiaVigencia {
    QString texto;
    QDate dia;
};
DiaVigencia diaVigencia(const Valor &valor, const QDate &hoy)
{
    if (valor.esFecha()) {
        const QDate d = valor.CDate().date();
        return {d.toString(QStringLiteral("dd/MM/yyyy")), d};
    }
    // A null becomes empty text here and then stands for today, so a list with both ends blank is
    // valid on any day. Other text is kept as written for the refusal message.
    const QString t = ToziJix2::ValorNoNulo(valor).textoNoNulo();
    if (t.isEmpty())
        return {hoy.toString(QStringLiteral("dd/MM/yyyy")), hoy};
    const std::optional<QDate> d = fechaDeTexto(t);
    if (!d)
        throw ErrorVB(13, QStringLiteral("No coinciden los tipos"));
    return {t, *d};
}

} // namespace

// ---- The fiscal printer ------------------------------------------------------------------------

Moneda Rt_PrnFiscal::ImporteMaximoFiscal(const QString &TC)
{
    const QString tipo = TC.trimmed().toUpper();
    if (tipo == QLatin1String("TK"))
        return ToziJix2::TextoAImporte(ModGlobal::Cfg(QStringLiteral("ImporteMaxTKFis")));
    if (tipo == QLatin1String("TKFC"))
        return ToziJix2::TextoAImporte(ModGlobal::Cfg(QStringLiteral("ImporteMaxTKFCFis")));
    return Moneda();
}

bool Rt_PrnFiscal::LeeImpresoraFiscal()
{
    return Fiscal().LeeImpresoraFiscal && Fiscal().LeeImpresoraFiscal();
}

QString Rt_PrnFiscal::ProximoNumeroFiscal(const QString &, QString &, QString &, QString &Numero)
{
    // AdmisionFiscal takes an empty number as a printer that cannot be reached and refuses the
    // document, so this default never lets one through with a number. Letter and point of sale
    // stay as they came.
    Numero.clear();
    return QString();
}

void Rt_PrnFiscal::MuestraUtilidadesFiscal()
{
    Dialogos::MsgBox(QStringLiteral("Opcion no Implementada!\rComuniquese con su proveedor de sistemas"),
                     vbCritical, QStringLiteral("Atención"));
}

void Rt_PrnFiscal::IMPRIMIRCPTEFISCAL(bool &HayError, const ImpresionFiscal &, TotalesImpresos &, bool &,
                                      QString &Ajuste)
{
    Ajuste.clear();
    Dialogos::MsgBox(QStringLiteral("Opcion no Implementada!\rComuniquese con su proveedor de sistemas"),
                     vbCritical, QStringLiteral("Atención"));
    // The caller learns only from this flag that nothing was printed.
    HayError = true;
}

namespace {
// The printer layer installed (a test's double), or the one without a printer; put back to the
// latter with the rest of the state.
KD_GLOBAL(std::unique_ptr<Rt_PrnFiscal>, g_impresoraFiscal, std::make_unique<Rt_PrnFiscal>());
} // namespace

Rt_PrnFiscal &rtPrnFiscal()
{
    return *g_impresoraFiscal;
}

std::unique_ptr<Rt_PrnFiscal> fijarRtPrnFiscal(std::unique_ptr<Rt_PrnFiscal> nuevo)
{
    // A null layer is replaced before the swap because rtPrnFiscal() dereferences the pointer
    // without a test.
    if (!nuevo)
        nuevo = std::make_unique<Rt_PrnFiscal>();
    // After the swap nuevo holds the former layer, and the caller becomes its owner. A reference
    // taken earlier from rtPrnFiscal() points to that former object and is valid only while the
    // caller keeps it.
    std::swap(g_impresoraFiscal, nuevo);
    return nuevo;
}

void ControladorFiscalFalso::fijarUltimo(const QString &tc, const QString &letra, qint64 numero)
{
    ultimos.insert(clave(tc, letra), numero);
}

QString ControladorFiscalFalso::ProximoNumeroFiscal(const QString &TC, QString &Letra, QString &Sucursal,
                                                    QString &Numero)
{
    const QString tc = TC.trimmed().toUpper();
    // The ticket's letter changes before the key is built, so a "TK" with "A" is looked up and
    // logged as "TK|X", while a "B" ticket keeps its letter.
    if (tc == u"TK" && unoDe(Letra.trimmed(), {"A", "R", ""}))
        Letra = QStringLiteral("X");
    // Logged before the letter and the connection are checked, so pedidos also holds the requests
    // that get no number.
    pedidos << clave(tc, Letra);
    // An unknown letter returns with Numero as the caller passed it, whereas the unreachable case
    // below empties it. AdmisionFiscal refuses on an empty number, so the two must stay distinct.
    if (!unoDe(Letra.trimmed(), {"A", "B", "C", "X", "R"}))
        return QString();
    if (!alcanzable) {
        Numero.clear();
        return QString();
    }
    Sucursal = QStringLiteral("%1").arg(puntoVenta, 4, 10, QLatin1Char('0'));
    // With puntoVenta 7 and 120 as the last "FC|B", the caller gets "0007" and "00000121", joined
    // as "000700000121B". ultimos is not advanced, so a second request gives the same number.
    Numero = QStringLiteral("%1").arg(ultimos.value(clave(tc, Letra), 0) + 1, 8, 10, QLatin1Char('0'));
    return Sucursal + Numero + Letra;
}

bool VerificaImpresoraFiscalCpte(const QString &TC, const QString &Letra)
{
    if (!rtPrnFiscal().LeeImpresoraFiscal())
        return true;
    QString impresora, destino, claveEstacion;
    std::int16_t copias = 1, lineas = 0;
    ModGlobal::ObtieneImpresoraComprobante(TC, Letra, impresora, copias, lineas, destino, claveEstacion);
    return true;
}

// ---- The branches ----------------------------------------------------------------------------

RamasCondicionLista::RamasCondicionLista(ValidacionCampos &validacion) : v(validacion)
{
}

void RamasCondicionLista::registrar()
{
    v.registrarRama(12, [this](LlamadaCampo &c) { ListaPrecios(c); });
    v.registrarRama(18, [this](LlamadaCampo &c) { CondicionVenta(c); });
}

namespace {
// Maps a validation's address to its installed branches. The pointers are weak so that this
// registry does not prolong their life: the closures in the dispatch table own them.
QHash<const ValidacionCampos *, std::weak_ptr<RamasCondicionLista>> &instalacionesRamas()
{
    static QHash<const ValidacionCampos *, std::weak_ptr<RamasCondicionLista>> h;
    return h;
}
} // namespace

std::shared_ptr<RamasCondicionLista> RamasCondicionLista::instalar(ValidacionCampos &v)
{
    auto r = std::make_shared<RamasCondicionLista>(v);
    v.registrarRama(12, [r](LlamadaCampo &c) { r->ListaPrecios(c); });
    v.registrarRama(18, [r](LlamadaCampo &c) { r->CondicionVenta(c); });
    // A second installation on the same validation replaces the entry, so instaladas gives the
    // latest one.
    instalacionesRamas().insert(&v, r);
    return r;
}

std::shared_ptr<RamasCondicionLista> RamasCondicionLista::instaladas(const ValidacionCampos &v)
{
    auto &h = instalacionesRamas();
    const auto i = h.find(&v);
    if (i == h.end())
        return nullptr;
    // The lock fails once the owning closures are gone. The dead entry is then dropped and the
    // caller gets an empty pointer, also when a new validation happens to occupy the old address.
    std::shared_ptr<RamasCondicionLista> r = i->lock();
    if (!r)
        h.erase(i);
    return r;
}

void RamasCondicionLista::NuevoDocumento()
{
    estado.mEnControladorFiscal = false;
    estado.lblDescVencimiento.clear(); // the due date went with the document
}

// Returns the box's own text, so assigning to the result changes the header. A field the form
// lacks raises error 9; code that can do without a field asks IndiceCampo first, as the sale
// condition does for the seller.
QString &RamasCondicionLista::campo(const QString &dataField)
{
    const int i = v.f.IndiceCampo(dataField);
    if (i < 0)
        throw ErrorVB(9, QStringLiteral("El subíndice está fuera del intervalo"));
    return v.f.txtfields[std::size_t(i)].Text;
}

QString RamasCondicionLista::ajuste(const QString &clave) const
{
    return v.cfg ? v.cfg(clave) : LectorCfg()(clave);
}

std::int32_t RamasCondicionLista::cuentaItems() const
{
    ClsCmnCptes cmn;
    std::int32_t tareas = 0, articulos = 0, otros = 0;
    double unidades = 0;
    // CuentaItems fills a count per kind and the units, which are dropped here; only its returned
    // value is used, to tell whether the document has lines.
    return cmn.CuentaItems(estado.MSFlexGrid1, v.MSFlexGrid2, estado.MSFlexGrid3, tareas, articulos, otros,
                           unidades);
}

void RamasCondicionLista::vencimiento(const QString &texto)
{
    estado.lblDescVencimiento = texto;
    if (servicios.MuestraVencimiento)
        servicios.MuestraVencimiento(texto);
}

void RamasCondicionLista::puntero(bool espera)
{
    if (servicios.PunteroEspera)
        servicios.PunteroEspera(espera);
}

// ---- Sale condition ----------------------------------------------------------------------------

void RamasCondicionLista::CondicionVenta(LlamadaCampo &c)
{
    // The refresh happens here and not in the subroutine, so a caller that runs
    // SubrutinaCondicionVenta directly works on estado as it stands.
    if (actualizaEstado)
        actualizaEstado(estado);
    SubrutinaCondicionVenta(c);
}

void RamasCondicionLista::SubrutinaCondicionVenta(LlamadaCampo &c)
{
    using ModGlobal::gDtoMaximoCondicion;
    using ModGlobal::gDtoMaximoVendedor;
    using ModGlobal::gMaxDto;
    using ModGlobal::gMaxDtoProforma;
    EstadoVentas &f = v.f;

    // Blanked first, so that a refused condition or a missing document date does not leave the
    // previous due date on show.
    vencimiento(QStringLiteral(" /  /"));

    // The code: the header field's text as it stands, looked up in its table.
    const QString campoCondicion = QStringLiteral("IDCOND_CPRA_VTA");
    // The call is pointed at the condition field because the account branch also runs this
    // subroutine, with a call that was made for another field. Name, value and Tag must all change
    // together before the table check reads them.
    c.valores.DataField = campoCondicion;
    c.valores.ValorCampo = campo(campoCondicion);
    // The index needs no test: campo() on the line above would already have raised error 9 for a
    // missing field.
    v.Tag = f.txtfields[std::size_t(f.IndiceCampo(campoCondicion))].Tag;
    c.ValidaCodigoTablaCampo();
    // The row stays with this call even when a nested validation runs.
    const std::shared_ptr<ADODB::Recordset> fila = c.valores.LrcsTemp;
    auto columna = [&fila](const char *nombre) { return fila->Fields(QString::fromLatin1(nombre)).Value(); };

    // Due date.
    const QString fecha = campo(QStringLiteral("FECHA"));
    if (fechaDeTexto(fecha)) {
        const Valor dias = columna("CantidadDias");
        // A condition without a number of days falls due on the document's own date.
        vencimiento(dias.esNull() ? fecha : ObtieneVencimiento(f, dias.CInt(), c.valores.ValorCampo));
    }

    // Discount limits.
    const Valor dtoMaximo = columna("DtoMaximo");
    // A null maximum skips the whole block, so the limits keep the values they had before.
    if (!dtoMaximo.esNull()) {
        const Moneda dto = dtoMaximo.CCur();
        gMaxDto = dto;
        gMaxDtoProforma = dto;
        const int vendedor = f.IndiceCampo(QStringLiteral("IdVendedor"));
        if (vendedor >= 0) {
            CampoTxtfields caja(f, vendedor);
            // The seller's validation loads gDtoMaximoVendedor, which the comparison below needs,
            // so it must run before it.
            v.CampoValida(caja);
        }
        // Puts the condition's code back in its box after the nested validation.
        campo(campoCondicion) = c.valores.ValorCampo;
        gDtoMaximoCondicion = dto;
        // The lower of the two maximums wins: condition 10 and seller 15 give 10, condition 10 and
        // seller 5 give 5. A seller's maximum of 0 sets no limit, so neither assignment runs.
        if (gDtoMaximoCondicion < gDtoMaximoVendedor) {
            gMaxDto = gDtoMaximoCondicion;
            gMaxDtoProforma = gDtoMaximoCondicion;
        } else if (gDtoMaximoVendedor > Moneda()) {
            gMaxDto = gDtoMaximoVendedor;
            gMaxDtoProforma = gDtoMaximoVendedor;
        }
        // With neither maximum given, the general setting becomes the line limit; the pro forma
        // limit is not touched.
        if (gDtoMaximoCondicion == Moneda() && gDtoMaximoVendedor == Moneda())
            gMaxDto = ToziJix2::TextoAMoneda(ajuste(QStringLiteral("MaxDto")).trimmed());
    }

    // The pre-save pass keeps the limits within the settings.
    if (f.mValidacionFinal) {
        // The settings can only lower the limit, and one of 0 does not cap. With a limit of 20,
        // MaxDto 15 and MaxDtoProforma 10, an "FP" ends at 10 and another type at 15.
        const Moneda maximo = ToziJix2::TextoAMoneda(ajuste(QStringLiteral("MaxDto")).trimmed());
        if (maximo > Moneda() && gMaxDto > maximo)
            gMaxDto = maximo;
        if (igual(f.FNTC(), QStringLiteral("FP"))) {
            const Moneda proforma =
                ToziJix2::TextoAMoneda(ajuste(QStringLiteral("MaxDtoProforma")).trimmed());
            if (proforma > Moneda() && gMaxDto > proforma)
                gMaxDto = proforma;
        }
    }

    // Surcharge.
    if (!f.mValidacionFinal) {
        const Valor recargoFila = columna("PorcRecargo");
        const Moneda recargo = ToziJix2::TextoAMoneda(ToziJix2::ValorNoNulo(recargoFila).textoNoNulo());
        // A null surcharge counts as zero in the comparison but is written as empty text, so the
        // box is left blank.
        const QString recargoTexto = recargoFila.esNull() ? QString() : recargo.texto();
        QString &porcRecargo = campo(QStringLiteral("PorcRecargo"));
        // The box still holds the old surcharge here, which is how a change is noticed; it must
        // not be overwritten earlier. Without items there is nothing to re-price, and the operator
        // sees no message.
        if (recargo != ToziJix2::TextoAMoneda(porcRecargo) && cuentaItems() > 0) {
            Dialogos::MsgBox(
                QStringLiteral("Atención, la condicion de venta seleccionada, tiene un recargo del ") +
                    recargo.texto() + QStringLiteral("%, el sistema recalculará los precios"),
                vbInformation, QStringLiteral("Atención"));
            // Written before the re-pricing because that call receives no surcharge as an
            // argument.
            porcRecargo = recargoTexto;
            preciosLineas().TotalizarDetalleArticulos(true, 0, QString());
        }
        campo(QStringLiteral("PorcRecargo")) = recargoTexto;
    }

    // The seller's rule on the condition's days.
    const bool valido = servicios.CondicionVendedorValido ? servicios.CondicionVendedorValido() : [this] {
        // The default check uses the program's environment, with the settings reader replaced by
        // the validation's own when it has one, so both read the same settings.
        EntornoCondiciones e = EntornoCondiciones::Programa();
        if (v.cfg)
            e.cfg = v.cfg;
        return Ventas::CondicionVendedorValido(v.f, e);
    }();
    // This comes last, so a refusal does not undo the due date, limits and surcharge already set
    // above.
    if (!valido)
        c.rechazar(QStringLiteral("Error en Condicion de Venta"));
}

// ---- Fiscal-printer admission ------------------------------------------------------------------

void RamasCondicionLista::AdmisionFiscal(LlamadaCampo &c, QString &Sucursal, QString &Numero)
{
    EstadoVentas &f = v.f;
    if (actualizaEstado)
        actualizaEstado(estado);
    // With this setting the printer is asked only in the pre-save pass.
    if (f.mPFValidaNumeroAlGrabar && !f.mValidacionFinal)
        return;
    // An electronic document never goes to the fiscal printer; it is not left marked as one by the
    // previous document's answer.
    if (gEsCpteElectronico) {
        estado.mEnControladorFiscal = false;
        return;
    }
    puntero(true);
    estado.mImpresoraFiscal = rtPrnFiscal().LeeImpresoraFiscal();
    const QString tc = f.FNTC();
    // Other document types, and workstations without a printer record, leave with the flag cleared
    // and the key untouched.
    if (!unoDe(tc, {"FC", "TK", "TKFC", "RM", "NC", "ND"}) || !estado.mImpresoraFiscal) {
        estado.mEnControladorFiscal = false;
        puntero(false);
        return;
    }

    // Tickets and "RM" start from the letter in the header; the other types start from "A", which
    // stands unless the VAT condition changes it below.
    QString letra = unoDe(tc, {"TK", "RM"}) ? campo(QStringLiteral("LETRA")).trimmed() : QStringLiteral("A");
    const QString condicion = campo(QStringLiteral("CONDICIONIVA")).trimmed();
    if (!igual(tc, QStringLiteral("TK")) && unoDe(condicion, {"3", "4", "5"})) {
        // The printer's letters are a registered company's: B to these conditions, but a small
        // taxpayer (5) receives A from the cut-over on, as the letter rule and the numbering say.
        if (!igual(tc, QStringLiteral("RM")))
            letra = ast::LetraComprobante(QStringLiteral("1"), condicion);
        campo(QStringLiteral("LETRA")) = letra;
    }

    QString impresora, destino, claveEstacion;
    std::int16_t copias = 1, lineas = 0;
    ModGlobal::ObtieneImpresoraComprobante(tc, letra, impresora, copias, lineas, destino, claveEstacion);
    // The label is more than display text: the test further down reads it to decide whether the
    // document goes to the fiscal printer.
    f.LblDestinoDefault = QStringLiteral("Destino: ") + destino;

    if (!VerificaImpresoraFiscalCpte(tc, letra))
        c.rechazar(QStringLiteral("Tipo de Comprobante no Habilitado para el Controlador Fiscal!!!"));

    // Only the first 28 characters count: the 9 of "Destino: " and 19 of the destination. Text
    // after them does not affect the match.
    if (igual(f.LblDestinoDefault.left(28), DestinoFiscal)) {
        // The printer may change letra as well, as it does for a ticket, so the header's letter is
        // written from it afterwards.
        rtPrnFiscal().ProximoNumeroFiscal(tc, letra, Sucursal, Numero);
        const double pv = Valor::Val(Sucursal);
        // A point of sale such as "7" is stored as "0007"; an empty one stays empty and does not
        // become "0000".
        campo(QStringLiteral("SUCURSAL")) =
            Sucursal.trimmed().isEmpty() ? QString()
                                         : QStringLiteral("%1").arg(qint64(pv), 4, 10, QLatin1Char('0'));
        campo(QStringLiteral("NUMERO")) = Numero;
        campo(QStringLiteral("LETRA")) = letra;
        NumerosEnabled(f, false);
        if (Numero.trimmed().isEmpty())
            c.rechazar(QStringLiteral("No se puede conectar al controlador Fiscal"));
        // Set only after the number has been checked, because rechazar ends the call at the error
        // exit.
        estado.mEnControladorFiscal = true;
    } else {
        estado.mEnControladorFiscal = false;
    }
    puntero(false);
}

void RamasCondicionLista::AdmisionFiscal(LlamadaCampo &c)
{
    // The key starts empty here, so a letter the printer does not know, which leaves the number
    // untouched, also ends in the refusal for an empty number.
    QString sucursal, numero;
    AdmisionFiscal(c, sucursal, numero);
}

// ---- Price list ----------------------------------------------------------------------------------

bool RamasCondicionLista::ValidaLista(QString &Mensaje, ADODB::Recordset &LrcsTemp)
{
    const QDate hoy = servicios.FechaServidor ? servicios.FechaServidor() : ModGlobal::FechaServidor().date();
    const DiaVigencia desde = diaVigencia(LrcsTemp.Fields(QStringLiteral("VIGENCIADESDE")).Value(), hoy);
    const DiaVigencia hasta = diaVigencia(LrcsTemp.Fields(QStringLiteral("VIGENCIAHASTA")).Value(), hoy);
    // Both ends are inclusive: a list valid from 01/03 to 31/03 passes on 31/03 and is refused on
    // 01/04.
    if (!(hoy < desde.dia) && !(hoy > hasta.dia))
        return true;
    Mensaje = QStringLiteral("La lista de precios ingresada no está bajo los períodos de vigencia.\r\n"
                             "Vigencia Desde: ") +
              desde.texto + QStringLiteral("\r\n VigenciaHasta: ") + hasta.texto;
    v.f.mHayError = true;
    return false;
}

void RamasCondicionLista::validoSiRecalcula(bool EsLista)
{
    // An installed service replaces the whole default, including its question and its test for the
    // pre-save pass.
    if (servicios.ValidoSiRecalculaArticulos) {
        servicios.ValidoSiRecalculaArticulos(EsLista);
        return;
    }
    if (v.f.mValidacionFinal || v.MSFlexGrid2 == nullptr)
        return;
    bool conArticulo = false;
    // Row 0 is skipped, and the search stops at the first row with text in column 0: one article
    // is enough to ask.
    for (int r = 1; r < v.MSFlexGrid2->Rows() && !conArticulo; ++r)
        conArticulo = !v.MSFlexGrid2->TextMatrix(r, 0).trimmed().isEmpty();
    if (!conArticulo)
        return;
    if (Dialogos::MsgBox(PreguntaRecalculo, vbQuestion + vbYesNo, QStringLiteral("Atencion!")) != vbYes)
        return;
    // The price class is read with Val, so an empty box gives class 0.
    preciosLineas().TotalizarDetalleArticulos(
        true, Valor(Valor::Val(campo(QStringLiteral("ClasePR")))).CInt(), campo(QStringLiteral("IDLISTA")));
}

void RamasCondicionLista::ListaPrecios(LlamadaCampo &c)
{
    if (actualizaEstado)
        actualizaEstado(estado);
    EstadoVentas &f = v.f;
    // Works on a copy, because the operator's answer may bring the previous list back.
    QString valor = c.valores.ValorCampo;

    if (!valor.isEmpty()) {
        ADODB::Recordset rs;
        QString sql = QStringLiteral("SELECT * FROM V_MA_PRECIOSCAB WHERE IDLISTA = ? AND TIPOLISTA = ?");
        // The row must match the kind of list too, so a purchase list's code does not count as
        // existing on a document that uses sales lists.
        gDB_Dll().AbrirRecordsetConParametros(
            sql, rs, {Valor(ToziJix2::FormateaCodigo(valor, 4)), Valor(estado.mTipoLista)});
        if (rs.State() != ADODB::adStateOpen || rs.Eof())
            c.rechazar(QStringLiteral("La Lista de precios informada no existe!!!"));
        QString mensaje;
        const bool vigente = ValidaLista(mensaje, rs);
        // Closed before the refusal, since rechazar does not come back here.
        rs.Close();
        if (!vigente)
            c.rechazar(mensaje);
    } else {
        // Without the Lado service the account is not taken as a supplier's, so a mandatory list
        // is then demanded.
        const bool proveedor = v.servicios.Lado && v.servicios.Lado().mEsCuentaProveedor;
        if (f.mListaObligatorio && !proveedor)
            c.rechazar(QStringLiteral("El campo lista de precios es obligatorio!"));
    }

    // What happens to the lines depends on the applied document: "RM" invoiced as "FC", "FP" or
    // "TKFC" compares with the previous list, "NP" asks outside the pre-save pass, and the rest
    // follow the general rule at the end.
    const QString aplicado = f.lblTC.trimmed();
    const QString tc = f.FNTC();
    auto pregunta = [] {
        return Dialogos::MsgBox(PreguntaRecalculo, vbQuestion + vbYesNo, QStringLiteral("Atencion!")) ==
               vbYes;
    };
    if (igual(aplicado, QStringLiteral("RM")) && unoDe(tc, {"FC", "FP", "TKFC"})) {
        const QString anterior = f.mListaVigente;
        if (!igual(valor, anterior) && !anterior.trimmed().isEmpty()) {
            if (pregunta()) {
                preciosLineas().TotalizarDetalleArticulos(!f.mValidacionFinal, c.valores.ClasePrecio, valor);
            } else {
                // On No the previous list returns to the box and to mListaVigente: after changing
                // "1" to "2", both hold "1" again.
                valor = anterior;
                campo(QStringLiteral("IDLISTA")) = valor;
            }
        } else {
            // The list goes in as a plain number here, so "0002" is passed as "2".
            const double numero = Valor::Val(valor);
            preciosLineas().TotalizarDetalleArticulos(false, c.valores.ClasePrecio,
                                                      QString::number(numero, 'g', 15));
        }
    } else if (igual(aplicado, QStringLiteral("NP")) && !f.mValidacionFinal &&
               !estado.mAnalizandoPresentacion) {
        // On No the lines keep their prices, yet the new list is still recorded below as the
        // current one.
        if (pregunta())
            preciosLineas().TotalizarDetalleArticulos(true, c.valores.ClasePrecio, valor);
    } else {
        // The box is written first because the default of validoSiRecalcula takes the list from
        // it.
        campo(QStringLiteral("IDLISTA")) = valor;
        validoSiRecalcula(true);
    }
    // Updated last: the comparison above needs the former list, and a refused one never gets here.
    f.mListaVigente = valor;
}

void ControladorFiscalFalso::IMPRIMIRCPTEFISCAL(bool &HayError, const ImpresionFiscal &d,
                                                TotalesImpresos &Totales, bool &ImpresoraApagada,
                                                QString &Ajuste)
{
    Ajuste.clear();
    // Recorded before the outcome is chosen, so failed prints are in impresos too.
    impresos.push_back(d);
    switch (impresion) {
    case Impresion::Imprime:
        return;
    case Impresion::Falla:
    // An unconfirmed close reports the same error as a failed print; only UltimoCierreFiscal tells
    // them apart.
    case Impresion::SinConfirmar:
        HayError = true;
        return;
    case Impresion::Apagada:
        ImpresoraApagada = true;
        HayError = true;
        Dialogos::MsgBox(
            QStringLiteral("Encienda el controlador Fiscal e intente grabar el comprobante nuevamente... "),
            vbInformation, QStringLiteral("Atención"));
        return;
    case Impresion::OtrosImportes:
        break;
    }
    const Moneda diferencia = totalImpreso - Totales.total;
    // The raw 200 is 0.02, compared without sign: against a total of 100.00, a printed 100.01
    // changes nothing, while 100.02 or 99.98 is taken over.
    if ((diferencia < Moneda() ? -diferencia : diferencia) < Moneda::desdeCrudo(200))
        return;
    Totales.total = totalImpreso;
    Totales.netoGravado = netoImpreso;
    Totales.iva = ivaImpreso;
    // The stored header gets the same total and net as Totales, so the two agree. Its key is point
    // of sale, number and letter joined as they come, without trimming; only the type is trimmed.
    gDB_Dll().gCnn().Execute(
        QStringLiteral(
            "UPDATE V_MV_CPTE SET IMPORTE = ?, IMPORTE_S_IVA = ? WHERE TC = ? AND IDCOMPROBANTE = ?"),
        {Valor(totalImpreso), Valor(netoImpreso), Valor(d.TC.trimmed()),
         Valor(d.Sucursal + d.Numero + d.Letra)});
    Ajuste = AjustarImportes;
}

} // namespace Ventas
