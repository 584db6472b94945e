// The price, discount, tax and dimension cells of the field validation. See celdas_precios.h.
#include "sales/lineas/celdas_precios.h"

#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "document/grilla/lineas_totales_grilla.h"
#include "document/numeracion/ast.h"
#include "document/totales/clstotales.h"
#include "platform/errorvb.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/valor.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/soporte_validacion.h"
#include "sales/encabezado/campo_valida.h"
#include "startup/carga_configuracion.h"
#include "util/formato.h"

#include <optional>

namespace Ventas {

namespace {

const QString MensajeValorNumerico = QStringLiteral("Debe ingresar un valor numerico");
const QString MensajePrecioNegativo = QStringLiteral("No se puede ingresar un precio negativo");

// Dispatch entries of the cells.
constexpr int OrdenDescuento = 25, OrdenPrecio = 26, OrdenPrecioUnidad = 27, OrdenImpuestos = 28,
              OrdenITC = 29, OrdenLargo = 30, OrdenEspesor = 31, OrdenAncho = 32;

using AyudasVentas::Blanco;
using AyudasVentas::igual;
using AyudasVentas::Negro;

// Blank text or text that is no number comes out as 0, so callers that must refuse such text test
// it before converting.
Moneda importeMoneda(const QString &texto)
{
    return ToziJix2::TextoAMoneda(texto);
}

using AyudasVentas::formateado;
using AyudasVentas::seguir;
using AyudasVentas::textoImporte;
// A condition that fails with ErrorVB counts as met, as an If does under VB's On Error Resume
// Next, where execution falls into the block. Other exception types pass through.
bool prueba(const std::function<bool()> &condicion)
{
    try {
        return condicion();
    } catch (const ErrorVB &) {
        return true;
    }
}

// An amount typed into a line cell that is a number no line can carry is refused naming its field
// before any of it reaches the line (a text that is no number goes on, computed as 0).
void exigeImporte(LlamadaCampo &c, const QString &campo)
{
    if (ImporteQueNoCabe(c.valores.ValorCampo))
        c.rechazar(MensajeNumeroDeCampo(campo));
}

} // namespace

// Both "1" and "-1" count as exempt and "0" does not. A blank cell is settled before CBool is
// reached, so it means not exempt.
bool CeldaExenta(const QString &texto)
{
    const QString t = texto.trimmed();
    return !t.isEmpty() && Valor(t).CBool();
}

// Only a reference to the validation is kept, so the validation has to outlive this object.
RamasPrecios::RamasPrecios(ValidacionCampos &validacion, LineasValidacion l)
    : v(validacion), lineas(std::move(l))
{
}

std::shared_ptr<RamasPrecios> RamasPrecios::instalar(ValidacionCampos &v, const LineasValidacion &l)
{
    // Each registered branch captures this shared pointer, so the object lives as long as the
    // dispatch entries do, even if the caller drops the returned pointer.
    auto r = std::make_shared<RamasPrecios>(v, l);
    const auto rama = [&v, r](int orden, std::function<void(RamasPrecios &, LlamadaCampo &)> paso) {
        v.registrarRama(orden, [r, paso](LlamadaCampo &c) {
            // The form state is refreshed before each step, so a branch never works with the state
            // left by an earlier cell.
            r->preparar();
            paso(*r, c);
        });
    };
    rama(OrdenDescuento, [](RamasPrecios &p, LlamadaCampo &c) { p.Descuento(c); });
    rama(OrdenPrecio, [](RamasPrecios &p, LlamadaCampo &c) { p.PrecioUnitario(c); });
    rama(OrdenPrecioUnidad, [](RamasPrecios &p, LlamadaCampo &c) { p.PrecioUnidad(c); });
    // The two tax cells share one method and differ only in the column written. Espesor and Ancho
    // share Medida in the same way.
    rama(OrdenImpuestos,
         [](RamasPrecios &p, LlamadaCampo &c) { p.ImpuestoLinea(c, ColArticulo::Impuestos); });
    rama(OrdenITC, [](RamasPrecios &p, LlamadaCampo &c) { p.ImpuestoLinea(c, ColArticulo::ITC); });
    rama(OrdenLargo, [](RamasPrecios &p, LlamadaCampo &c) { p.Largo(c); });
    rama(OrdenEspesor, [](RamasPrecios &p, LlamadaCampo &c) { p.Medida(c, ColArticulo::Espesor); });
    rama(OrdenAncho, [](RamasPrecios &p, LlamadaCampo &c) { p.Medida(c, ColArticulo::Ancho); });
    return r;
}

void RamasPrecios::preparar()
{
    // Without the hook, estado keeps whatever values it was last given.
    if (actualizaEstado)
        actualizaEstado(estado);
}

GrillaFlex &RamasPrecios::grilla() const
{
    // A grid given with the lines takes precedence over the one of the validation. Having neither
    // raises VB error 91, the error for an object variable that is not set.
    GrillaFlex *g = lineas.MSFlexGrid2 ? lineas.MSFlexGrid2 : v.MSFlexGrid2;
    if (g == nullptr)
        throw ErrorVB(91, QStringLiteral("Variable de objeto o de bloque With no establecida"));
    return *g;
}

int RamasPrecios::fila() const
{
    // The row is read from the grid on every call, so celda and ponerCelda follow the current row.
    // Moving it halfway through a calculation would mix two lines.
    return grilla().Row();
}

QString RamasPrecios::celda(int col) const
{
    return grilla().TextMatrix(fila(), col);
}

void RamasPrecios::ponerCelda(int col, const QString &t)
{
    grilla().setTextMatrix(fila(), col, t);
}

clsTotales &RamasPrecios::totales() const
{
    // The totals object is asked for on each use and not stored, so a replaced one is picked up.
    // No provider and a null answer end in the same error.
    clsTotales *t = lineas.mTotales ? lineas.mTotales() : nullptr;
    if (t == nullptr)
        throw ErrorVB(91, QStringLiteral("Variable de objeto o de bloque With no establecida"));
    return *t;
}

QString RamasPrecios::letra(const QString &CondicionIVACliente) const
{
    return ast::LetraComprobante(v.mCondIvaEmpresa, CondicionIVACliente);
}

int RamasPrecios::insumosExentos() const
{
    // The callers compare the result with 1, so any other value, 2 included, leaves the articles
    // not exempt.
    return lineas.ChkInsumosExentos ? lineas.ChkInsumosExentos() : v.f.ChkInsumosExentos;
}

void RamasPrecios::totalizaLinea(const QString &CondicionIVACliente)
{
    // Reads the price and rate cells as they stand in the grid, so they must be written before
    // this is called.
    QString l = letra(CondicionIVACliente);
    AyudasVentas::SinIvaDeExportacion(v.f, grilla(), fila());
    totales().TotalizaLineaArticulos(grilla(), fila(), l, celda(ColArticulo::Codigo), false, false,
                                     insumosExentos() == 1, true, v.f.FNTC(), v.mRobaIvaProforma);
}

// The document total recomputed without the dialog and shown. The articles count as exempt only
// when their box is ticked, as for the line.
void RamasPrecios::totalDocumento()
{
    auto campo = [this](const char *dataField) {
        // A field the form does not have gives a negative index and is passed on as empty text,
        // which also keeps the index out of the array.
        const int i = v.f.IndiceCampo(QString::fromLatin1(dataField));
        return i < 0 ? QString() : v.f.txtfields[std::size_t(i)].Text;
    };
    // For these two boxes any value other than 0 counts as exempt, while the articles need exactly
    // 1.
    const int tareas = lineas.ChkServiciosExentos ? lineas.ChkServiciosExentos() : v.f.ChkServiciosExentos;
    const int otros = lineas.ChkOtrosExentos ? lineas.ChkOtrosExentos() : v.f.ChkOtrosExentos;
    const Moneda total =
        totales().ObtieneImporte(LineasTotalesDeGrillas(lineas.MSFlexGrid1, &grilla(), lineas.MSFlexGrid3),
                                 campo("CONDICIONIVA"), campo("LETRA"), campo("RETIBR_IDRetencion"),
                                 campo("RETIVA_IDRetencion"), tareas != 0, insumosExentos() == 1, otros != 0);
    const QString t = Valor(total).texto();
    if (lineas.MuestraImporte)
        lineas.MuestraImporte(t);
    else
        totales().MuestraImporte(t);
}

// ---- Line recalculation step -----------------------------------------------------------------

void RamasPrecios::RecalculaLinea(LlamadaCampo &c)
{
    // The order matters: the price cells are settled first, the line is totalled from them, the
    // document total is taken from the lines, and the forced price check comes last so that it
    // judges the recalculated line.
    ValoresCampo &val = c.valores;
    QString &mensaje = val.MensajeCampo;
    auto forzado = [&] {
        if (!servicios.AnalizaPrecioForzado)
            return;
        // The service writes into the call's own message through this reference. Any text that is
        // not blank after the call is a refusal.
        servicios.AnalizaPrecioForzado(mensaje);
        if (!mensaje.trimmed().isEmpty())
            c.rechazar(mensaje);
    };
    // Internal taxes at final prices: only the line's own recalculation, and the price and
    // discount limits, which such a line must not escape.
    if (importeMoneda(celda(ColArticulo::Impuestos)) > Moneda() && v.mPreciosFinales) {
        // The line's own recalculation is left out in the final validation, but the limits below
        // are still checked.
        if (!v.f.mValidacionFinal && servicios.RecalculaLineaArticulo)
            servicios.RecalculaLineaArticulo(false, QString());
        forzado();
        return;
    }
    // The flag is only ever raised here: a true from the caller stands, and a false is replaced by
    // what the Exento cell says. The result stays in the call's values.
    if (!val.SinIncluirIVA)
        val.SinIncluirIVA = CeldaExenta(celda(ColArticulo::Exento));
    AchicoCampoValida2(val.SinIncluirIVA, val.DataField, val.PrecioEsp, val.CondicionIVACliente);
    totalizaLinea(val.CondicionIVACliente);
    totalDocumento();
    forzado();
}

// ---- Price cells -------------------------------------------------------------------------------

void RamasPrecios::AchicoCampoValida2(bool &SinIncluirIVA, const QString &DataField, Moneda PrecioEsp,
                                      const QString &CondicionIVACliente)
{
    QString l;
    seguir([&] { l = letra(CondicionIVACliente); });
    const bool clienteExento = insumosExentos() == 1;
    // A function and not a stored number, because steps 1 and 2 may rewrite the rate cell and
    // steps 4 and 5 must see the new rate.
    const auto tasa = [this] { return ToziJix2::TextoADoble(celda(ColArticulo::TasaIVA).trimmed()); };

    // 1. The company rate for a line without one (none on a proforma that carries no VAT).
    if (prueba([&] { return tasa() == 0 && !SinIncluirIVA; }))
        seguir([&] {
            const bool proforma = igual(v.f.FNTC(), QStringLiteral("FP")) && v.mRobaIvaProforma;
            ponerCelda(ColArticulo::TasaIVA,
                       proforma ? QStringLiteral("0") : Valor(estado.mAlicuotaIVA).texto());
        });
    // 2. An exempt line has no rate.
    if (prueba([&] {
            // Runs after step 1 so that an exempt line loses the company rate that step may just
            // have written.
            const QString e = celda(ColArticulo::Exento).trimmed();
            return e == u"1" || e == u"-1";
        }))
        seguir([&] { ponerCelda(ColArticulo::TasaIVA, QStringLiteral("0")); });
    // 3.
    seguir([&] {
        // The price is brought to the money format before the later steps read it back from the
        // cell.
        ponerCelda(ColArticulo::PrecioUnitario,
                   formateado(importeMoneda(celda(ColArticulo::PrecioUnitario))));
    });
    // 4. Price without VAT.
    const auto reducido = [this] {
        // Reads the cells on every call. A price of 121 with Impuestos 0 and ITC 5 gives 116.
        return importeMoneda(celda(ColArticulo::PrecioUnitario)) -
               (importeMoneda(celda(ColArticulo::Impuestos)) + importeMoneda(celda(ColArticulo::ITC)));
    };
    if (prueba([&] { return v.mPreciosFinales; })) {
        // The taxes come off only for a price just typed or a special price. Each run writes the
        // reduced price back to the cell, so doing it for any other field would take them off
        // again.
        if (prueba([&] { return igual(DataField, QStringLiteral("ArtImporte")) || PrecioEsp > Moneda(); })) {
            seguir([&] {
                ponerCelda(ColArticulo::PrecioSinIVA,
                           textoImporte(totales().ImporteSinIvaSegunLetra(reducido(), l, SinIncluirIVA,
                                                                          clienteExento, tasa())));
            });
            seguir([&] { ponerCelda(ColArticulo::PrecioConIVA, textoImporte(reducido())); });
            // Must stay last of the three, since reducido reads this very cell. With 121 and ITC 5
            // it writes 116; written earlier, the next call would give 111.
            seguir([&] { ponerCelda(ColArticulo::PrecioUnitario, textoImporte(reducido())); });
        }
    } else {
        seguir([&] {
            // Here the unit price is used as it stands, with no internal taxes or ITC subtracted.
            ponerCelda(ColArticulo::PrecioSinIVA, textoImporte(totales().ImporteSinIvaSegunLetra(
                                                      importeMoneda(celda(ColArticulo::PrecioUnitario)), l,
                                                      SinIncluirIVA, clienteExento, tasa())));
        });
    }
    // 5. Price with VAT.
    seguir([&] {
        // The first matching case wins. An exempt line takes the price without VAT that step 4
        // wrote, letter B copies the unit price, and a ListaConIVA of "-1" keeps the cell. An
        // Exento of "1" does not match here and goes on with the 0 rate from step 2.
        if (prueba([&] { return ToziJix2::TextoAEntero(celda(ColArticulo::Exento)) == -1; }))
            ponerCelda(ColArticulo::PrecioConIVA,
                       formateado(importeMoneda(celda(ColArticulo::PrecioSinIVA))));
        else if (prueba([&] { return l == u"B"; }))
            ponerCelda(ColArticulo::PrecioConIVA, celda(ColArticulo::PrecioUnitario));
        else if (prueba([&] { return celda(ColArticulo::ListaConIVA) == u"-1"; }))
            return;
        else
            ponerCelda(
                ColArticulo::PrecioConIVA,
                formateado(totales().ImporteConIva(importeMoneda(celda(ColArticulo::PrecioSinIVA)), tasa())));
    });
}

void RamasPrecios::ValidaPrecioEsp(Moneda &PrecioEsp, Moneda PrecioConIVA, double &CantidadEsp,
                                   const QString &CondicionIVACliente, Moneda ImporteSinIVA,
                                   Moneda &PrecioCal)
{
    // With no reference price there is nothing to divide by: the quantity is 1, the special price
    // becomes the unit price as given, and PrecioCal is left untouched.
    if (ImporteSinIVA <= Moneda() && PrecioConIVA <= Moneda()) {
        CantidadEsp = 1;
        ponerCelda(ColArticulo::PrecioUnitario, textoImporte(PrecioEsp));
        return;
    }
    // The price with VAT is preferred. The test above guarantees that whichever is chosen is
    // greater than 0, so the division below is defined.
    PrecioCal = PrecioConIVA > Moneda() ? PrecioConIVA : ImporteSinIVA;
    // The special amount is turned into a quantity at the reference price: 250 over 100 gives 2.5,
    // and the unit price below becomes 250 / 2.5 = 100.
    CantidadEsp = ToziJix2::TextoADoble(ModGlobal::FmtMoneda(Valor(PrecioEsp / PrecioCal), -1, false));
    // A ratio that formats to 0, such as that of a special price of 0, becomes 1 because the next
    // line divides by it.
    if (CantidadEsp == 0)
        CantidadEsp = 1;
    // The caller's special price is overwritten with the price per unit, so the original amount is
    // gone after this call.
    PrecioEsp = Moneda::desdeDouble(PrecioEsp.aDouble() / CantidadEsp);
    const QString cantidad = Valor(CantidadEsp).texto();
    if (servicios.setTxtAux2)
        servicios.setTxtAux2(cantidad);
    ponerCelda(ColArticulo::PrecioUnitario, textoImporte(PrecioEsp));
    ponerCelda(ColArticulo::Cantidad, cantidad);
    ponerCelda(ColArticulo::PrecioSinIVA, textoImporte(PrecioEsp));
    ponerCelda(ColArticulo::PrecioConIVA, textoImporte(PrecioEsp));
    const auto impuestos = [this] {
        return importeMoneda(celda(ColArticulo::Impuestos)) + importeMoneda(celda(ColArticulo::ITC));
    };
    // The split uses letter B whatever the customer's letter is, so the special price is treated
    // as an amount that already includes VAT.
    QString letraB = QStringLiteral("B");
    ponerCelda(ColArticulo::PrecioSinIVA,
               textoImporte(totales().ImporteSinIvaSegunLetra(
                   importeMoneda(celda(ColArticulo::PrecioUnitario)) - impuestos(), letraB,
                   CeldaExenta(celda(ColArticulo::Exento)), insumosExentos() == 1,
                   ToziJix2::TextoADoble(celda(ColArticulo::TasaIVA)))));
    // With a unit price of 100, Impuestos 10 and ITC 5 this gives 85. PrecioUnitario is still the
    // full price here and is reduced only afterwards.
    ponerCelda(ColArticulo::PrecioConIVA,
               textoImporte(importeMoneda(celda(ColArticulo::PrecioUnitario)) - impuestos()));
    // The unit price without VAT already has the taxes off; otherwise they come off here.
    if (letra(CondicionIVACliente) != u"B" && !v.mPreciosFinales)
        ponerCelda(ColArticulo::PrecioUnitario, celda(ColArticulo::PrecioSinIVA));
    else
        ponerCelda(ColArticulo::PrecioUnitario,
                   textoImporte(importeMoneda(celda(ColArticulo::PrecioUnitario)) - impuestos()));
}

// All the checks come before the first write to the grid, so a refused price leaves the line as it
// was. An accepted one is written formatted and then drives the full line recalculation.
void RamasPrecios::PrecioUnitario(LlamadaCampo &c)
{
    const QString valor = c.valores.ValorCampo;
    // The limit counts raw characters, with separators and spaces: "123456789,12" has 12 and
    // passes, "1234567890,12" has 13 and is refused.
    if (valor.size() >= 13) {
        if (servicios.setTxtAux3)
            servicios.setTxtAux3(QString());
        if (estado.TxtAux3Visible && servicios.TxtAux3_GotFocus)
            servicios.TxtAux3_GotFocus();
        c.rechazar(QStringLiteral("Precio Incorrecto!"));
    }
    // A blank cell is a price of 0; anything else must read whole as a number, and a price typed on
    // a line is never negative (a credit note carries its sign in its type, not in its prices).
    if (!valor.trimmed().isEmpty()) {
        const std::optional<double> numero = Regional::leerNumero(valor);
        // The refusal has to leave the method here, since the next test reads the number without
        // checking it again.
        if (!numero)
            c.rechazar(MensajeValorNumerico);
        // The final validation lets a negative price through; only a price entered before it is
        // refused for its sign.
        if (*numero < 0 && !v.f.mValidacionFinal)
            c.rechazar(MensajePrecioNegativo);
    }
    exigeImporte(c, QStringLiteral("Precio"));
    // Price and quantity may each fit on their own while their product does not, so the total is
    // tested as well.
    if (TotalQueNoCabe(celda(ColArticulo::Cantidad), valor))
        c.rechazar(MensajeTotalQueNoCabe(QStringLiteral("Precio")));
    const QString nuevo = formateado(importeMoneda(valor));
    if (!v.f.mValidacionFinal) {
        // Both prices are compared in the same format, so typing "10" over "10,00" does not count
        // as a change.
        const QString actual = formateado(importeMoneda(celda(ColArticulo::PrecioUnitario)));
        if (!igual(nuevo, actual) && ToziJix2::TextoAEntero(celda(ColArticulo::Exento)) != -1 &&
            letra(c.valores.CondicionIVACliente) != u"B")
            ponerCelda(ColArticulo::PrecioConIVA, QStringLiteral("0"));
    }
    // Written before the recalculation because that reads the price from the grid, not from the
    // call.
    ponerCelda(ColArticulo::PrecioUnitario, nuevo);
    RecalculaLinea(c);
}

// The typed amount goes to both the unit amount and the unit price. This cell does not use
// RecalculaLinea: the services recalculate the line, then its amounts, then the displayed total,
// and an unset one is skipped.
void RamasPrecios::PrecioUnidad(LlamadaCampo &c)
{
    exigeImporte(c, QStringLiteral("Importe"));
    if (TotalQueNoCabe(celda(ColArticulo::Cantidad), c.valores.ValorCampo))
        c.rechazar(MensajeTotalQueNoCabe(QStringLiteral("Importe")));
    const QString nuevo = formateado(importeMoneda(c.valores.ValorCampo));
    ponerCelda(ColArticulo::ImporteUnidad, nuevo);
    ponerCelda(ColArticulo::PrecioUnitario, nuevo);
    if (servicios.RecalculaLineaArticulo)
        servicios.RecalculaLineaArticulo(false, QString());
    if (servicios.CalculaImportesLineaArticulo)
        servicios.CalculaImportesLineaArticulo(false);
    if (servicios.MostrarTotalML)
        servicios.MostrarTotalML();
}

void RamasPrecios::Descuento(LlamadaCampo &c)
{
    exigeImporte(c, QStringLiteral("Descuento"));
    const QString valor = c.valores.ValorCampo;
    // The limit before the discount reaches the line: a refused one leaves the line as it was.
    const Moneda dto = importeMoneda(valor);
    // With a limit of 30, a discount of 30 passes and 31 is refused, yet exactly 100 is accepted
    // whatever the limit. Zero and negative values are not measured against it.
    if (dto > Moneda() && dto != Moneda::desdeDouble(100) && dto > ModGlobal::gMaxDto)
        c.rechazar(QStringLiteral("No se puede ingresar un descuento mayor al ") +
                   Valor(ModGlobal::gMaxDto).texto() + QStringLiteral(" %"));
    ponerCelda(ColArticulo::PorcDto, valor);
    totalizaLinea(c.valores.CondicionIVACliente);
}

void RamasPrecios::ImpuestoLinea(LlamadaCampo &c, int columna)
{
    // The final validation neither rewrites the tax nor recalculates the line.
    if (v.f.mValidacionFinal)
        return;
    exigeImporte(c, columna == ColArticulo::ITC ? QStringLiteral("ITC") : QStringLiteral("Impuestos"));
    // Written first because RecalculaLinea reads the tax cell to choose its path: at final prices,
    // an Impuestos above 0 takes the short one.
    ponerCelda(columna, c.valores.ValorCampo);
    RecalculaLinea(c);
}

// ---- Dimension cells ---------------------------------------------------------------------------

void RamasPrecios::Largo(LlamadaCampo &c)
{
    // Unless gMaderera is set the typed length is ignored, and the cell is not even written.
    if (!ModGlobal::gMaderera)
        return;
    // The old length must be saved before the next line overwrites it.
    ponerCelda(ColArticulo::LargoAnterior, celda(ColArticulo::Largo));
    ponerCelda(ColArticulo::Largo, c.valores.ValorCampo);
    if (servicios.RecalculaLineaArticulo)
        servicios.RecalculaLineaArticulo(true, QString());
    if (servicios.CalculaImportesLineaArticulo)
        servicios.CalculaImportesLineaArticulo(true);
    // Largo also totals the line, after both services have run. Medida ends with the services and
    // passes them false where Largo passes true.
    totalizaLinea(c.valores.CondicionIVACliente);
}

void RamasPrecios::Medida(LlamadaCampo &c, int columna)
{
    if (!ModGlobal::gMaderera)
        return;
    ponerCelda(columna, c.valores.ValorCampo);
    if (servicios.RecalculaLineaArticulo)
        servicios.RecalculaLineaArticulo(false, QString());
    if (servicios.CalculaImportesLineaArticulo)
        servicios.CalculaImportesLineaArticulo(false);
}

// Takes the measures from an article's record into the current row and colours the three dimension
// cells. Null fields are read as empty text.
void RamasPrecios::CampoValida4(ADODB::Recordset &LrcsTemp)
{
    const auto campo = [&LrcsTemp](const char *nombre) {
        return ToziJix2::ValorNoNulo(LrcsTemp.Fields(QString::fromLatin1(nombre)).Value()).textoNoNulo();
    };
    // A blank field is settled as "0" before the conversion to a boolean is tried.
    const QString pide = campo("pidemedidas").trimmed();
    ponerCelda(ColArticulo::PideMedidas, !pide.isEmpty() && ModGlobal::TextoABooleano(pide, true)
                                             ? QStringLiteral("1")
                                             : QStringLiteral("0"));
    GrillaFlex &g = grilla();
    // CellForeColor acts on the grid's current cell, so the column has to be moved first. It is
    // not put back: after this method the current column is Largo.
    const auto color = [&g](int col, ColorVB c) {
        g.setCol(col);
        g.setCellForeColor(c);
    };
    // Largo is shown in black only when the article asks for measures and its unit is gMadTiras or
    // gMadHojas; in every other case it stays white.
    ColorVB colorLargo = Blanco;
    if (celda(ColArticulo::PideMedidas) != u"1") {
        // Only the colour changes for an article without measures; whatever the dimension cells
        // held stays in them.
        color(ColArticulo::Espesor, Blanco);
        color(ColArticulo::Ancho, Blanco);
    } else {
        ponerCelda(ColArticulo::Espesor, campo("Espesor"));
        ponerCelda(ColArticulo::Ancho, campo("Ancho"));
        ponerCelda(ColArticulo::Largo, campo("Largo"));
        color(ColArticulo::Espesor, Negro);
        color(ColArticulo::Ancho, Negro);
        const QString ud = celda(ColArticulo::Unidad).trimmed();
        if (igual(ud, ModGlobal::gMadTiras) || igual(ud, ModGlobal::gMadHojas))
            colorLargo = Negro;
    }
    color(ColArticulo::Largo, colorLargo);
}

} // namespace Ventas
