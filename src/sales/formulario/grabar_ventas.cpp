// The save command of the sales form without its widgets: its road and its steps.

#include "sales/formulario/grabar_ventas.h"

#include "sales/escritura/operador_grabacion.h"

#include "db/db_dll.h"
#include "document/numeracion/ast.h"
#include "document/totales/clstotales.h"
#include "document/totales/modglobal_cotizacion.h"
#include "platform/ado/ado.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/encabezado/encabezado_ventas.h"
#include "sales/encabezado/rama_condicion_lista.h"
#include "sales/lineas/recargo_tarjeta.h"
#include "startup/configuracion.h"
#include "util/formato.h"
#include "util/soporte.h"

namespace Ventas {

namespace {

const QString TituloAvisoGrabar = QStringLiteral("Aviso al Operador");
using AyudasVentas::CRLF;
using AyudasVentas::igualRecortado;
using AyudasVentas::unoDeRecortado;

// A column of the record as text, a null or a missing column as empty text.
QString columnaGrabacion(ADODB::Recordset &rs, const char *nombre)
{
    const QString n = QString::fromLatin1(nombre);
    // The columns are walked by name, without regard to case, so a column the query did not return
    // gives empty text instead of being asked for by a name the record lacks.
    for (int i = 0; i < rs.FieldCount(); ++i)
        if (rs.Fields(i).Name().compare(n, Qt::CaseInsensitive) == 0)
            return ToziJix2::ValorNoNulo(rs.Fields(i).Value()).textoNoNulo();
    return QString();
}

Moneda abs(Moneda m)
{
    return m < Moneda() ? -m : m;
}

// The checks compare with "greater than", so a difference of exactly 0.10 still passes.
const Moneda Tolerancia = Moneda::desdeCrudo(1000); // 0.10

void informa(OperadorGrabacion &operador, const QString &texto)
{
    operador.Mensaje(texto, vbOKOnly + vbInformation, TituloAvisoGrabar);
}

} // namespace

Moneda LeeImporte(const QString &texto)
{
    return ToziJix2::TextoAImporte(texto);
}

// ---- The command ------------------------------------------------------------------------------

ComandoGrabar::ComandoGrabar(FormularioGrabar &formulario, ServiciosGrabar &servicios, std::int16_t dias)
    : mDiasCondicion(dias), fo(formulario), s(servicios), m_lanzamiento(formulario.f),
      m_monedas(formulario.f.CmbMoneda.List), m_pideLugarEntrega(formulario.f.mPideLugarEntrega),
      m_esFacturaContado(
          TipoDeItem(formulario.f.TextoTC(), formulario.f.mModificacionFacturas).mEsFacturaContado)
{
}

OperadorGrabacion &ComandoGrabar::Operador()
{
    // The steps ask through this reference without testing for null; a run with no operator set
    // goes to operadorSinFormulario().
    return fo.operador ? *fo.operador : operadorSinFormulario();
}

QString ComandoGrabar::campo(const char *dataField) const
{
    // IndiceCampo gives a negative index for a box the form lacks. The test must come before the
    // cast to size_t, which would turn -1 into a huge index.
    const int i = fo.f.IndiceCampo(QLatin1String(dataField));
    return i >= 0 ? fo.f.txtfields[std::size_t(i)].Text : QString();
}

void ComandoGrabar::fijaCampo(const char *dataField, const QString &texto)
{
    const int i = fo.f.IndiceCampo(QLatin1String(dataField));
    if (i >= 0)
        fo.f.txtfields[std::size_t(i)].Text = texto;
}

Moneda ServiciosGrabar::ObtieneCotizacion(QString &moneda, QString &fecha, const QString &aplicado,
                                          bool *sinFila)
{
    // The currency and the date are passed as modifiable references, so the callers in this
    // command hand over local copies and never the form's own texts.
    return ModGlobal::CotizacionDelComprobante(moneda, fecha, aplicado, sinFila);
}

void ServiciosGrabar::GrabaDfg(const QString &clave, const QString &valor)
{
    ModGlobal::GrabaDfg(clave, Valor(valor));
}

QString ComandoGrabar::cfg(const QString &clave) const
{
    return s.Ajuste(clave);
}

QString ComandoGrabar::TipoBase() const
{
    return fo.f.FNTC().trimmed();
}

bool ComandoGrabar::HayError() const
{
    return fo.f.mHayError;
}

bool ComandoGrabar::monedaExtranjera() const
{
    // Currency codes are the list position plus one, so code 1 is the first entry, the local
    // currency; "1" gives false and "3" gives true.
    return ToziJix2::TextoANumero(fo.doc.mMoneda) > 1;
}

clsTotales &ComandoGrabar::Totales()
{
    // The pointer is the form's own, held by reference, so an engine made here outlives this
    // command and keeps its payments and discounts for the next save. After MaximoFiscal has
    // released it, the next call makes a new one.
    if (!fo.totales)
        fo.totales = std::make_shared<clsTotales>();
    return *fo.totales;
}

void ComandoGrabar::eliminaRecargo()
{
    s.EliminaRecargo();
}

void ComandoGrabar::Grabar()
{
    // The steps up to the currency notice end the command directly with Deja, since the validation
    // flags are not yet raised. From ValidaDocumento on, a refusal is normally Cola: the remaining
    // steps are skipped but ColaComun still lowers those flags. For example, when ControlPagos
    // returns Cola, IntentosDeGrabacion does not run and the tail does.
    GuardaAnchosYLugar();
    if (SistemaTransmisionMiPyme() == SalidaPaso::Deja)
        return;
    if (RecomendadoPor() == SalidaPaso::Deja)
        return;
    if (DatosEntrega() == SalidaPaso::Deja)
        return;
    ClavesComprobante();
    VentaContadoPrimerasReglas();
    if (AvisoMoneda() == SalidaPaso::Deja)
        return;
    VentaContadoUltimasReglas();
    SalidaPaso salida = ValidaDocumento();
    if (salida == SalidaPaso::Sigue) {
        FinalizacionNP();
        CaptionFormulario();
        salida = AutorizacionNP();
    }
    if (salida == SalidaPaso::Sigue)
        salida = TotalesYDialogo();
    if (salida == SalidaPaso::Sigue)
        salida = ControlPagos();
    if (salida == SalidaPaso::Sigue)
        salida = IntentosDeGrabacion();
    if (salida == SalidaPaso::Deja)
        return;
    ColaComun();
}

// 1. The user's column widths kept, no authorisation pending, the delivery place at 200.
void ComandoGrabar::GuardaAnchosYLugar()
{
    s.GuardaAnchosGrilla();
    fo.doc.mCodigosAutorizacion.clear();
    if (fo.mLugarEntrega)
        *fo.mLugarEntrega = ToziJix2::AjustaLargo(*fo.mLugarEntrega, 200);
}

// 2. A MiPyME credit document: the transmission system from a fresh dialog. Cancelled, the save
// stops there, the document left on the form as it was.
SalidaPaso ComandoGrabar::SistemaTransmisionMiPyme()
{
    if (!gEsCpteMiPyme)
        return SalidaPaso::Sigue;
    fo.g.pSistemaDeTransmisionMiPymeFCE.clear();
    FrmSistemaDeTransmisionFacturaDeCredito dialogo;
    Operador().EligeTransmision(dialogo);
    // The choice is copied before the acceptance is looked at, so after a cancel the form holds
    // whatever the dialog was left with, not the choice of an earlier save.
    fo.g.pSistemaDeTransmisionMiPymeFCE = dialogo.pSistemaDeTransmisionMiPymeFCE;
    return dialogo.pAcepto ? SalidaPaso::Sigue : SalidaPaso::Deja;
}

// 3. The recommended-by field of an order note, when the setting asks for it.
SalidaPaso ComandoGrabar::RecomendadoPor()
{
    if (!igualRecortado(cfg(QStringLiteral("valida_recomendadopor_NP")), "SI") ||
        !igualRecortado(TipoBase(), "NP"))
        return SalidaPaso::Sigue;
    if (!campo("recomendado_por").trimmed().isEmpty())
        return SalidaPaso::Sigue;
    // The loop has two ways out: a non-empty answer is stored and the road goes on, or the
    // operator declines to try again and the save ends. Answering Yes asks for the text again.
    for (;;) {
        const QString respuesta =
            Operador().Dato(QStringLiteral("Ingrese el dato Recomendado por : "),
                            QStringLiteral("Recomendado Por"), campo("recomendado_por"));
        if (!respuesta.isEmpty()) {
            fijaCampo("recomendado_por", respuesta);
            return SalidaPaso::Sigue;
        }
        const int r = Operador().Mensaje(
            QStringLiteral("Debe ingresar el campo recomendado por para continuar. ¿Ingresar?"),
            vbYesNo + vbInformation, TituloAvisoGrabar);
        if (r == vbYes)
            continue;
        fijaCampo("recomendado_por", QString());
        Operador().Mensaje(QStringLiteral("No podra continuar con la Nota de Pedido hasta informar el campo"),
                           vbOKOnly + vbInformation, QStringLiteral("Aviso"));
        return SalidaPaso::Deja;
    }
}

// 4. The delivery data of a document that goes out on a delivery run.
SalidaPaso ComandoGrabar::DatosEntrega()
{
    const bool tipoRemitoT = igualRecortado(CodigoDeItem(fo.f.TextoTC()), "RM-T");
    // The delivery run counts when its box is visible and ticked and the document is not already
    // delivered through a delivery note, or when the form asks for the delivery place. That route
    // also needs an article line; the type RM-T asks for the data even without one.
    const bool reparto =
        (fo.ChkRepartoVisible && fo.ChkReparto == 1 && !fo.doc.mRepartoPorRemito) || m_pideLugarEntrega;
    if (!tipoRemitoT && !(reparto && s.HayArticulos()))
        return SalidaPaso::Sigue;

    // A dialog already loaded is reused with its texts, which is why the defaults below mostly
    // fill empty boxes. Every way out from here on releases it, so a later save does not start
    // from the data of this one.
    if (!fo.g.datosReparto)
        fo.g.datosReparto = std::make_shared<FrmDatosReparto>();
    FrmDatosReparto &d = *fo.g.datosReparto;
    auto &t = d.TxtFields;
    const QString cuenta = campo("CUENTA");
    auto zonaCliente = [&] {
        return gDB_Dll()
            .DatosTabla(QStringLiteral("MA_CUENTASADIC"), cuenta, QStringLiteral("ZONA"),
                        QStringLiteral("Codigo"))
            .textoNoNulo();
    };
    // Stays false when there is no main account or its code is not in the table; the customer's
    // own delivery place is then used below.
    bool principal = false;
    const QString cuentaPrincipal = fo.mCuentaPrincipal.trimmed();
    if (!cuentaPrincipal.isEmpty()) {
        ADODB::Recordset rs;
        if (gDB_Dll().ExisteEnTabla(QStringLiteral("VT_PROVEEDORES"), cuentaPrincipal,
                                    QStringLiteral("CODIGO"), &rs)) {
            principal = true;
            // Only the date respects what the dialog already holds. The place and the zone are
            // overwritten, because with a main account the goods go to that account's address.
            if (t[FrmDatosReparto::FechaEntrega].isEmpty())
                t[FrmDatosReparto::FechaEntrega] = campo("fecha");
            t[FrmDatosReparto::Lugar1] = columnaGrabacion(rs, "razon_social");
            // Street, number and town are joined and cut to 100 characters, the size of one half
            // of the delivery place. "Mitre", "450" and "Rosario" give "Mitre 450  Rosario".
            t[FrmDatosReparto::Lugar2] = ToziJix2::CortaTexto(
                columnaGrabacion(rs, "Calle").trimmed() + u' ' + columnaGrabacion(rs, "Numero").trimmed() +
                    QStringLiteral("  ") + columnaGrabacion(rs, "Localidad").trimmed(),
                100);
            t[FrmDatosReparto::Zona] = zonaCliente();
        }
        if (rs.State() == ADODB::adStateOpen)
            rs.Close();
    }
    if (!principal) {
        const QString lugar = fo.mLugarEntrega ? *fo.mLugarEntrega : QString();
        // Fills a box only when it is empty, so data already in the dialog wins over the form's
        // defaults.
        auto siVacio = [&](int i, const QString &valor) {
            if (t[std::size_t(i)].isEmpty())
                t[std::size_t(i)] = valor;
        };
        siVacio(FrmDatosReparto::Chofer, fo.g.mChofer.trimmed());
        siVacio(FrmDatosReparto::FechaEntrega, campo("fecha"));
        // The two halves of the 200 characters, cut at a character, never inside one.
        const QString primera = ToziJix2::CortaTexto(lugar, 100);
        siVacio(FrmDatosReparto::Lugar1, primera);
        siVacio(FrmDatosReparto::Lugar2, ToziJix2::CortaTexto(lugar.mid(primera.size()), 100));
        if (t[FrmDatosReparto::Zona].isEmpty())
            t[FrmDatosReparto::Zona] = zonaCliente();
    }
    // Trimming comes before the driver tests: a driver box holding only spaces becomes empty and
    // can take the configured default.
    for (QString &texto : t)
        texto = texto.trimmed();
    if (m_lanzamiento.mRemitosReparto && t[FrmDatosReparto::Chofer].isEmpty())
        t[FrmDatosReparto::Chofer] = cfg(QStringLiteral("ChoferRepartoDefault"));

    if (!igualRecortado(cfg(QStringLiteral("IncluirEnRepartoNoPideChofer")), "SI")) {
        // Cleared before the dialog is shown, so closing it without accepting counts as a cancel.
        // When the setting is "SI" no dialog is shown and the proposed texts are taken as they
        // are.
        d.Aceptar = false;
        Operador().DatosEntrega(d);
        if (!d.Aceptar) {
            fo.g.datosReparto.reset();
            return SalidaPaso::Deja;
        }
    }
    fo.g.mChofer = t[FrmDatosReparto::Chofer];
    // In delivery-note runs the driver is compulsory, even when the dialog was skipped. The code
    // used is stored as the new default, which the next document of the run gets if its driver box
    // is empty.
    if (m_lanzamiento.mRemitosReparto) {
        if (fo.g.mChofer.trimmed().isEmpty()) {
            fo.g.datosReparto.reset();
            Operador().Mensaje(QStringLiteral("DEBE INFORMAR EL CODIGO DE CHOFER"), vbOKOnly + vbInformation,
                               QStringLiteral("Aviso al operador"));
            return SalidaPaso::Deja;
        }
        s.GrabaDfg(QStringLiteral("ChoferRepartoDefault"), fo.g.mChofer.trimmed());
    }
    // Each half is brought to 100 characters by itself, so the second one starts at position 100
    // however short the first is. The next save cuts the text at that same position.
    if (fo.mLugarEntrega)
        *fo.mLugarEntrega = ToziJix2::AjustaLargo(t[FrmDatosReparto::Lugar1], 100) +
                            ToziJix2::AjustaLargo(t[FrmDatosReparto::Lugar2], 100);
    fo.g.mZonaEntrega = t[FrmDatosReparto::Zona].trimmed();
    fo.g.mFechaEntrega = t[FrmDatosReparto::FechaEntrega];
    // Released last: t and d refer to the dialog's own data, so the zone and the date must be
    // copied out before this line.
    fo.g.datosReparto.reset();
    return SalidaPaso::Sigue;
}

// 5. The document's key and the applied document's key.
void ComandoGrabar::ClavesComprobante()
{
    // The parts are joined with no separator: "0002", "00001234" and "A" give "000200001234A". The
    // applied key is built before the currency steps because a note looks up its rate with it.
    mClaveCpte = campo("SUCURSAL").trimmed() + campo("NUMERO").trimmed() + campo("LETRA").trimmed();
    mClaveAplicado =
        campo("AP_SUCURSAL").trimmed() + campo("AP_NUMERO").trimmed() + campo("AP_LETRA").trimmed();
}

// 6. Cash sale: no days of credit, except the types and modes that never take payments.
void ComandoGrabar::VentaContadoPrimerasReglas()
{
    const QString tipo = TipoBase();
    // Zero days makes a cash sale and 30 days does not. The rules after this line can only take
    // the mark away, never set it, so their order does not matter.
    mVentaContado = mDiasCondicion < 1;
    if (unoDeRecortado(tipo, {"NP", "PR", "REC"}))
        mVentaContado = false;
    if (igualRecortado(tipo, "FP") && fo.mUsaProformaSinRegistracion)
        mVentaContado = false;
    if (m_lanzamiento.mDebitosProveedores)
        mVentaContado = false;
    // A plain delivery note is a cash sale only when the setting UsaRemitoContado is "SI". The
    // full type code is compared here, not the base type.
    if (igualRecortado(CodigoDeItem(fo.f.TextoTC()), "RM") &&
        !igualRecortado(cfg(QStringLiteral("UsaRemitoContado")), "SI"))
        mVentaContado = false;
}

// 7. A foreign currency: without its rate at the document's date the save stops there, the operator
// told what to do (no total or payment is ever proposed at a rate of 0 or 1); else the document
// recalculated in it and, on the types that go to the VAT book and the account, the operator told
// about the conversion.
SalidaPaso ComandoGrabar::AvisoMoneda()
{
    const ComboMoneda &m = fo.f.CmbMoneda;
    // Index 0 is the local currency and a negative index means nothing is chosen; neither needs a
    // rate.
    if (!m.Visible || m.ListIndex <= 0)
        return SalidaPaso::Sigue;
    const QString moneda = m.ListIndex < m_monedas.size() ? m_monedas.at(m.ListIndex) : QString();
    {
        // The list counts from 0 and the currency codes from 1, so the third entry, index 2, is
        // looked up as code "3".
        QString codigo = QString::number(m.ListIndex + 1), fecha = campo("Fecha");
        bool sinFila = false;
        const Moneda cotizacion = s.ObtieneCotizacion(
            codigo, fecha,
            unoDeRecortado(TipoBase(), {"NC", "ND", "NCFP", "NDFP"}) ? mClaveAplicado : QString(), &sinFila);
        if (ModGlobal::FaltaCotizacion(codigo, cotizacion, sinFila)) {
            Operador().Mensaje(AvisoSinCotizacion(codigo, moneda, fecha), vbOKOnly + vbInformation,
                               QStringLiteral("Aviso al operador"));
            return SalidaPaso::Deja;
        }
    }
    // Recalculating comes after the rate has been checked, so a save refused for a missing rate
    // leaves the document's amounts as they were. The message below reads the rate from the
    // currency list's tip, which this call may renew.
    s.CargaMonedaCotizacion();
    if (!unoDeRecortado(TipoBase(), {"FC", "NC", "NCFP", "ND"}))
        return SalidaPaso::Sigue;
    Operador().Mensaje(QStringLiteral("Los Totales estan expresados en la moneda ") + moneda +
                           QStringLiteral(", recuerde que para su registracion al Libro de IVA, y control en "
                                          "Cuenta Corriente, se realizará la conversión a la moneda local, "
                                          "segun cotización actual: ") +
                           m.ToolTipText,
                       vbOKOnly + vbInformation, QStringLiteral("Aviso al operador"));
    return SalidaPaso::Sigue;
}

// 8. Cash sale, the delivery-note and order-note modes.
void ComandoGrabar::VentaContadoUltimasReglas()
{
    // The delivery-note-only mode is dropped from the form's state when another type is being
    // saved. It must go before the next test, or an invoice saved from that mode would lose its
    // cash mark.
    if (fo.f.mSoloRemitos && !igualRecortado(TipoBase(), "RM"))
        fo.f.mSoloRemitos = false;
    if (fo.f.mSoloRemitos || m_lanzamiento.mSoloNotasPedido)
        mVentaContado = false;
    if (igualRecortado(fo.f.lblTC, "RM") && igualRecortado(campo("AP_SUCURSAL"), "9999"))
        mVentaContado = false;
}

// 9. The whole document validated by program.
SalidaPaso ComandoGrabar::ValidaDocumento()
{
    // Both flags are raised before validating and lowered in ColaComun. A refused document
    // therefore leaves with Cola and not with Deja, which would skip the tail and leave them
    // raised.
    fo.f.mValidacionFinal = true;
    fo.g.mRecordarCliente = true;
    if (!s.DatosValidos())
        return SalidaPaso::Cola;
    return SalidaPaso::Sigue;
}

void ComandoGrabar::FinalizacionNP()
{
    s.DecideFinalizaNP(*this);
}

void ComandoGrabar::CaptionFormulario()
{
    s.CaptionFormulario();
}

// 12. Opened only to authorise an order note: it is closed at the common tail.
SalidaPaso ComandoGrabar::AutorizacionNP()
{
    // Both flags are needed to skip the rest; a form opened for authorisation that is not to be
    // closed goes on to the totals.
    return fo.gAutorizacionNP && fo.pCerrar ? SalidaPaso::Cola : SalidaPaso::Sigue;
}

// 13. The totals engine set up, the totals and payment dialog.
SalidaPaso ComandoGrabar::TotalesYDialogo()
{
    clsTotales &t = Totales();
    const QString tipo = TipoBase();
    const bool tipoContado = unoDeRecortado(tipo, {"TK", "TKFC", "FC", "FP"});
    // The payment part of the dialog follows the cash mark worked out in steps 6 and 8, so those
    // steps must have run before this one.
    t.mNoMostrarMediosDePago = !mVentaContado;
    t.mEsFacturaContado = fo.g.mFacturaContado || m_esFacturaContado;
    t.mTotalCobrarComanda = Moneda();
    // A cash ticket or invoice is never stored without payments (see the check after the dialog).
    t.mPagosObligatorios = mDiasCondicion == 0 && tipoContado;
    // The mark is also written to the state the form keeps. If this save fails, the next try of
    // the same document finds it set, even once payments have been entered; NuevoDocumento clears
    // it.
    if (!t.mEsFacturaContado && !t.mTienePagos && mDiasCondicion == 0 && tipoContado) {
        t.mEsFacturaContado = true;
        fo.g.mFacturaContado = true;
    }
    t.mImporteFCAnticipo = LeeImporte(fo.mImporteAnticipo);
    // The four discounts go into the engine here and come back after the dialog only if it was
    // accepted, so a cancel leaves the document's percentages untouched.
    t.mDescuento = fo.doc.mPorcDescuento[0];
    t.mDescuento1 = fo.doc.mPorcDescuento[1];
    t.mDescuento2 = fo.doc.mPorcDescuento[2];
    t.mDescuento3 = fo.doc.mPorcDescuento[3];
    t.mFechaCpte = campo("Fecha");
    t.MPorcRecargo = LeeImporte(campo("PorcRecargo")).aDouble();
    if (fo.doc.mAlicIvaCpteOrigen > 0 && fo.doc.mEsCuentaProveedor)
        t.gAlicIVA = fo.doc.mAlicIvaCpteOrigen;
    if (fo.f.TextoTC().contains(QLatin1String("Factura por Cuenta y Orden"), Qt::CaseInsensitive))
        s.CalculaComisionConsignacion();
    if (monedaExtranjera()) {
        QString moneda = QString::number(fo.f.CmbMoneda.ListIndex + 1);
        QString fecha = campo("Fecha");
        // A note takes the rate of the document it applies to, as in step 7. The missing-row mark
        // is not asked for here.
        t.mCotizacion = s.ObtieneCotizacion(
            moneda, fecha,
            unoDeRecortado(TipoBase(), {"NC", "ND", "NCFP", "NDFP"}) ? mClaveAplicado : QString(), nullptr);
    } else {
        // The raw value equal to the scale is a rate of exactly 1, so multiplying by it leaves an
        // amount unchanged.
        t.mCotizacion = Moneda::desdeCrudo(Moneda::Escala);
    }

    // The lines totalled are the operator's (the form hands its grids to the engine).
    LlamadaTotalizar l;
    l.CondIVACliente = campo("CONDICIONIVA").trimmed();
    // The letter is worked out from the company's and the customer's VAT conditions, not read from
    // the LETRA box.
    l.Letra = ast::LetraComprobante(fo.mCondIvaEmpresa, campo("CONDICIONIVA").trimmed());
    // The exempt boxes are read at this point because the validation in step 9 may have changed
    // them; a value taken when the command was built could be out of date.
    l.ExIvaServicios = fo.f.ChkServiciosExentos == 1;
    l.ExIvaArticulos = fo.f.ChkInsumosExentos == 1;
    l.ExIvaOtros = fo.f.ChkOtrosExentos == 1;
    l.MuestraFormTotales = true;
    l.Proveedor = QStringLiteral("NOENVIADO");
    l.IDPercIB = campo("RETIBR_IDRetencion");
    l.IdPercIVA = campo("RETIVA_IDRetencion");
    Operador().Totales(t, l);
    // The discounts accepted in the dialog are the document's: a save that fails hands them to the
    // dialog again.
    if (t.Aceptar)
        fo.doc.mPorcDescuento = {t.mDescuento, t.mDescuento1, t.mDescuento2, t.mDescuento3};

    // Payments left in the engine, for instance from an earlier try as a cash sale, are wiped when
    // the sale is not cash. ControlPagos then sees nothing collected and asks nothing about the
    // difference.
    if (!mVentaContado) {
        t.mTotalCobrado = Moneda();
        t.mTienePagos = false;
    }
    return t.Aceptar ? SalidaPaso::Sigue : SalidaPaso::Cola;
}

// 14. Payments: required on a cash sale, their totals against the document's.
SalidaPaso ComandoGrabar::ControlPagos()
{
    clsTotales &t = Totales();
    const QString tipo = TipoBase();
    // This check looks at the days and the type, not at mVentaContado, so a document of these
    // types with 0 days is refused without payments even if a mode removed its cash mark.
    if (!t.mTienePagos && mDiasCondicion == 0 && unoDeRecortado(tipo, {"TK", "TKFC", "FC", "FP"})) {
        fo.f.mHayError = true;
        Operador().Mensaje(
            QStringLiteral("Debe ingresar los Medios de Pago por que el Cliente tiene indicada la "
                           "Condicion de Venta contado en el Maestro de Clientes."),
            vbOKOnly + vbCritical, TituloAvisoGrabar);
        return SalidaPaso::Cola;
    }
    const Moneda C = t.mTotalCobrado;
    // Credits count as payment: 800 collected plus 200 in credits covers a total of 1000.
    const Moneda S = C + LeeImporte(t.mTotalCreditos);
    const bool modoTPV = s.EsModoTrabajoTPV();
    const QString mensajeTK =
        QStringLiteral("Los comprobantes TK deben ser cancelados de Contado, cambie la condicion de venta a "
                       "Contado y vuelva a "
                       "grabar el comprobante, si no ingresa los medios de pago no puede grabarlo...");
    const QString incorrecto = QStringLiteral("Total Cobrado incorrecto -Vuelva a intentarlo");
    const QString supera = QStringLiteral("Total Cobrado supera el Total Facturado - Vuelva a intentarlo");
    // In these modes and types a wrong total is refused outright. Other sales fall through to the
    // question at the end, where the operator may accept the difference.
    if (mVentaContado && (modoTPV || fo.g.mFacturaContado || m_esFacturaContado ||
                          igualRecortado(tipo, "NC") || igualRecortado(tipo, "NCFP"))) {
        if (monedaExtranjera()) {
            // The debits are in the document's currency and the payments in pesos, so the debits
            // are converted first: 100 at a rate of 950 is compared as 95000.
            const Moneda D = LeeImporte(t.mTotalDebitos * t.mCotizacion);
            if (D > S) {
                informa(Operador(), incorrecto);
                if (igualRecortado(tipo, "TK"))
                    informa(Operador(), mensajeTK);
                return SalidaPaso::Cola;
            }
            if (D < S) {
                informa(Operador(), supera);
                return SalidaPaso::Cola;
            }
        } else {
            const Moneda D = LeeImporte(t.mTotalDebitos);
            // With a total of 1000.00, payments of 999.90 pass and 999.89 are refused. The sign of
            // the difference only picks the message.
            if (abs(S - D) > Tolerancia) {
                if (D > S) {
                    informa(Operador(), incorrecto);
                    if (igualRecortado(tipo, "TK"))
                        informa(Operador(), mensajeTK);
                } else {
                    informa(Operador(), supera);
                }
                // The save is refused, so the card surcharge line must leave the document;
                // otherwise it would still be there on the next try.
                eliminaRecargo();
                return SalidaPaso::Cola;
            }
        }
    }
    // What was collected is in pesos: a document in another currency is compared at its rate.
    const Moneda D = LeeImporte(monedaExtranjera() ? t.mTotalDebitos * t.mCotizacion : t.mTotalDebitos);
    // A sale with nothing collected is not questioned, so a credit sale passes here. A
    // local-currency sale that went through the strict check above is already within the tolerance
    // and is not asked twice.
    if (C > Moneda() && abs(S - D) > Tolerancia) {
        const QString pregunta = D > S ? QStringLiteral("El Total Cobrado es inferior al facturado") + CRLF +
                                             QStringLiteral("-Es correcto?")
                                       : QStringLiteral("El Total Cobrado supera el Total Facturado ") +
                                             CRLF + QStringLiteral("Es correcto?");
        // The second button is the default, so pressing Enter without reading answers No and stops
        // the save.
        if (Operador().Mensaje(pregunta, vbYesNo + vbQuestion + vbDefaultButton2, TituloAvisoGrabar) !=
            vbYes) {
            eliminaRecargo();
            return SalidaPaso::Cola;
        }
    }
    return SalidaPaso::Sigue;
}

// 18. The fiscal maximum of a ticket or credit note printed on the fiscal printer.
SalidaPaso ComandoGrabar::MaximoFiscal()
{
    const QString tipo = TipoBase();
    if (!unoDeRecortado(tipo, {"TK", "TKFC", "NC"}) || gEsCpteElectronico)
        return SalidaPaso::Sigue;
    // A maximum of 0 means no limit is applied. With a maximum of 5000, a total of 5000 passes and
    // 5000.01 is stopped.
    const Moneda maximo = rtPrnFiscal().ImporteMaximoFiscal(tipo);
    const Moneda total = Totales().mTotal;
    if (!(maximo > Moneda() && total > maximo))
        return SalidaPaso::Sigue;
    Operador().Mensaje(
        QStringLiteral("El total del comprobante ") + tipo + QStringLiteral(" supera el maximo permitido ") +
            CRLF + QStringLiteral("Total comprobante = ") + ModGlobal::FmtMoneda(Valor(total), 2, true) +
            QStringLiteral(" Maximo permitido ") + ModGlobal::FmtMoneda(Valor(maximo), 2, true),
        vbOKOnly + vbCritical, QStringLiteral("Atencion"));
    // Nothing is saved: the card surcharge the totals dialog added leaves the document again.
    eliminaRecargo();
    // Deja skips ColaComun, so the two flags raised in step 9 are lowered here by hand.
    fo.f.mHayError = true;
    fo.g.mRecordarCliente = false;
    fo.f.mValidacionFinal = false;
    // The engine is released, so a reference obtained earlier from Totales() must not be used once
    // this step has returned Deja. The total was copied into a local before this point.
    fo.totales.reset();
    return SalidaPaso::Deja;
}

// 15 to 24: the save attempts and what follows a save.
SalidaPaso ComandoGrabar::IntentosDeGrabacion()
{
    // When the form runs the attempts, they call MaximoFiscal themselves, so the call further down
    // serves only a form that has none.
    if (const std::optional<ResultadoIntentos> intentos = s.Intentos(*this)) {
        const ResultadoIntentos &r = *intentos;
        // An empty hayError leaves mHayError as it is, which keeps the error the fiscal maximum
        // step has already set.
        if (r.hayError)
            fo.f.mHayError = *r.hayError;
        if (r.terminaValidacion)
            fo.f.mValidacionFinal = false;
        return r.salida;
    }
    if (MaximoFiscal() == SalidaPaso::Deja)
        return SalidaPaso::Deja;
    Operador().Mensaje(QStringLiteral("Opcion no Implementada!\rComuniquese con su proveedor de sistemas"),
                       vbCritical, QStringLiteral("Atención"));
    // Nothing was stored, so the error mark tells whoever reads HayError() that the save did not
    // happen, although the road still goes through the common tail.
    fo.f.mHayError = true;
    return SalidaPaso::Cola;
}

// 25. The common tail.
void ComandoGrabar::ColaComun()
{
    // The command lowers its own flags first, so the form's part of the tail, which may close it
    // or go on to another document, runs with the validation already over.
    fo.f.mValidacionFinal = false;
    fo.g.mRecordarCliente = false;
    s.ColaComun(*this);
}

} // namespace Ventas
