// The totals calculation of the totals dialog: the tab and general discounts, the multiple
// discounts of purchase documents, the card surcharge kept out of every discount, the advance
// consumed by the nets, the VAT by rate and the total as the sum of what the tab shows.
//
// Amounts are Moneda; a percentage of an amount is computed in floating point and rounded half to
// even to four decimals. Every amount written to a field goes through FmtMoneda with the program's
// decimals, and the total adds the amounts read back from the fields, so it is the sum of what the
// operator sees.

#include "sales/totales/estado_totales.h"

#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/valor.h"
#include "sales/comun/ayudas_ventas.h"
#include "startup/configuracion.h"
#include "util/formato.h"
#include "util/reparto.h"

#include <algorithm>

namespace Ventas {

namespace {

// A switch of the settings table: on only for "SI", letter case ignored.
bool ajusteSi(const QString &clave)
{
    return ModGlobal::Cfg(clave).compare(u"SI", Qt::CaseInsensitive) == 0;
}

// An amount as the tab shows it: rounded to the program's money decimals.
QString comoMoneda(Moneda importe)
{
    return ModGlobal::FmtMoneda(Valor(importe), -1);
}

// A percentage as the tab shows it: read as an amount first (four decimals), then as money.
QString porcentajeComoMoneda(double porcentaje)
{
    return comoMoneda(ToziJix2::TextoAImporte(Valor(porcentaje).texto()));
}

using AyudasVentas::importe;

// The VAT of a base at a rate text: the four-decimal product of base and rate, divided by 100.
Moneda ivaDe(Moneda base, const QString &tasa)
{
    return Moneda::desdeDouble((base * importe(tasa)).aDouble() / 100);
}

using AyudasVentas::absoluto;
using AyudasVentas::redondeado;

// Takes from `neto` what it can of the remaining advance.
void consumirAnticipo(Moneda &neto, Moneda &anticipo)
{
    if (neto == Moneda() || anticipo == Moneda())
        return;
    if (neto >= anticipo) {
        neto -= anticipo;
        anticipo = Moneda();
    } else {
        anticipo -= neto;
        neto = Moneda();
    }
}

// The smallest amount the tab shows: one unit of the program's money decimals.
Moneda unidadDeMoneda()
{
    const QString cero = comoMoneda(Moneda());
    const qsizetype coma = cero.indexOf(Regional::SeparadorDecimal);
    const qsizetype decimales = coma < 0 ? 0 : std::min<qsizetype>(cero.size() - coma - 1, 4);
    std::int64_t u = 1;
    for (qsizetype i = decimales; i < 4; ++i)
        u *= 10;
    return Moneda::desdeCrudo(u);
}

// What one calculation works with besides the dialog's members.
struct Trabajo {
    double tasaGeneral = 0;     // the setting "PIVA"
    bool recargoSinIVA = false; // the card surcharge carries no VAT
    Moneda anticipo;            // what is left of the advance
    Moneda netoGravado;         // the taxed nets after discounts
    std::array<Moneda, 3> netoTasa;
    Moneda netoNoGravado; // the untaxed net after discounts
};

} // namespace

// The general discount taken off the nets as the tab shows them: the discount of their sum, rounded
// as shown, spread over the nets of each VAT rate, the taxed rest that no rate holds and the
// untaxed net by largest remainder, so that the nets, each rounded, add up to the rounded nets less
// the rounded discount, and each rate's VAT is worked on the net that the header and the VAT book
// carry. The nets adding up to the partial amount, the discount they lose is the one the tab shows.
void EstadoTotales::descuentoGeneralEnNetos(std::array<Moneda, 3> &netoTasa, Moneda &netoGravado,
                                            Moneda &netoNoGravado) const
{
    std::array<Moneda, 5> base;
    for (int i = 0; i < 3; ++i)
        base[i] = redondeado(netoTasa[i]);
    base[3] = redondeado(netoGravado) - base[0] - base[1] - base[2];
    base[4] = redondeado(netoNoGravado);
    // A rest no larger than a unit per rate is the rounding of the rates' nets, each rounded apart
    // from the taxed net: it goes to the largest of them, so that the rates add up to the taxed net.
    const Moneda unidad = unidadDeMoneda();
    int tasas = 0, mayor = -1;
    for (int i = 0; i < 3; ++i)
        if (base[i] != Moneda()) {
            ++tasas;
            if (mayor < 0 || absoluto(base[i]) > absoluto(base[mayor]))
                mayor = i;
        }
    if (mayor >= 0 && absoluto(base[3]) <= unidad * tasas) {
        base[mayor] += base[3];
        base[3] = Moneda();
    }
    Moneda suma;
    std::vector<long double> exactos;
    for (const Moneda &b : base) {
        suma += b;
        exactos.push_back(static_cast<long double>(b.crudo()) * pDescuento / 100);
    }
    const Moneda descuento = redondeado(ImportePorcentajeDto(suma, pDescuento));
    const std::vector<Moneda> parte = ModGlobal::RepartoRestoMayor(exactos, descuento, unidad);
    for (int i = 0; i < 3; ++i)
        netoTasa[i] = base[i] - parte[i];
    netoGravado = base[0] + base[1] + base[2] + base[3] - parte[0] - parte[1] - parte[2] - parte[3];
    netoNoGravado = base[4] - parte[4];
}

// One calculation; see the header. The steps keep their order: a failure leaves the members and
// fields written before it.
void EstadoTotales::CalcularTotales(bool CalcularIVA, bool ReCalcularNeto)
{
    if (!mInstantaneaTomada)
        TomaInstantanea();
    Trabajo w;
    auto todasLasBanderas = [this] {
        mRecalculaIVA = mRecalculaIVARec = mRecalculaIVA2 = mRecalculaIVA3 = true;
    };
    const std::array<double, 3> porcSolapa{pDescuento1, pDescuento2, pDescuento3};

    // The general VAT rate, as an amount.
    w.tasaGeneral = importe(importe(ModGlobal::Cfg(QStringLiteral("PIVA"))).texto()).aDouble();

    // The card surcharge: the "Recargo" lines of the sales form's other-concepts grid, each row made
    // the current one in turn, the heading row included.
    mImporteRecargoTJT = Moneda();
    mImporteRecargoTJTSinIVA = Moneda();
    if (GrillaFlex *g = MSFlexGrid3()) {
        const int filas = g->Rows();
        for (int fila = 0; fila < filas; ++fila) {
            g->setRow(fila);
            if (g->TextMatrix(fila, ColOtroConcepto::Detalle).compare(u"Recargo", Qt::CaseInsensitive) == 0) {
                mImporteRecargoTJT += g->Importe(fila, ColOtroConcepto::Importe);
                mImporteRecargoTJTSinIVA += g->Importe(fila, ColOtroConcepto::ImporteSinIVA);
            }
        }
    }
    w.recargoSinIVA = ajusteSi(QStringLiteral("cfgRecargoTJTSinIVA"));
    w.anticipo = pImporteFCAnticipo;
    mUsaMultiplesDescuentos = ajusteSi(QStringLiteral("UsaMultiplesDescuentosCompras"));

    // Multiple discounts of a purchase document, each on what the earlier ones left.
    if (pEsProveedores && mUsaMultiplesDescuentos) {
        mRecalculaIVA = mRecalculaIVARec = mRecalculaIVA2 = true;
        const std::array<double, 5> porc{PorcMDescuento1, PorcMDescuento2, PorcMDescuento3, PorcMDescuento4,
                                         PorcMDescuento5};
        const std::array<Moneda *, 5> importe{&ImpMDescuento1, &ImpMDescuento2, &ImpMDescuento3,
                                              &ImpMDescuento4, &ImpMDescuento5};
        for (int k = 0; k < 5; ++k)
            escribirCampo(QStringLiteral("PorcMDescuento%1").arg(k + 1), Valor(porc[k]).texto());
        pParcial = mParcialInicial;
        pNetoGravado = mNetoGravadoInicial;
        pNetoGravado2 = mNetoGravado2Inicial;
        pNetoGravado3 = mNetoGravado3Inicial;
        pNetoNoGravado = mNetoNoGravadoInicial;
        Moneda descontado;
        for (int k = 0; k < 5; ++k) {
            *importe[k] = AyudasVentas::importe(comoMoneda(ImportePorcentajeDto(pParcial, porc[k])));
            descontado += *importe[k];
            pParcial = mParcialInicial - descontado;
            escribirCampo(QStringLiteral("ImpMDescuento%1").arg(k + 1), pParcial.texto());
            pNetoGravado = ImporteMenosPorcDto(pNetoGravado, porc[k]);
            pNetoNoGravado = ImporteMenosPorcDto(pNetoNoGravado, porc[k]);
        }
        lblTotalDescontado.Caption =
            (ImpMDescuento1 + ImpMDescuento2 + ImpMDescuento3 + ImpMDescuento4 + ImpMDescuento5).texto();
        if (porc[0] + porc[1] + porc[2] + porc[3] + porc[4] > 0)
            todasLasBanderas();
    }

    // Tab discounts, each on its tab's subtotal as the engine gave it.
    pParcial = mParcialInicial;
    pImporteDescuento1 = ImportePorcentajeDto(mServiciosSinIVAInicial, pDescuento1);
    pParcial -= pImporteDescuento1;
    pImporteDescuento2 = ImportePorcentajeDto(mRepuestosSinIVAInicial, pDescuento2);
    pParcial -= pImporteDescuento2;
    pImporteDescuento3 = ImportePorcentajeDto(mOtrosSinIVAInicial, pDescuento3);
    pParcial -= pImporteDescuento3;
    if (pTieneTasaIVADiferencial)
        pImporteIVA = ImporteMenosPorcDto(pImporteIvaServicios, pDescuento1) +
                      ImporteMenosPorcDto(pImporteIvaInsumos, pDescuento2) +
                      ImporteMenosPorcDto(pImporteIvaOtrosC, pDescuento3);
    if (pDescuento1 != 0 || pDescuento2 != 0 || pDescuento3 != 0 || pTotalManual)
        todasLasBanderas();
    escribirCampo(QStringLiteral("Parcial"), comoMoneda(pParcial));
    escribirCampo(QStringLiteral("PorcentDescuento"), porcentajeComoMoneda(pDescuento));

    // General discount, on the partial amount the tab discounts left.
    pImporteDescuento = ImportePorcentajeDto(pParcial, pDescuento);
    if (pDescuento != 0 || pImporteFCAnticipo > Moneda())
        todasLasBanderas();
    escribirCampo(QStringLiteral("ImpDescuento"), comoMoneda(pImporteDescuento));
    escribirCampo(QStringLiteral("PorcentDescuento1"), porcentajeComoMoneda(pDescuento1));
    escribirCampo(QStringLiteral("PorcentDescuento2"), porcentajeComoMoneda(pDescuento2));
    escribirCampo(QStringLiteral("PorcentDescuento3"), porcentajeComoMoneda(pDescuento3));
    escribirCampo(QStringLiteral("ImpDescuento1"), comoMoneda(pImporteDescuento1));
    escribirCampo(QStringLiteral("ImpDescuento2"), comoMoneda(pImporteDescuento2));
    escribirCampo(QStringLiteral("ImpDescuento3"), comoMoneda(pImporteDescuento3));
    escribirCampo(QStringLiteral("SubTOTAL"), comoMoneda(pParcial - pImporteDescuento - pImporteFCAnticipo));

    // The untaxed net after the tab discounts. A card surcharge without VAT travels here, whole, out
    // of the discounts and the advance.
    w.netoNoGravado = pNetoNoGravado;
    const bool recargoEnNoGravado = mImporteRecargoTJT > Moneda() && w.recargoSinIVA;
    if (recargoEnNoGravado && w.netoNoGravado >= mImporteRecargoTJT)
        w.netoNoGravado -= mImporteRecargoTJT;
    const std::array<Moneda, 3> noGravadoSolapa{pNetoNOGravadoServicios, pNetoNOGravadoInsumos,
                                                pNetoNOGravadoOtrosC};
    for (int s = 0; s < 3; ++s)
        if (porcSolapa[s] != 0 && w.netoNoGravado != Moneda())
            w.netoNoGravado -= ImportePorcentajeDto(noGravadoSolapa[s], porcSolapa[s]);
    bool noGravadoDescontado = false;

    // The taxed nets after discounts. The card surcharge (its amount without VAT, in the nets whose
    // rate is the general one) is taken out before the discounts and the advance and put back after.
    w.netoGravado = pNetoGravado;
    w.netoTasa = {pNetoGravado1, pNetoGravado2, pNetoGravado3};
    if (!pTotalManual && ReCalcularNeto) {
        const std::array<Moneda, 3> netoDado = w.netoTasa;
        const std::array<QString, 3> tasa{pAlicIVA, pAlicIVA2, pAlicIVA3};
        const bool conRecargo = mImporteRecargoTJTSinIVA > Moneda() && !w.recargoSinIVA;
        auto moverRecargo = [&](int signo) {
            const Moneda recargo = signo > 0 ? mImporteRecargoTJTSinIVA : -mImporteRecargoTJTSinIVA;
            w.netoGravado += recargo;
            for (int i = 0; i < 3; ++i)
                if (importe(tasa[i]).aDouble() == w.tasaGeneral)
                    w.netoTasa[i] += recargo;
        };
        if (conRecargo)
            moverRecargo(-1);
        const std::array<Moneda, 3> netoSolapa{pNetoGravadoServicios, pNetoGravadoInsumos,
                                               pNetoGravadoOtrosC};
        for (int s = 0; s < 3; ++s)
            if (porcSolapa[s] != 0 && w.netoGravado != Moneda())
                w.netoGravado -= ImportePorcentajeDto(netoSolapa[s], porcSolapa[s]);
        for (int i = 0; i < 3; ++i)
            for (int s = 0; s < 3; ++s)
                if (porcSolapa[s] != 0 && w.netoTasa[i] != Moneda())
                    w.netoTasa[i] -= ImportePorcentajeDto(netoDado[i], porcSolapa[s]);
        if (pDescuento != 0) {
            descuentoGeneralEnNetos(w.netoTasa, w.netoGravado, w.netoNoGravado);
            noGravadoDescontado = true;
        }
        consumirAnticipo(w.netoGravado, w.anticipo);
        if (conRecargo)
            moverRecargo(+1);
    }
    escribirCampo(QStringLiteral("NetoGravado"), comoMoneda(w.netoGravado));
    pNetoGravado1CDto = w.netoTasa[0];
    pNetoGravado2CDto = w.netoTasa[1];
    pNetoGravado3CDto = w.netoTasa[2];

    // The untaxed net after the general discount (when the taxed nets did not take it together with
    // it) and the advance, whatever the manual total and ReCalcularNeto say.
    if (!noGravadoDescontado)
        w.netoNoGravado = ImporteMenosPorcDto(w.netoNoGravado, pDescuento);
    consumirAnticipo(w.netoNoGravado, w.anticipo);
    if (recargoEnNoGravado && pNetoNoGravado >= mImporteRecargoTJT)
        w.netoNoGravado += mImporteRecargoTJT;
    escribirCampo(QStringLiteral("NetoNoGravado"), comoMoneda(w.netoNoGravado));

    // VAT. A differential-rate sales document takes the general discount off its tab VAT.
    if (pTieneTasaIVADiferencial && !pEsProveedores)
        pImporteIVA = ImporteMenosPorcDto(pImporteIVA, pDescuento);
    const bool calculaIVA = (!pTieneTasaIVADiferencial && !pEsProveedores) || CalcularIVA;
    escribirCampo(QStringLiteral("AlicIVA"),
                  ModGlobal::FmtMoneda(Valor(ToziJix2::TextoAImporte(pAlicIVA).textoInvariante()), -1));
    if (calculaIVA && mRecalculaIVA) {
        // Rate 1 falls back to the whole taxed net when its own is zero or negative.
        pImporteIVA = ivaDe(w.netoTasa[0] > Moneda() ? w.netoTasa[0] : w.netoGravado, pAlicIVA);
        mTextoImporteIVA = pImporteIVA.texto();
    }
    escribirCampo(QStringLiteral("ImporteIVA"), comoMoneda(pImporteIVA));
    escribirCampo(QStringLiteral("AlicIVARec"), pAlicIVARec);
    if (calculaIVA && mRecalculaIVARec) {
        pImporteIVARec = ivaDe(w.netoGravado, pAlicIVARec);
        mTextoImpIVARec = pImporteIVARec.texto();
    }
    escribirCampo(QStringLiteral("ImpIVARec"), comoMoneda(pImporteIVARec));
    // Rates 2 and 3 fall back only when their own net is exactly zero.
    escribirCampo(QStringLiteral("AlicIVA2"), pAlicIVA2);
    if (calculaIVA && mRecalculaIVA2) {
        pImporteIVA2 = ivaDe(w.netoTasa[1] != Moneda() ? w.netoTasa[1] : w.netoGravado, pAlicIVA2);
        mTextoImpIVA2 = pImporteIVA2.texto();
    }
    escribirCampo(QStringLiteral("ImpIVA2"), comoMoneda(pImporteIVA2));
    escribirCampo(QStringLiteral("AlicIVA3"), pAlicIVA3);
    if (calculaIVA && mRecalculaIVA3) {
        pImporteIVA3 = ivaDe(w.netoTasa[2] != Moneda() ? w.netoTasa[2] : w.netoGravado, pAlicIVA3);
        mTextoImpIVA3 = pImporteIVA3.texto();
    }
    escribirCampo(QStringLiteral("ImpIVA3"), comoMoneda(pImporteIVA3));

    escribirCampo(QStringLiteral("PercepIVA"), comoMoneda(pPercepcionIVA));
    escribirCampo(QStringLiteral("PercepIB"), comoMoneda(pPercepcionIBrutos));
    escribirCampo(QStringLiteral("ImpuestoInt"), comoMoneda(pImpuestoInterno));
    escribirCampo(QStringLiteral("ITC"), comoMoneda(pimpuestoITC));
    escribirCampo(QStringLiteral("SubServicios"), comoMoneda(pServiciosSinIVA));
    escribirCampo(QStringLiteral("SubArticulos"), comoMoneda(pRepuestosSinIVA));
    escribirCampo(QStringLiteral("SubOtrosConceptos"), comoMoneda(pOtrosSinIVA));

    // The total: the sum of the amounts as shown; within 0.02 of the documents total already shown
    // in the payment tab, that one stands.
    pTotal = Moneda();
    for (const char *campo : {"NetoGravado", "NetoNoGravado", "ImporteIVA", "ImpIVARec", "ImpIVA2", "ImpIVA3",
                              "ImpuestoInt", "ITC", "PercepIVA", "PercepIB"})
        pTotal += importe(textoDeCampo(QString::fromLatin1(campo)));
    const Moneda debitos = importe(TxtTot_Debitos());
    if (absoluto(debitos - pTotal) <= Moneda::desdeCrudo(200))
        pTotal = debitos;
    escribirCampo(QStringLiteral("Total"), comoMoneda(pTotal));
    setTxtTot_Debitos(comoMoneda(pTotal));

    mRecalculaIVA = mRecalculaIVARec = mRecalculaIVA2 = mRecalculaIVA3 = false;

    if (pImporteFCAnticipo > Moneda()) {
        EtiquetaTotales &l = lblTotales[2];
        l.ForeColor = ColorRGB(255, 255, 0);
        l.FontSize = 9;
        l.FontItalic = false;
        l.Caption = QStringLiteral("(Incluye Anticipo: ") + comoMoneda(pImporteFCAnticipo) +
                    QStringLiteral(")  SUBTOTAL: ");
    }
}

} // namespace Ventas
