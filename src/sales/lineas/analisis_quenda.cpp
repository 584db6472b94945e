/*
 * Splits or converts a voucher's article lines between an electronic invoice and a proforma, by
 * the presentation code of each line and the client's classification. A request enters through
 * TrasRecogida, Quenda_AnalizaComprobante picks the passes, and the common pass routine selects
 * the voucher type, reloads the grid when asked, applies the rule table line by line and saves if
 * some quantity is left. The passes share the lines grid, the form state with its error flag, and
 * the flag of a running analysis. The work runs in steps of an error trap, and an abandoned pass
 * ends the sequence.
 */
#include "sales/lineas/analisis_quenda.h"

#include "document/grilla/columnas_grilla.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/valor.h"
#include "sales/comun/tipos_comprobante.h"
#include "util/errores.h"

#include <array>
#include <cmath>

namespace Ventas {

namespace {

const QString kRutina = QStringLiteral("AnalizarArticulosSegunPresentacion");
const QString kFacturaElectronica = QStringLiteral("eFC");
const QString kProforma = QStringLiteral("FP");

// One row per presentation code; the columns are the passes (the proforma conversion split by the
// classification 2, 4 and any other).
struct FilaReglas {
    const char *presentacion;
    // The rows below are filled by position, so these fields must keep the same order as the
    // table's columns.
    AccionQuenda factura, proforma, fp2, fp4, fpOtra, fc;
};
using A = AccionQuenda;
// Read across, a row tells where a line ends up when the voucher is split: A keeps its quantity on
// the invoice and is zeroed on the proforma, C does the reverse, and B is halved on the invoice
// and exempt on the proforma. A2 takes 10.5 in every pass.
constexpr std::array<FilaReglas, 5> kReglas{{
    {"A", A::Ninguna, A::Cero, A::Ninguna, A::Ninguna, A::Ninguna, A::Ninguna},
    {"A2", A::Iva105, A::Iva105, A::Iva105, A::Iva105, A::Iva105, A::Iva105},
    {"B", A::Mitad, A::Exenta, A::Exenta, A::Iva105, A::Ninguna, A::Ninguna},
    {"B2", A::MitadIva105, A::Exenta, A::Exenta, A::Iva525, A::Ninguna, A::Iva105},
    {"C", A::Cero, A::Exenta, A::Exenta, A::Exenta, A::Exenta, A::Ninguna},
}};

// A quantity cell read as the number it holds; error 13 when it holds none.
double numeroCelda(const GrillaFlex &g, int fila, int col)
{
    const QString texto = g.TextMatrix(fila, col);
    const auto n = Regional::leerNumero(texto);
    if (!n)
        throw ErrorVB(13, QStringLiteral("No coinciden los tipos"));
    return *n;
}

void copiaEquivalente(GrillaFlex &g, int fila)
{
    g.setTextMatrix(fila, ColArticulo::CantidadEquiv, g.TextMatrix(fila, ColArticulo::Cantidad));
}

} // namespace

// Finds the row by code, ignoring case and outer blanks, then the column by pass. The
// classification matters only to the proforma conversion: "b2 " with classification 4 gives
// Iva525, with 2 Exenta, and with 3 Ninguna. A code without a row leaves the line as it is.
AccionQuenda AccionLineaQuenda(const QString &presentacion, PasadaQuenda pasada, double clasificacion)
{
    const QString codigo = presentacion.trimmed();
    for (const FilaReglas &r : kReglas) {
        if (codigo.compare(QLatin1String(r.presentacion), Qt::CaseInsensitive) != 0)
            continue;
        switch (pasada) {
        case PasadaQuenda::FacturaDivision:
            return r.factura;
        case PasadaQuenda::ProformaDivision:
            return r.proforma;
        case PasadaQuenda::ConversionFP:
            return clasificacion == 2 ? r.fp2 : clasificacion == 4 ? r.fp4 : r.fpOtra;
        case PasadaQuenda::ConversionFC:
            return r.fc;
        }
    }
    return AccionQuenda::Ninguna;
}

// Zero matches none of the classifications compared here, so a client whose text overflows gets no
// unforced analysis, and the "any other" column in a proforma conversion.
double NumeroClasificacion(const QString &clasificacion)
{
    try {
        return Valor::Val(clasificacion);
    } catch (const ErrorVB &) { // a number beyond a double is no classification that matters
        return 0;
    }
}

void MitadLineaQuenda(GrillaFlex &g, int fila)
{
    using namespace ColArticulo;
    // Both cells are read before the first is written, so a retried line is not halved twice.
    const double q = numeroCelda(g, fila, Cantidad);
    const ::Moneda u = ToziJix2::TextoAImporte(g.TextMatrix(fila, CantidadConsulta)); // blank: 0
    // The rounded value decides parity only; the division works on the quantity itself. A quantity
    // of 2.5 rounds to 2, counts as even and becomes 1.25.
    const double entero = std::nearbyint(q);                                          // half to even
    if (std::fmod(entero, 2.0) == 0) {
        g.setNumero(fila, Cantidad, q / 2);
        // A consulted quantity of 1 or less is not halved but takes the text just written to
        // Cantidad: with 6 and a blank cell, both end at 3.
        if (u > ::Moneda(1))
            g.setNumero(fila, CantidadConsulta, u.aDouble() / 2);
        else
            g.setTextMatrix(fila, CantidadConsulta, g.TextMatrix(fila, Cantidad));
    } else if (q - 1 == 0) {
        // A single unit cannot be split, so the line drops to zero and no longer counts as
        // quantity to save.
        for (const int col : {Cantidad, CantidadConsulta, CantidadEquiv})
            g.setTextMatrix(fila, col, QStringLiteral("0"));
    } else {
        // An odd quantity gives up one unit before halving: 7 becomes 3 in both cells.
        g.setNumero(fila, Cantidad, (q - 1) / 2);
        g.setNumero(fila, CantidadConsulta, (u.aDouble() - 1) / 2);
    }
    copiaEquivalente(g, fila);
}

void ReglaLineaQuenda(GrillaFlex &g, int fila, PasadaQuenda pasada, double clasificacion)
{
    using namespace ColArticulo;
    const auto iva = [&](double tasa) { g.setNumero(fila, TasaIVA, tasa); };
    switch (AccionLineaQuenda(g.TextMatrix(fila, Presentacion), pasada, clasificacion)) {
    case AccionQuenda::Ninguna:
        break;
    // A pass whose lines all end at zero is not saved, which is how a voucher with nothing for
    // that type is left out.
    case AccionQuenda::Cero:
        for (const int col : {Cantidad, CantidadConsulta, CantidadEquiv})
            g.setTextMatrix(fila, col, QStringLiteral("0"));
        break;
    case AccionQuenda::Mitad:
        MitadLineaQuenda(g, fila);
        break;
    case AccionQuenda::MitadIva105:
        MitadLineaQuenda(g, fila);
        iva(10.5);
        break;
    case AccionQuenda::Iva105:
        iva(10.5);
        break;
    case AccionQuenda::Iva525:
        iva(5.25);
        break;
    // The exempt mark goes with a zero rate; the other actions do not touch the Exento cell.
    case AccionQuenda::Exenta:
        g.setTextMatrix(fila, TasaIVA, QStringLiteral("0"));
        g.setTextMatrix(fila, Exento, QStringLiteral("1"));
        break;
    }
}

// ---- The passes --------------------------------------------------------------------------------------

QString AnalisisQuenda::campo(const QString &dataField) const
{
    // An unknown field reads as empty text, and setCampo ignores it in the same way.
    const int i = f.IndiceCampo(dataField);
    return i >= 0 ? f.txtfields[std::size_t(i)].Text : QString();
}

void AnalisisQuenda::setCampo(const QString &dataField, const QString &texto)
{
    const int i = f.IndiceCampo(dataField);
    if (i >= 0)
        f.txtfields[std::size_t(i)].Text = texto;
}

void AnalisisQuenda::muestra()
{
    if (s.MuestraEncabezado)
        s.MuestraEncabezado();
}

void AnalisisQuenda::seleccionaTC(const QString &codigo)
{
    // The index is looked up in the form's own combo; the installed callback, when there is one,
    // replaces the form's selection instead of adding to it.
    const int indice = ObtieneIndexTC(f.CmbTC, codigo);
    if (s.SeleccionaTC)
        s.SeleccionaTC(indice);
    else
        f.SeleccionaTC(indice);
    muestra();
}

void AnalisisQuenda::habilitaTC(bool habilitado)
{
    if (s.HabilitaTC)
        s.HabilitaTC(habilitado);
}

void AnalisisQuenda::TrasRecogida(bool mFacturacionPedidosQuenda, const QString &parametro)
{
    if (!mFacturacionPedidosQuenda)
        return;
    const auto tiene = [&](const char *palabra) {
        return parametro.contains(QLatin1String(palabra), Qt::CaseInsensitive);
    };
    // Read anew at each use, because a pass that has just run may have changed the selected
    // voucher type.
    const auto base = [&] { return f.FNTC().trimmed().toUpper(); };
    if (tiene("FP"))
        Quenda_AnalizaComprobante(QStringLiteral("FP"));
    if (tiene("FacturaElectronica") && base() == QLatin1String("FC"))
        Quenda_AnalizaComprobante(QStringLiteral("FC"));
    if (parametro.trimmed().isEmpty()) {
        const QString b = base();
        if (b == QLatin1String("FC") || b == QLatin1String("FP"))
            Quenda_AnalizaComprobante(QString());
    }
    // Without FP in the parameter, the form ends on the electronic invoice with the type locked,
    // whichever pass ran before.
    if (!tiene("FP")) {
        seleccionaTC(kFacturaElectronica);
        habilitaTC(false);
    }
}

// A forced FP or FC goes straight to its conversion, whatever the classification. Otherwise 2
// splits the voucher into invoice and proforma, 3 only fixes the type to the electronic invoice, 4
// converts to proforma, and any other value does nothing.
void AnalisisQuenda::Quenda_AnalizaComprobante(const QString &CpteForzado)
{
    const QString clasificacion = s.getClasificacionCliente ? s.getClasificacionCliente() : QString();
    const QString forzado = CpteForzado.trimmed();
    if (forzado.compare(kProforma, Qt::CaseInsensitive) == 0) {
        Quenda_AnalizarArticulosSegunPresentacionFP(clasificacion);
        return;
    }
    if (forzado.compare(QLatin1String("FC"), Qt::CaseInsensitive) == 0) {
        Quenda_AnalizarArticulosSegunPresentacionFC(clasificacion);
        return;
    }
    const double n = NumeroClasificacion(clasificacion);
    if (n == 2) {
        Quenda_AnalizarArticulosSegunPresentacion(clasificacion);
    } else if (n == 3) {
        seleccionaTC(kFacturaElectronica);
        habilitaTC(false);
    } else if (n == 4) {
        seleccionaTC(kProforma);
        Quenda_AnalizarArticulosSegunPresentacionFP(clasificacion);
        // The conversion goes back to the electronic invoice when no quantity was left, so the
        // proforma is selected again before the type is locked.
        seleccionaTC(kProforma);
        habilitaTC(false);
    }
}

// Runs one voucher type from selection to save. Grabada means the save step ended without the trap
// being abandoned; whether the save itself went well is read by the callers from the form's
// mHayError.
AnalisisQuenda::FinPasada AnalisisQuenda::pasada(ModGlobal::TrampaErrores &t, const QString &tipo,
                                                 bool recargar, PasadaQuenda reglas, double clasificacion)
{
    if (!s.MSFlexGrid2)
        return FinPasada::Abandonada;
    GrillaFlex &g = *s.MSFlexGrid2;
    QString tcAplicado, identificador;
    // The applied voucher's key is taken before the type changes and the grids are cleared, since
    // the reload needs it and the fields are written back from it.
    t.paso([&] {
        tcAplicado = f.lblTC.trimmed();
        identificador = campo(QStringLiteral("AP_SUCURSAL")) + campo(QStringLiteral("AP_NUMERO")) +
                        campo(QStringLiteral("AP_LETRA"));
    });
    t.paso([&] { m_enAnalisis = true; });
    t.paso([&] {
        seleccionaTC(tipo);
        habilitaTC(false);
    });
    // The invoice pass of a split works on the lines already in the grid. Later passes reload
    // them, because the rules overwrite quantities and rates in place.
    if (recargar) {
        t.paso([&] {
            if (s.InicializaGrids)
                s.InicializaGrids();
        });
        t.paso([&] {
            ClsCmnCptes::ArgumentosCarga a;
            a.TC = tcAplicado;
            a.SucNroLetra = identificador;
            a.IdComplemento = QStringLiteral("0");
            a.MSFlexGrid1 = s.MSFlexGrid1;
            a.MSFlexGrid2 = s.MSFlexGrid2;
            a.MSFlexGrid3 = s.MSFlexGrid3;
            // Read after the new type was selected, so the destination is this pass's voucher
            // while TC stays the applied one.
            a.CpteDestino = f.FNTC();
            a.LetraDestino = campo(QStringLiteral("LETRA"));
            if (s.AsignarDatosComprobante)
                s.AsignarDatosComprobante(a);
        });
        t.paso([&] {
            // The key is cut by fixed widths of 4, 8 and 1: "0001", "00001234" and "A" joined as
            // "000100001234A" come apart again only if each field holds its full width.
            setCampo(QStringLiteral("AP_SUCURSAL"), identificador.mid(0, 4));
            setCampo(QStringLiteral("AP_NUMERO"), identificador.mid(4, 8));
            setCampo(QStringLiteral("AP_LETRA"), identificador.mid(12, 1));
            f.lblTC = tcAplicado;
            muestra();
        });
    }
    // Row 0 is skipped. Each line is its own step, and the equivalent quantity is set first
    // because a rule may then change it.
    for (int fila = 1; fila < g.Rows(); ++fila)
        t.paso([&] {
            if (s.FilaActual)
                s.FilaActual(fila);
            copiaEquivalente(g, fila);
            ReglaLineaQuenda(g, fila, reglas, clasificacion);
        });
    bool hayCantidad = false;
    for (int fila = 1; fila < g.Rows(); ++fila)
        t.paso([&] {
            copiaEquivalente(g, fila);
            if (ToziJix2::TextoAImporte(g.TextMatrix(fila, ColArticulo::Cantidad)) != ::Moneda(0))
                hayCantidad = true;
        });
    // Checked before the quantity, so that an abandoned pass is not taken for an empty one.
    if (t.abandonada())
        return FinPasada::Abandonada;
    if (!hayCantidad)
        return FinPasada::SinCantidad;
    t.paso([&] {
        if (s.Grabar)
            s.Grabar();
    });
    return t.abandonada() ? FinPasada::Abandonada : FinPasada::Grabada;
}

namespace {
// The flag of a running pass, cleared on every way out of the pass method.
struct BanderaAnalisis {
    bool &bandera;
    ~BanderaAnalisis() { bandera = false; }
};
} // namespace

void AnalisisQuenda::Quenda_AnalizarArticulosSegunPresentacion(const QString &clasificacion_cliente)
{
    // Declared ahead of the trap, so it is destroyed after it and the flag stays up until the trap
    // is gone.
    BanderaAnalisis alSalir{m_enAnalisis};
    ModGlobal::Trampa t(kRutina);
    const double n = NumeroClasificacion(clasificacion_cliente);
    const FinPasada factura = pasada(t, kFacturaElectronica, false, PasadaQuenda::FacturaDivision, n);
    // The proforma follows an invoice that was saved without error or had no quantity; a failed
    // save stops the split here.
    if (factura == FinPasada::Abandonada || (factura == FinPasada::Grabada && f.mHayError))
        return;
    const FinPasada proforma = pasada(t, kProforma, true, PasadaQuenda::ProformaDivision, n);
    if (proforma == FinPasada::Abandonada)
        return;
    // With nothing on the proforma the form returns to the electronic invoice. After a save the
    // flag is lowered at once, so that Inicializa runs with the analysis already over.
    if (proforma == FinPasada::SinCantidad)
        t.paso([&] { seleccionaTC(kFacturaElectronica); });
    else
        t.paso([&] { m_enAnalisis = false; });
    t.paso([&] {
        if (!f.mHayError && s.Inicializa)
            s.Inicializa();
    });
}

// The one-voucher counterpart of the split: a single pass that always reloads the lines, with the
// same ending.
void AnalisisQuenda::conversion(const QString &tipo, PasadaQuenda reglas,
                                const QString &clasificacion_cliente)
{
    BanderaAnalisis alSalir{m_enAnalisis};
    ModGlobal::Trampa t(kRutina);
    const FinPasada fin = pasada(t, tipo, true, reglas, NumeroClasificacion(clasificacion_cliente));
    if (fin == FinPasada::Abandonada)
        return;
    if (fin == FinPasada::SinCantidad)
        t.paso([&] { seleccionaTC(kFacturaElectronica); });
    else
        t.paso([&] { m_enAnalisis = false; });
    // The form is reset only when no error is flagged, so after a failed save its contents stay as
    // they were.
    t.paso([&] {
        if (!f.mHayError && s.Inicializa)
            s.Inicializa();
    });
}

void AnalisisQuenda::Quenda_AnalizarArticulosSegunPresentacionFP(const QString &clasificacion_cliente)
{
    conversion(kProforma, PasadaQuenda::ConversionFP, clasificacion_cliente);
}

void AnalisisQuenda::Quenda_AnalizarArticulosSegunPresentacionFC(const QString &clasificacion_cliente)
{
    conversion(kFacturaElectronica, PasadaQuenda::ConversionFC, clasificacion_cliente);
}

} // namespace Ventas
