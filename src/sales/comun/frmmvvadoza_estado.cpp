/*
 * Keeps the sales form's header fields and document type, and reacts when the operator chooses a
 * type. A choice, by combo click or shortcut, goes through SeleccionaTC, which stores the index
 * and runs FNTC to turn the item's text into mode flags, program-wide flags and a base code. The
 * handlers decide from those which seams to call, so the selection has to come first. Other
 * subsystems are reached through the seams, which are tested before use because they may be empty.
 */
#include "sales/comun/frmmvvadoza_estado.h"

#include "platform/errorvb.h"
#include "platform/estado_global.h"
#include "platform/tozijix2.h"
#include "platform/tozijix2_campos.h"
#include "platform/ui/dialogos.h"
#include "startup/configuracion.h"

namespace Ventas {

KD_GLOBAL(bool, gEsCpteElectronico, false);
KD_GLOBAL(bool, gEsCpteMiPyme, false);
KD_GLOBAL(QString, gFechaOperativa);
KD_GLOBAL(std::int32_t, gLenDescripcion, 100);
KD_GLOBAL(QString, gUnegocioDestino);
KD_GLOBAL(int, gEnvioMailAutomatico, 0);

QString TipoDeEtiqueta(const QString &lblTC)
{
    const QString t = lblTC.trimmed();
    return t == QLatin1String("...") ? QString() : t;
}

std::vector<CampoEncabezado> CamposEncabezado()
{
    // The order matters: MnuComprobante1_Click takes the account as txtfields[0] and passes 0 to
    // the seams, so a row put before CUENTA would make them act on another field.
    static const struct {
        const char *dataField, *tag;
        int max;
    } campos[] = {
        {"CUENTA", "VT_CLIENTES", 15},
        {"DOMICILIO", "", 100},
        {"LOCALIDAD", "", 100},
        {"CODIGOPOSTAL", "", 10},
        {"IDPROVINCIA", "TA_ESTADOS", 4},
        {"DOCUMENTOTIPO", "TA_TIPODOCUMENTO", 15},
        {"DOCUMENTONUMERO", "", 15},
        {"SUCURSAL", "", 4},
        {"NUMERO", "", 8},
        {"LETRA", "", 1},
        {"Fecha", "fecha", 10},
        {"AP_SUCURSAL", "AP_COMPROBANTES", 4},
        {"AP_NUMERO", "AP_COMPROBANTES", 8},
        {"AP_LETRA", "AP_COMPROBANTES", 1},
        {"IDCOND_CPRA_VTA", "V_TA_Cpra_Vta", 4},
        {"CLASEPR", "CLASEPR", 0},
        {"CONDICIONIVA", "TA_CONDIVA", 4},
        {"TELEFONO", "", 50},
        {"Nombre", "", 100},
        {"IdMotivoVta", "V_TA_MotivoVta", 4},
        {"IdVendedor", "V_TA_VENDEDORES", 4},
        {"IDLISTA", "V_MA_PRECIOSCAB", 4},
        {"Devoluciones", "", 0},
        {"CONCEPTO", "", 255},
        {"PorcRecargo", "", 0},
        {"IDDEPOSITO", "V_TA_DEPOSITO", 10},
        {"NroComprobanteAsociado", "", 10},
        {"CodigoImputacion", "IMPUTACION", 15},
        {"RETIVA_IdRetencion", "v_ta_percepcion", 10},
        {"RETIBR_IdRetencion", "v_ta_percepcion", 10},
        {"SucursalCuenta", "MA_CUENTASSUC", 1},
        {"ADICIONALDMD", "V_MV_OTS", 0},
        {"recomendado_por", "", 50},
        {"SOLICITANTE", "", 50},
        {"CodigoMant", "V_MA_MANTENIMIENTOS", 25}, // the codes the quick add gives are 25 wide
    };
    std::vector<CampoEncabezado> r;
    for (const auto &c : campos)
        r.push_back({QLatin1String(c.dataField), QLatin1String(c.tag), c.max, QString(), true, QString()});
    return r;
}

// mHayError and mValidacionFinal are references bound once, here: to the line area's flags when
// lineas is given, else to the private members. A line area passed in must therefore outlive this
// state.
EstadoVentas::EstadoVentas(AreaLineas *lineas)
    : txtfields(CamposEncabezado()), mHayError(lineas ? lineas->mHayError : m_hayError),
      mValidacionFinal(lineas ? lineas->mValidacionFinal : m_validacionFinal)
{
    seams.GrabaDefecto = [](const QString &clave, const QString &valor) {
        ModGlobal::GrabaDfg(clave, Valor(valor), QString(), false, QStringLiteral("DATOS"), true, false);
    };
}

QString EstadoVentas::TextoTC() const
{
    return ListIndex >= 0 && ListIndex < CmbTC.size() ? CmbTC[ListIndex] : QString();
}

int EstadoVentas::IndiceCampo(const QString &dataField) const
{
    // Looked up many times per line: compared in place, without a list of the names.
    for (std::size_t i = 0; i < txtfields.size(); ++i)
        if (txtfields[i].DataField.compare(dataField, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

const QString &EstadoVentas::TextoCampo(const char *dataField, const QString &rutina) const
{
    const int i = IndiceCampo(QLatin1String(dataField));
    if (i < 0)
        throw ErrorVB(340,
                      QStringLiteral("El elemento de la matriz de controles '") + QLatin1String(dataField) +
                          QStringLiteral("' no existe"),
                      rutina);
    return txtfields[std::size_t(i)].Text;
}

// More than a query: each call rewrites the flags and, for some types, the Sucursal text, so a
// point of sale typed over 9999 is lost at the next call.
QString EstadoVentas::FNTC()
{
    const TipoBase t = TipoDeItem(TextoTC(), mModificacionFacturas);
    esElectronica = false;
    gEsCpteElectronico = t.gEsCpteElectronico;
    gEsCpteMiPyme = t.gEsCpteMiPyme;
    mRemitoTR = t.mRemitoTR;
    mEsFacturaContado = t.mEsFacturaContado;
    mEsFacturaYRemito = t.mEsFacturaYRemito;
    mEsFacturaAnticipo = t.mEsFacturaAnticipo;
    mEsRemitoTransporte = t.mEsRemitoTransporte;
    mEsRemitoProformaContado = t.mEsRemitoProformaContado;
    // Unlike the flags above, this one is only raised here: a later type that doesn't ask for it
    // leaves it true.
    if (t.mSoloRemitos)
        mSoloRemitos = true;
    if (t.sucursal9999) {
        const int i = IndiceCampo(QStringLiteral("Sucursal"));
        if (i >= 0)
            txtfields[std::size_t(i)].Text = QStringLiteral("9999");
    }
    return t.base;
}

void EstadoVentas::SeleccionaTC(int indice)
{
    // An index outside the list becomes -1, and FNTC then works on an empty text.
    ListIndex = indice >= 0 && indice < CmbTC.size() ? indice : -1;
    FNTC();
    const QString item = TextoTC();
    // Cutting four characters drops the code: "Remito Contado", 30 blanks and "RM-C" give "REMITO
    // CONTADO". A two-letter code takes two blanks with it and trimming removes the rest. The max
    // matters for texts under four characters, since left() answers a negative length with the
    // whole text.
    Caption = (mModificacionFacturas ? QStringLiteral("MODIFICACION de Comprobantes")
                                     : QStringLiteral("Carga de Comprobantes")) +
              QString(25, QLatin1Char(' ')) +
              item.left(std::max<qsizetype>(0, item.size() - 4)).toUpper().trimmed();
}

EstadoVentas::ClickTC EstadoVentas::CmbTC_Click(int indice, const LectorAjuste &, const LectorIni &ini,
                                                const QString &gSeccionIni)
{
    ClickTC r;
    sinError([&] { SeleccionaTC(indice); });
    // An electronic type (FNTC set the flag; never in the invoice modification mode) takes the
    // electronic point of sale.
    if (seams.SucursalEFC && gEsCpteElectronico)
        sinError([&] { seams.SucursalEFC(); });
    if (seams.DetalleAplicacion)
        sinError([&] { seams.DetalleAplicacion(); });
    if (ini)
        sinError([&] {
            // FNTC runs again because SeleccionaTC doesn't return the base code. Both buttons
            // share this step: an error reading the first leaves both at 0, one reading the second
            // keeps the first.
            const QString base = FNTC();
            const auto valor = [&](const char *seccion) {
                return int(ToziJix2::TextoAEntero(ini(gSeccionIni + QLatin1String(seccion), base)));
            };
            r.TbarImp1 = valor("ImpresionVadoza");
            r.TbarImp5 = valor("MensajeVadoza");
        });
    if (seams.DetalleOn)
        sinError([&] { seams.DetalleOn(false); });
    return r;
}

int EstadoVentas::BuscaCpteDefault(const LectorAjuste &cfg, const QString &nombreMaquina) const
{
    // Stays 0 if the lookup throws, so an error falls back to the first item; an empty combo gives
    // -1 instead.
    int indice = 0;
    sinError([&] { indice = ObtieneIndexTC(CmbTC, CodigoCpteDefault(cfg, nombreMaquina)); });
    return CmbTC.isEmpty() ? -1 : indice;
}

void EstadoVentas::MnuComprobante1_Click(int Index, const LectorAjuste &cfg, const QString &nombreMaquina,
                                         bool gUsaFacturaProforma)
{
    // Cleared ahead of the proforma check, so even a refused shortcut has already left both modes.
    mRemitoTransferencia = false;
    mSoloNotasPedidoCD = false;
    const bool electronica = AjusteSi(cfg, QStringLiteral("USAFCELECTRONICA"));
    QString buscado;
    if (Index == 0) {
        buscado = electronica ? QStringLiteral("EFC") : QStringLiteral("FC");
    } else if (Index == 1) {
        if (!gUsaFacturaProforma) {
            Dialogos::MsgBox(QStringLiteral("Opcion no Disponible!!"), vbInformation,
                             QStringLiteral("Aviso al operador"));
            return;
        }
        buscado = QStringLiteral("FP");
    } else {
        buscado = electronica ? QStringLiteral("eNC") : QStringLiteral("NC");
    }
    for (int i = 0; i < CmbTC.size(); ++i) {
        // Case is ignored, so "EFC" finds an item coded "eFC". With no match the selection stays
        // and the steps below work on it.
        if (CodigoDeItem(CmbTC[i]).compare(buscado, Qt::CaseInsensitive) == 0) {
            SeleccionaTC(i);
            break;
        }
    }
    if (seams.DetalleAplicacion)
        seams.DetalleAplicacion();
    const QString tipo = FNTC();
    if (tipo == QLatin1String("TK"))
        txtfields[0].Enabled = false;
    // These two types start with an empty account and go straight to its lookup; mCampoActivo is
    // set first so that CmdConsultar runs with the account as the active field.
    if (tipo == QLatin1String("TKFC") || tipo == QLatin1String("RM")) {
        mCampoActivo = 0;
        txtfields[0].Text.clear();
        if (seams.CmdConsultar)
            seams.CmdConsultar(0);
    } else if (seams.CampoValida) {
        seams.CampoValida(0);
    }
    // A credit note (Index 2) is not kept as the default. The code searched for is stored, such as
    // "FC", not the base code from FNTC.
    if (Index <= 1 && seams.GrabaDefecto)
        seams.GrabaDefecto(ClaveCpteDefault(nombreMaquina).trimmed(), buscado);
}

} // namespace Ventas
