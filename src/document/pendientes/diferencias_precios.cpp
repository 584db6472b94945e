// The price check of a picked document's article lines against today's list prices.

#include "document/pendientes/diferencias_precios.h"

#include "document/grilla/columnas_grilla.h"
#include "document/numeracion/ast.h"
#include "document/totales/clstotales.h"
#include "platform/moneda.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/ui/dialogos.h"
#include "startup/configuracion.h"

#include <cmath>

namespace {

// A regional number of a cell or a header field; 0 when the text is not one.
double numeroDiferencias(const QString &texto)
{
    return Regional::leerNumero(texto).value_or(0.0);
}

// The whole number of a text, rounded half to even as the language converts; 0 when not numeric.
std::int16_t enteroDiferencias(const QString &texto)
{
    // Half goes to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives
    // 4.
    const double v = std::nearbyint(numeroDiferencias(texto.trimmed()));
    // Tested before the cast, because a double outside 16 bits has no defined conversion; 40000
    // therefore reads as 0, like a text that is no number.
    return v > 32767 || v < -32768 ? std::int16_t(0) : std::int16_t(v);
}

// A price cell as an amount, read as a regional number; 0 when it is not one.
Moneda importeDiferencias(const QString &texto)
{
    // The amount goes from text to Moneda without passing through a double, so no binary rounding
    // enters the later comparison with the tolerance.
    const std::optional<QString> invariante = Regional::numeroInvariante(texto);
    if (!invariante)
        return Moneda();
    try {
        // A text that reads as a number can still be refused by Moneda; that counts as 0, and the
        // line then shows up as a difference if it has a current price.
        return Moneda::desdeInvariante(*invariante);
    } catch (const ErrorVB &) {
        return Moneda();
    }
}

QString ajustaDiferencias(const QString &texto, int ancho)
{
    return texto.leftJustified(ancho, u' ', true);
}

} // namespace

namespace DiferenciasPrecios {

// Fixed widths keep the columns of the message aligned: 25 + 1 + 15 + 2 + 15 gives 58 characters.
// A longer code or price is cut, not wrapped.
QString LineaLista(const QString &codigo, const QString &celda, const QString &actual)
{
    return ajustaDiferencias(codigo.trimmed(), 25) + u' ' + ajustaDiferencias(celda, 15) +
           QStringLiteral("  ") + ajustaDiferencias(actual, 15);
}

// Walks the article grid once, collects the lines whose price moved and asks a single question at
// the end. The grid is not written here; a Yes hands the whole repricing to the form.
void Verifica(AnfitrionDiferenciasPrecios &anfitrion)
{
    const EntradaDiferenciasPrecios e = anfitrion.Entrada();
    if (e.mRemitoTransferencia || e.mSoloNotasPedidoCD || !e.mRevalorizaRemitos)
        return;
    const QString moneda = e.mMonedaCpte.trimmed();
    // An empty currency, or one that reads as 1 or less, goes on to the check; code "2" ends it
    // here without a message.
    if (!moneda.isEmpty() && numeroDiferencias(moneda) > 1)
        return;

    QString lista = TituloLista;
    bool hayDiferencias = false;
    GrillaFlex &g = anfitrion.Articulos();
    const QString condIvaEmpresa = ModGlobal::Cfg(QStringLiteral("CONDIVA"));
    const bool letraB = ast::LetraComprobante(condIvaEmpresa, e.CondicionIva) == u"B";
    // The raw unit is a ten-thousandth, so 100 raw units make one cent.
    const Moneda tolerancia = Moneda::desdeCrudo(100); // 0.01
    for (int r = 1; r < g.Rows(); ++r) {
        const QString codigo = g.TextMatrix(r, ColArticulo::Codigo);
        if (codigo.trimmed().isEmpty())
            continue;
        // These variables are declared inside the loop so that each line starts from the header's
        // class and date, whatever the look-up leaves in them for the line before.
        std::int16_t clase = enteroDiferencias(e.ClasePR);
        bool tieneIva = false;
        Moneda conIva, precioLista;
        QString fecha = e.Fecha, codArtPro;
        const Moneda sinIva = anfitrion.Totales().ImporteLista(
            e.IdLista.trimmed(), clase, codigo, tieneIva, conIva, e.mTipoLista,
            numeroDiferencias(g.TextMatrix(r, ColArticulo::TasaIVA)), fecha, numeroDiferencias(e.PorcRecargo),
            e.mMonedaCpte, codArtPro, precioLista, false, nullptr, false, 0, nullptr, 0);
        // Both conditions choose the cell and the current price together, so a price with VAT is
        // not compared with one without it.
        const bool conIvaComparado = tieneIva && letraB;
        const int columna = conIvaComparado ? ColArticulo::PrecioConIVA : ColArticulo::PrecioSinIVA;
        const QString celda = g.TextMatrix(r, columna);
        const Moneda actual = conIvaComparado ? conIva : sinIva;
        const Moneda diferencia = actual - importeDiferencias(celda);
        // The comparison is strict: 105.00 against a stored 104.99 is not listed, against 104.98
        // it is. A drop in price counts like a rise.
        if ((diferencia < Moneda() ? -diferencia : diferencia) > tolerancia) {
            hayDiferencias = true;
            lista += QStringLiteral("\r\n") + LineaLista(codigo, celda, actual.texto());
        }
    }
    // Without differences the question is not even asked. A Yes prices every article line again,
    // not just the listed ones.
    if (hayDiferencias &&
        Dialogos::MsgBox(QStringLiteral("Se detectaron diferencias de precios (entre la fecha de carga del "
                                        "comprobante y la fecha actual); en los siguientes articulos") +
                             QStringLiteral("\r\n") + lista + QStringLiteral("\r\n") +
                             QStringLiteral("-DESEA QUE EL SISTEMA ACTUALICE A LOS PRECIOS ACTUALES"),
                         vbYesNo + vbQuestion, QStringLiteral("Atención")) == vbYes)
        anfitrion.TotalizarDetalleArticulos(enteroDiferencias(e.ClasePR),
                                            ToziJix2::CodigoFormateado(e.IdLista, ToziJix2::AnchoCodigo));
}

} // namespace DiferenciasPrecios
